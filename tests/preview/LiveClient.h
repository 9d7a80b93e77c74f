#pragma once

// A plain HTTP/1.1 client for tests of the live preview server: it sends
// the bytes it is given, so that a test can write any request, well-formed
// or not, and reads the answer while the event loop runs (the server lives
// in the same thread).

#include <QByteArray>
#include <QHostAddress>
#include <QTcpSocket>
#include <QtTest>

struct HttpReply {
    int status = 0; // 0: no answer, the connection was dropped
    QByteArray head;
    QByteArray body;
    bool closed = false; // the server closed the connection after the answer

    QByteArray header(const QByteArray &name) const
    {
        for (const QByteArray &line : head.split('\n')) {
            const qsizetype colon = line.indexOf(':');
            if (colon > 0 && line.first(colon).trimmed().compare(name, Qt::CaseInsensitive) == 0)
                return line.sliced(colon + 1).trimmed();
        }
        return {};
    }
};

// Sends request and reads the answer; with waitForClose, waits a moment
// longer for the server to close the connection.
inline HttpReply exchange(quint16 port, const QByteArray &request, bool headOnly = false,
                          bool waitForClose = false)
{
    HttpReply reply;
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    if (!QTest::qWaitFor([&] { return socket.state() == QAbstractSocket::ConnectedState; }, 3000))
        return reply;
    socket.write(request);
    QByteArray in;
    auto complete = [&] {
        in += socket.readAll();
        const qsizetype end = in.indexOf("\r\n\r\n");
        if (end < 0)
            return socket.state() == QAbstractSocket::UnconnectedState;
        reply.head = in.first(end);
        const qsizetype length = headOnly ? 0 : reply.header("Content-Length").toLongLong();
        return in.size() - end - 4 >= length;
    };
    // A dropped connection ends the wait as well as a whole answer does.
    if (!QTest::qWaitFor(complete, 5000))
        qWarning("the answer did not come in full");
    if (waitForClose)
        (void)QTest::qWaitFor([&] { return socket.state() == QAbstractSocket::UnconnectedState; },
                              3000);
    reply.closed = socket.state() == QAbstractSocket::UnconnectedState;
    const qsizetype end = in.indexOf("\r\n\r\n");
    if (end < 0)
        return reply;
    reply.status = in.mid(9, 3).toInt();
    reply.body = in.sliced(end + 4);
    return reply;
}

// A request as a browser sends it to the server's own address.
inline QByteArray getRequest(quint16 port, const QByteArray &target,
                             const QByteArray &method = "GET")
{
    return method + ' ' + target + " HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(port) +
           "\r\n\r\n";
}

inline HttpReply fetch(const QUrl &url, const QByteArray &method = "GET")
{
    const auto port = quint16(url.port());
    return exchange(port, getRequest(port, url.path(QUrl::FullyEncoded).toLatin1(), method),
                    method == "HEAD");
}
