/*
 * Runs the external link check against small HTTP servers on loopback addresses and compares what
 * it reports for each target. LoopbackServer records each request line and counts the requests it
 * has not yet answered, both across all servers (static counters) and for itself alone. runCheck
 * builds an ExternalLinkCheck, collects every checked signal into a hash keyed by target, and
 * waits for finished. Tests then read both the outcomes and the servers' records, so each server
 * must outlive its runCheck call.
 */
#include "site/ExternalLinkCheck.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace
{

// A web server on a loopback address that answers by path:
// /ok 200, /missing 404, /moved 301 to /ok, /nohead 405 to HEAD and 200 to
// GET, /slow never, /endless 405 to HEAD and a body without end to GET,
// /wait 200 after a fifth of a second. It counts the requests it holds.
class LoopbackServer : public QObject
{
public:
    explicit LoopbackServer(const QString &address)
    {
        // The port is left to the default, so the system picks a free one; base() reads the
        // address and port back for building targets.
        server_.listen(QHostAddress(address));
        // Each accepted socket is wired to serve on readyRead, so a request is handled only once
        // bytes arrive.
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = server_.nextPendingConnection())
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { serve(socket); });
        });
    }

    QString base() const
    {
        return QStringLiteral("http://%1:%2")
            .arg(server_.serverAddress().toString())
            .arg(server_.serverPort());
    }

    // Static and shared by every server, so mostHeld measures how many requests were open at once
    // across all hosts, while mostHeldHere counts for one server only.
    static inline int holding = 0;
    static inline int mostHeld = 0;
    int mostHeldHere = 0;
    QStringList requests;

private:
    void serve(QTcpSocket *socket)
    {
        // readyRead can fire again for the same connection as more header bytes arrive. The
        // "served" property makes each connection recorded and answered once, and nothing happens
        // until a whole request line has come in.
        if (socket->property("served").toBool() || !socket->canReadLine())
            return;
        socket->setProperty("served", true);
        const QList<QByteArray> line = socket->readLine().trimmed().split(' ');
        // The query is cut from the path used for routing, so /wait?0 and /wait?1 reach the same
        // answer, while the recorded request keeps the full target.
        const QByteArray method = line.value(0), path = line.value(1).split('?').value(0);
        requests << QString::fromLatin1(method + ' ' + line.value(1));
        // A request counts as held from here until answer runs. For /slow nothing ever lowers the
        // count, which is why the concurrency test resets the static counters before it runs.
        ++holding;
        ++heldHere_;
        mostHeld = std::max(mostHeld, holding);
        mostHeldHere = std::max(mostHeldHere, heldHere_);
        // Each answer has an empty body with Content-Length 0 and closes the connection, so the
        // client sees a complete response.
        auto answer = [this, socket](const QByteArray &status, const QByteArray &headers = {}) {
            --holding;
            --heldHere_;
            socket->write("HTTP/1.1 " + status + "\r\n" + headers +
                          "Content-Length: 0\r\nConnection: close\r\n\r\n");
            socket->disconnectFromHost();
        };
        if (path == "/ok")
            answer("200 OK");
        else if (path == "/missing")
            answer("404 Not Found");
        else if (path == "/moved")
            answer("301 Moved", "Location: /ok\r\n");
        else if (path == "/nohead")
            answer(method == "HEAD" ? "405 Method Not Allowed" : "200 OK");
        else if (path == "/wait")
            QTimer::singleShot(200, socket, [answer] { answer("200 OK"); });
        else if (path == "/endless" && method == "HEAD")
            answer("405 Method Not Allowed");
        else if (path == "/endless") {
            // The request stops counting as held as soon as the headers go out, because it never
            // ends. With no Content-Length, 64 KiB are then written every millisecond, so the
            // client has to stop reading by itself.
            --holding;
            --heldHere_;
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\n\r\n");
            auto *more = new QTimer(socket);
            connect(more, &QTimer::timeout, socket,
                    [socket] { socket->write(QByteArray(65536, 'x')); });
            more->start(1);
        }
        // /slow: held until the client gives up.
    }

    QTcpServer server_;
    int heldHere_ = 0;
};

struct Outcome {
    FindingKind kind;
    QString message;
};

// Later checked signals for the same target overwrite earlier ones, so duplicates collapse to one
// entry. The wait of up to 20 s applies only if finished was not already emitted inside start().
QHash<QString, Outcome> runCheck(const QStringList &targets, int timeoutMs = 2000)
{
    QHash<QString, Outcome> outcomes;
    ExternalLinkCheck check(targets, timeoutMs);
    QObject::connect(&check, &ExternalLinkCheck::checked,
                     [&](const QString &target, FindingKind kind, const QString &message) {
                         outcomes.insert(target, {kind, message});
                     });
    QSignalSpy finished(&check, &ExternalLinkCheck::finished);
    check.start();
    if (finished.isEmpty())
        finished.wait(20'000);
    return outcomes;
}

} // namespace

class TestExternalLinks : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void outcomes_data();
    void outcomes();
    void fourAtATimeAndOnePerHost();
    void eachTargetIsAskedOnce();
};

// Each row gives a path, the expected kind and message, and the exact request sequence the server
// must see. For example, /missing gets 404 to HEAD, the check retries with GET, and still gets
// 404, so the row expects a warning after two requests. "{base}" stands for the server's base URL
// and is filled in by the test.
void TestExternalLinks::outcomes_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("requests");
    const int info = int(FindingKind::Information), warning = int(FindingKind::Warning);
    QTest::newRow("there") << u"/ok"_qs << info << u"外部リンク: あります（HTTP 200）"_qs
                           << QStringList{u"HEAD /ok"_qs};
    QTest::newRow("missing") << u"/missing"_qs << warning
                             << u"外部リンクに届きません（HTTP 404）"_qs
                             << QStringList{u"HEAD /missing"_qs, u"GET /missing"_qs};
    // After the 301, the check follows Location with another HEAD, and the message reports the
    // final status together with the absolute target.
    QTest::newRow("moved") << u"/moved"_qs << info
                           << u"外部リンク: 転送されます（HTTP 200、転送先 {base}/ok）"_qs
                           << QStringList{u"HEAD /moved"_qs, u"HEAD /ok"_qs};
    QTest::newRow("HEAD refused") << u"/nohead"_qs << info << u"外部リンク: あります（HTTP 200）"_qs
                                  << QStringList{u"HEAD /nohead"_qs, u"GET /nohead"_qs};
    QTest::newRow("endless body") << u"/endless"_qs << info
                                  << u"外部リンク: あります（HTTP 200）"_qs
                                  << QStringList{u"HEAD /endless"_qs, u"GET /endless"_qs};
    // On a timeout there is no GET retry: only the HEAD is recorded.
    QTest::newRow("no answer") << u"/slow"_qs << warning
                               << u"外部リンクに届きません（0.5 秒たっても応答がありません）"_qs
                               << QStringList{u"HEAD /slow"_qs};
}

void TestExternalLinks::outcomes()
{
    QFETCH(QString, path);
    QFETCH(int, kind);
    QFETCH(QString, message);
    QFETCH(QStringList, requests);
    LoopbackServer server(u"127.0.0.1"_qs);
    const QString target = server.base() + path;
    // The 500 ms timeout is the figure the /slow message reports as 0.5 seconds.
    const auto outcomes = runCheck({target}, 500);
    QVERIFY(outcomes.contains(target));
    QCOMPARE(int(outcomes[target].kind), kind);
    QCOMPARE(outcomes[target].message, QString(message).replace(u"{base}"_qs, server.base()));
    QCOMPARE(server.requests, requests);
}

void TestExternalLinks::fourAtATimeAndOnePerHost()
{
    std::vector<std::unique_ptr<LoopbackServer>> servers;
    QStringList targets;
    for (int n = 1; n <= 6; ++n) {
        servers.push_back(std::make_unique<LoopbackServer>(QStringLiteral("127.0.0.%1").arg(n)));
        for (int k = 0; k < 3; ++k)
            targets << servers.back()->base() + u"/wait?"_qs + QString::number(k);
    }
    LoopbackServer::holding = 0;
    LoopbackServer::mostHeld = 0;
    const auto outcomes = runCheck(targets);
    QCOMPARE(outcomes.size(), targets.size());
    for (const Outcome &outcome : outcomes)
        QCOMPARE(outcome.kind, FindingKind::Information);
    QCOMPARE(LoopbackServer::mostHeld, 4);
    for (const auto &server : servers)
        QCOMPARE(server->mostHeldHere, 1);
}

void TestExternalLinks::eachTargetIsAskedOnce()
{
    LoopbackServer server(u"127.0.0.1"_qs);
    const QString target = server.base() + u"/ok"_qs;
    // Three copies of one target give one outcome and a single request on the wire.
    QCOMPARE(runCheck({target, target, target}).size(), 1);
    QCOMPARE(server.requests.size(), 1);
}

QTEST_GUILESS_MAIN(TestExternalLinks)
#include "tst_externallinks.moc"
