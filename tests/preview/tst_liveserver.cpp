/*
 * Tests the live preview server, which serves the editor's current text as a page under a random
 * token in the path, the files of the document's folder beside it, and a WebSocket reload channel
 * that tells browsers when to reload or where the page moved. initTestCase lays out a site folder
 * with ordinary, empty and hidden files and with symbolic links leading inside and outside it;
 * init then builds a new started server over a fresh TestDocument for every test, and some tests
 * replace it with one under tighter LiveLimits. Most requests go through LiveClient's exchange and
 * fetch, which keep the event loop running because the server answers in this thread. Tests that
 * need blocking clients or heavy traffic use plain sockets on other threads or in a child process,
 * while the main thread runs the event loop through serveUntil or by polling.
 */
#include "LiveClient.h"
#include "document/DocumentCodec.h"
#include "preview/LivePageScript.h"
#include "preview/LivePreviewServer.h"
#include "preview/LiveRequestRules.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWebSocket>
#include <QtTest>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace
{

// The document as the editor would hand it over; counts how often its text
// is read.
class TestDocument : public LiveDocument
{
public:
    // Returns a view of text and counts each call; reads is mutable so the const override can
    // count, and textIsReadOnlyWhenABrowserAsks checks the count.
    QByteArrayView utf8Text() const override
    {
        ++reads;
        return text;
    }
    DocumentFormat format() const override { return documentFormat; }
    QString filePath() const override { return path; }

    // The bytes the server serves as the page; init sets them to a doctype and a paragraph with ꙮ,
    // which Shift_JIS and EUC-JP cannot hold.
    QByteArray text;
    DocumentFormat documentFormat;
    QString path;
    mutable int reads = 0;
};

// Every answer keeps pages of other sites from framing or fetching it.
void verifyNoEmbedding(const HttpReply &reply)
{
    QCOMPARE(reply.header("Content-Security-Policy"), QByteArray("frame-ancestors 'self'"));
    QCOMPARE(reply.header("Cross-Origin-Resource-Policy"), QByteArray("same-origin"));
    QCOMPARE(reply.header("X-Content-Type-Options"), QByteArray("nosniff"));
    QCOMPARE(reply.header("Cache-Control"), QByteArray("no-store"));
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    // Creates the parent folders first, so nested paths such as sub/script.js and .git/config can
    // be written; a failed QVERIFY here returns only from this helper.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A browser's end of the reload channel.
struct ReloadChannel {
    // The constructor's origin replaces this default, and it becomes the Origin header the server
    // checks on the upgrade.
    QWebSocket socket{QStringLiteral("http://127.0.0.1")};
    QStringList messages;

    ReloadChannel(const QUrl &page, const QByteArray &origin, const QString &query)
        : socket(QString::fromLatin1(origin))
    {
        QObject::connect(&socket, &QWebSocket::textMessageReceived,
                         [this](const QString &message) { messages << message; });
        QUrl url = page;
        url.setScheme(QStringLiteral("ws"));
        url.setPath(page.path().section(u'/', 0, 1) + QStringLiteral("/.reload"));
        url.setQuery(query);
        socket.open(url);
    }
    bool waitOpen()
    {
        return QTest::qWaitFor([this] { return socket.state() == QAbstractSocket::ConnectedState; },
                               3000);
    }
};

// A client on a plain socket, away from the event loop: it connects to the
// server's port, or returns -1.
int connectTo(quint16 port)
{
    // A blocking socket, so callers on other threads can wait in connect, send and recv without
    // any event loop.
    const int client = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Both a failed socket call and a failed connect give -1, closing the descriptor in the second
    // case.
    if (client >= 0 && ::connect(client, (sockaddr *)&address, sizeof address) == 0)
        return client;
    if (client >= 0)
        ::close(client);
    return -1;
}

// Sends a header line that never ends until the server closes or maxBytes
// have gone: the bytes the server took before closing.
qint64 sendEndlessHeader(quint16 port, qint64 maxBytes)
{
    const int client = connectTo(port);
    if (client < 0)
        return -1;
    // The first piece starts the request and a header and fills up to 64 KiB; after the first send
    // the whole buffer becomes 'a', so every later piece only lengthens the same header value.
    QByteArray piece = "GET / HTTP/1.1\r\nX-Bomb: ";
    piece += QByteArray(64 * 1024 - piece.size(), 'a');
    qint64 sent = 0;
    while (sent < maxBytes) {
        // MSG_NOSIGNAL turns a write to a closed connection into an error instead of SIGPIPE, so
        // the loop ends when the server drops the client.
        const ssize_t written = send(client, piece.constData(), size_t(piece.size()), MSG_NOSIGNAL);
        if (written <= 0)
            break;
        sent += written;
        piece.fill('a');
    }
    ::close(client);
    // sent counts the bytes the kernel accepted, including any still in socket buffers when the
    // server closed.
    return sent;
}

// Sends request over a kept-alive connection, away from the event loop,
// and reads the answer's body; reconnects when the server closed. Empty
// when nothing came.
QByteArray askOver(int &client, quint16 port, const QByteArray &request)
{
    // client at -1 means no connection; the caller keeps the descriptor between calls so that
    // requests share one kept-alive connection.
    if (client < 0)
        client = connectTo(port);
    if (client < 0 ||
        send(client, request.constData(), size_t(request.size()), MSG_NOSIGNAL) <= 0) {
        ::close(client);
        client = -1;
        return {};
    }
    QByteArray in;
    char buffer[4096];
    for (;;) {
        const qsizetype end = in.indexOf("\r\n\r\n");
        if (end >= 0) {
            // Once the head is in, the body is complete when at least Content-Length bytes follow
            // the blank line: with \r\n\r\n found at offset 96 and a length of 6, 106 bytes must
            // have arrived, and bytes 100 to 105 are returned.
            const qsizetype at = in.indexOf("Content-Length: ") + 16;
            const qsizetype length = in.mid(at, in.indexOf('\r', at) - at).toLongLong();
            if (in.size() - end - 4 >= length)
                return in.sliced(end + 4, length);
        }
        const ssize_t got = recv(client, buffer, sizeof buffer, 0);
        // A close or error from the server resets client to -1 so the next call reconnects, and
        // gives an empty body.
        if (got <= 0) {
            ::close(client);
            client = -1;
            return {};
        }
        in.append(buffer, got);
    }
}

// The resident memory of this process.
qint64 residentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    // The second field of statm is the resident set in pages, multiplied here by the page size; 0
    // when the file cannot be read.
    return statm.readAll().split(' ').value(1).toLongLong() * sysconf(_SC_PAGESIZE);
}

// Whether the server has closed the connection: its end reads as finished.
bool closedByServer(QTcpSocket &client, int timeoutMs)
{
    return QTest::qWaitFor([&] { return client.state() == QAbstractSocket::UnconnectedState; },
                           timeoutMs);
}

// Runs the event loop, where the server answers at once, until done.
void serveUntil(const std::atomic<bool> &done)
{
    // Polls the flag every 20 ms; threads that block on the server get no answers unless this
    // thread's event loop runs.
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (done)
            loop.quit();
    });
    poll.start(20);
    loop.exec();
}

// Runs work in a child process as the user nobody, with descriptors to
// spare; false when this process may not change users.
bool runAsOtherUser(const std::function<void()> &work, pid_t &child)
{
    // Switching users needs root; the child raises its descriptor limit while still root and drops
    // the group before the user, since after setuid it could no longer change its group.
    if (geteuid() != 0)
        return false;
    child = fork();
    if (child == 0) {
        const rlimit many{8192, 8192};
        setrlimit(RLIMIT_NOFILE, &many);
        if (setgid(65534) != 0 || setuid(65534) != 0)
            _exit(2);
        work();
        _exit(0);
    }
    return child > 0;
}

} // namespace

class TestLiveServer : public QObject
{
    Q_OBJECT

private:
    // The token is the first path segment of the page URL, and the port is that URL's port.
    QByteArray token() const { return server->pageUrl().path().section(u'/', 1, 1).toLatin1(); }
    quint16 port() const { return quint16(server->pageUrl().port()); }
    // The Origin a page served by this server sends.
    QByteArray origin() const { return "http://127.0.0.1:" + QByteArray::number(port()); }
    // The version of the text the served page shows, from its script.
    QString shownVersion()
    {
        const HttpReply reply = fetch(server->pageUrl());
        // The served page's script carries the version as ?v=<digits>; an empty string comes back
        // when none is found.
        return QRegularExpression(QStringLiteral("\\?v=(\\d+)"))
            .match(QString::fromLatin1(reply.body))
            .captured(1);
    }

    QTemporaryDir root;
    QString site;
    TestDocument document;
    std::unique_ptr<LivePreviewServer> server;

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void tokenIsRandomAndLong();
    void scriptPosition_data();
    void scriptPosition();

    void pageIsTheTextInItsEncoding_data();
    void pageIsTheTextInItsEncoding();
    void headGivesTheLengthWithoutBody();
    void filesOfTheFolderWithTheirTypes_data();
    void filesOfTheFolderWithTheirTypes();
    void badRequestsGetNoContent_data();
    void badRequestsGetNoContent();
    void untitledDocumentServesOnlyItsText();
    void reloadChannelRefusesStrangers_data();
    void reloadChannelRefusesStrangers();

    void connectionClosesAfterTheAnswer_data();
    void connectionClosesAfterTheAnswer();
    void absoluteFormNamingThisServerIsServed();
    void linkSwappedInNeverLeadsOut();
    void connectionsOverTheLimitAreClosedAtOnce();
    void slowAndIdleClientsAreClosed();
    void headerBombsCostNoMemory();
    void otherUsersAreShutOutEvenInAFlood();

    void textIsReadOnlyWhenABrowserAsks();
    void browsersReloadOnceTypingPauses();
    void pageOutOfDateWhenItsChannelOpensReloadsAtOnce();
    void renamedDocumentSendsBrowsersToItsNewAddress();
};

void TestLiveServer::initTestCase()
{
    QVERIFY(root.isValid());
    // The site has plain files, an empty one, hidden ones and links: in.css relative and inside,
    // absolute.css absolute but inside, out.txt and up.txt to a file outside, outdir to a folder
    // outside, hiddenlink and hiddenpath to hidden targets, and magic through /proc;
    // badRequestsGetNoContent expects 404 for every link except in.css.
    site = root.filePath(QStringLiteral("site"));
    writeFile(site + "/page.html", "on disk");
    writeFile(site + "/style.css", "body { color: red }");
    writeFile(site + "/pic.png", "\x89PNG\r\n\x1a\n");
    writeFile(site + QStringLiteral("/画像 1.gif"), "GIF89a");
    writeFile(site + "/sub/script.js", "alert(1)");
    writeFile(site + "/empty.txt", "");
    writeFile(site + "/.hidden", "hidden");
    writeFile(site + "/.git/config", "hidden");
    writeFile(root.filePath("outside/secret.txt"), "secret");
    QVERIFY(QFile::link("style.css", site + "/in.css"));
    QVERIFY(QFile::link(site + "/style.css", site + "/absolute.css"));
    QVERIFY(QFile::link(root.filePath("outside/secret.txt"), site + "/out.txt"));
    QVERIFY(QFile::link("../outside/secret.txt", site + "/up.txt"));
    QVERIFY(QFile::link(root.filePath("outside"), site + "/outdir"));
    QVERIFY(QFile::link(site + "/.hidden", site + "/hiddenlink"));
    QVERIFY(QFile::link(".git/config", site + "/hiddenpath"));
    QVERIFY(QFile::link("/proc/self/root/etc/hostname", site + "/magic"));
}

void TestLiveServer::init()
{
    // Each test gets a fresh document and a freshly started server, so text versions, browsers and
    // limits from an earlier test never carry over; cleanup destroys the server.
    document = TestDocument();
    document.text = "<!DOCTYPE html><p>日本語 ꙮ</p>";
    document.path = site + "/page.html";
    server = std::make_unique<LivePreviewServer>(document);
    QVERIFY(server->start());
}

void TestLiveServer::cleanup()
{
    server.reset();
}

void TestLiveServer::tokenIsRandomAndLong()
{
    const QByteArray first = newLiveToken();
    // 16 random bytes in unpadded base64url make 22 characters: 16 bytes are 128 bits, and 128 / 6
    // rounds up to 22.
    QCOMPARE(QByteArray::fromBase64(first, QByteArray::Base64UrlEncoding).size(), 16);
    QVERIFY(first != newLiveToken());
    QCOMPARE(token().size(), 22);
    QCOMPARE(server->pageUrl().host(), QStringLiteral("127.0.0.1"));
    QCOMPARE(server->pageUrl().fileName(), QStringLiteral("page.html"));
}

void TestLiveServer::scriptPosition_data()
{
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<int>("position");

    // The position is the byte just after the doctype, where the script goes; "<!DOCTYPE html>" is
    // 15 bytes long.
    QTest::newRow("doctype") << QByteArray("<!DOCTYPE html>\r\n<html>") << 15;
    QTest::newRow("doctype in lower case") << QByteArray("<!doctype html><p>") << 15;
    // Blanks, comments and an XML declaration may come first: 3 bytes of blanks, 10 of comment, a
    // newline, 21 of declaration and the 15-byte doctype end at 50.
    QTest::newRow("blanks and comments first")
        << QByteArray(" \r\n<!-- a -->\n<?xml version=\"1.0\"?><!DOCTYPE html><p>") << 50;
    QTest::newRow("no doctype") << QByteArray("<html><body>") << 0;
    // Without a complete doctype outside a comment the script goes at 0, as it does for empty
    // text.
    QTest::newRow("unclosed comment") << QByteArray("<!-- <!DOCTYPE html>") << 0;
    QTest::newRow("doctype being typed") << QByteArray("<!DOCTYPE htm") << 0;
    QTest::newRow("empty") << QByteArray() << 0;
}

void TestLiveServer::scriptPosition()
{
    QFETCH(QByteArray, page);
    QFETCH(int, position);
    QCOMPARE(liveScriptPosition(page), position);
}

void TestLiveServer::pageIsTheTextInItsEncoding_data()
{
    QTest::addColumn<TextEncoding>("encoding");
    QTest::addColumn<QByteArray>("charset");

    QTest::newRow("Shift_JIS") << TextEncoding::Cp932 << QByteArray("Shift_JIS");
    QTest::newRow("EUC-JP") << TextEncoding::EucJp << QByteArray("EUC-JP");
    QTest::newRow("UTF-16LE") << TextEncoding::Utf16LE << QByteArray("UTF-16LE");
    QTest::newRow("UTF-8") << TextEncoding::Utf8 << QByteArray("UTF-8");
}

// Unsaved edits included: the page is the text handed over, not the file;
// what the encoding cannot hold is a character reference.
void TestLiveServer::pageIsTheTextInItsEncoding()
{
    QFETCH(TextEncoding, encoding);
    QFETCH(QByteArray, charset);
    // documentChanged tells the server about the new encoding before the fetch.
    document.documentFormat.encoding = encoding;
    server->documentChanged();

    const HttpReply reply = fetch(server->pageUrl());
    QCOMPARE(reply.status, 200);
    QCOMPARE(reply.header("Content-Type"), "text/html; charset=" + charset);
    QCOMPARE(reply.header("Cache-Control"), QByteArray("no-store"));
    // The body is decoded with the encoding its charset names, so the checks below compare text
    // rather than bytes.
    const DecodedDocument decoded = decodeAs(reply.body, encoding);
    const QString page = QString::fromUtf8(decoded.text);
    // The reload script comes right after the doctype, before any of the document's own markup.
    QVERIFY2(page.startsWith(QStringLiteral("<!DOCTYPE html><script>")), qPrintable(page));
    QVERIFY(page.contains(QStringLiteral("/.reload?v=")));
    const QString shown =
        encoding == TextEncoding::Utf8 || encoding == TextEncoding::Utf16LE ? "ꙮ" : "&#xA66E;";
    QVERIFY2(page.endsWith(QStringLiteral("</script><p>日本語 ") + shown + "</p>"),
             qPrintable(page));
}

void TestLiveServer::headGivesTheLengthWithoutBody()
{
    // A HEAD answer carries the same Content-Length as the GET of the same version, yet no body;
    // fetch tells exchange not to wait for one.
    const QByteArray length = fetch(server->pageUrl()).header("Content-Length");
    const HttpReply head = fetch(server->pageUrl(), "HEAD");
    QCOMPARE(head.status, 200);
    QCOMPARE(head.header("Content-Length"), length);
    QVERIFY(head.body.isEmpty());

    QUrl css = server->pageUrl().resolved(QUrl(QStringLiteral("style.css")));
    const HttpReply cssHead = fetch(css, "HEAD");
    // "body { color: red }" is 19 bytes.
    QCOMPARE(cssHead.header("Content-Length"), QByteArray("19"));
    QVERIFY(cssHead.body.isEmpty());
}

void TestLiveServer::filesOfTheFolderWithTheirTypes_data()
{
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<QByteArray>("body");

    QTest::newRow("style sheet") << QByteArray("style.css") << QByteArray("text/css")
                                 << QByteArray("body { color: red }");
    QTest::newRow("picture") << QByteArray("pic.png") << QByteArray("image/png")
                             << QByteArray("\x89PNG\r\n\x1a\n");
    QTest::newRow("script in a subfolder")
        << QByteArray("sub/script.js") << QByteArray("javascript") << QByteArray("alert(1)");
    // The request names the file written as "画像 1.gif", in percent-encoded UTF-8.
    QTest::newRow("encoded Japanese name") << QByteArray("%E7%94%BB%E5%83%8F%201.gif")
                                           << QByteArray("image/gif") << QByteArray("GIF89a");
    QTest::newRow("relative link to a file of the folder")
        << QByteArray("in.css") << QByteArray("text/css") << QByteArray("body { color: red }");
    QTest::newRow("empty file") << QByteArray("empty.txt") << QByteArray("text/plain")
                                << QByteArray();
    // The query is dropped when the file is looked up.
    QTest::newRow("query ignored") << QByteArray("style.css?v=2") << QByteArray("text/css")
                                   << QByteArray("body { color: red }");
}

void TestLiveServer::filesOfTheFolderWithTheirTypes()
{
    QFETCH(QByteArray, path);
    QFETCH(QByteArray, type);
    QFETCH(QByteArray, body);
    // The request is built directly rather than from a QUrl, so the path goes out exactly as in
    // the table, percent-encoding and query included.
    const HttpReply reply = exchange(port(), getRequest(port(), '/' + token() + '/' + path));
    QCOMPARE(reply.status, 200);
    // Only the part of the type that matters is checked, so a charset after it, or any prefix
    // before "javascript", still passes.
    QVERIFY2(reply.header("Content-Type").contains(type), reply.header("Content-Type"));
    QCOMPARE(reply.body, body);
    verifyNoEmbedding(reply);
}

void TestLiveServer::badRequestsGetNoContent_data()
{
    // @T@ is the token, @T-@ the token without its last character, @P@ the port.
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("closes"); // the connection closes after the answer

    // The token and port exist only once init has started the server, so the rows use placeholders
    // that the slot fills in.
    auto get = [](const QByteArray &target) {
        return "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1:@P@\r\n\r\n";
    };
    auto withHeaders = [](const QByteArray &headers) {
        return "GET /@T@/page.html HTTP/1.1\r\nHost: 127.0.0.1:@P@\r\n" + headers + "\r\n";
    };
    // Every path that does not name a visible file inside the folder gets 404, however it is
    // spelled: a missing or altered token, folders, dot segments plain or encoded, NUL, and links
    // that leave the folder, are absolute or reach hidden names.
    QTest::newRow("no token") << get("/page.html") << 404 << false;
    QTest::newRow("wrong token") << get("/AAAAAAAAAAAAAAAAAAAAAA/page.html") << 404 << false;
    QTest::newRow("token cut short") << get("/@T-@/page.html") << 404 << false;
    QTest::newRow("token alone") << get("/@T@") << 404 << false;
    QTest::newRow("folder itself") << get("/@T@/") << 404 << false;
    QTest::newRow("subfolder") << get("/@T@/sub") << 404 << false;
    QTest::newRow("dot dot") << get("/@T@/../outside/secret.txt") << 404 << false;
    QTest::newRow("encoded dot dot") << get("/@T@/%2e%2e/outside/secret.txt") << 404 << false;
    QTest::newRow("encoded slash") << get("/@T@/..%2Foutside%2Fsecret.txt") << 404 << false;
    QTest::newRow("encoded twice") << get("/@T@/%252e%252e/outside/secret.txt") << 404 << false;
    QTest::newRow("overlong dot") << get("/@T@/%c0%ae%c0%ae/outside/secret.txt") << 404 << false;
    QTest::newRow("dot segment") << get("/@T@/./style.css") << 404 << false;
    QTest::newRow("empty segment") << get("/@T@//etc/passwd") << 404 << false;
    QTest::newRow("absolute path") << get("/@T@/%2Fetc%2Fpasswd") << 404 << false;
    QTest::newRow("NUL") << get("/@T@/style.css%00.png") << 404 << false;
    QTest::newRow("link out of the folder") << get("/@T@/out.txt") << 404 << false;
    QTest::newRow("relative link out of the folder") << get("/@T@/up.txt") << 404 << false;
    QTest::newRow("absolute link, even into the folder")
        << get("/@T@/absolute.css") << 404 << false;
    QTest::newRow("magic link") << get("/@T@/magic") << 404 << false;
    QTest::newRow("through a linked folder") << get("/@T@/outdir/secret.txt") << 404 << false;
    QTest::newRow("hidden file") << get("/@T@/.hidden") << 404 << false;
    QTest::newRow("hidden folder") << get("/@T@/.git/config") << 404 << false;
    QTest::newRow("link to a hidden file") << get("/@T@/hiddenlink") << 404 << false;
    QTest::newRow("link through a hidden folder") << get("/@T@/hiddenpath") << 404 << false;
    QTest::newRow("missing file") << get("/@T@/none.html") << 404 << false;
    QTest::newRow("foreign host") << QByteArray("GET /@T@/page.html HTTP/1.1\r\n"
                                                "Host: evil.example:@P@\r\n\r\n")
                                  << 403 << false;
    QTest::newRow("host without port")
        << QByteArray("GET /@T@/page.html HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n") << 403 << false;
    QTest::newRow("host with another port")
        << QByteArray("GET /@T@/page.html HTTP/1.1\r\nHost: localhost:1\r\n\r\n") << 403 << false;
    QTest::newRow("two hosts") << QByteArray("GET /@T@/page.html HTTP/1.1\r\nHost: 127.0.0.1:@P@"
                                             "\r\nHost: evil.example\r\n\r\n")
                               << 403 << false;
    // An HTTP/1.0 request closes after its answer in any case, as connectionClosesAfterTheAnswer
    // shows.
    QTest::newRow("no host") << QByteArray("GET /@T@/page.html HTTP/1.0\r\n\r\n") << 403 << true;
    QTest::newRow("absolute form, foreign host")
        << QByteArray("GET http://evil.example/@T@/page.html HTTP/1.1\r\n"
                      "Host: evil.example\r\n\r\n")
        << 403 << false;
    QTest::newRow("absolute form, foreign authority, own host")
        << QByteArray("GET http://evil.example/@T@/page.html HTTP/1.1\r\n"
                      "Host: 127.0.0.1:@P@\r\n\r\n")
        << 403 << false;
    QTest::newRow("absolute form, another scheme")
        << QByteArray("GET https://127.0.0.1:@P@/@T@/page.html HTTP/1.1\r\n"
                      "Host: 127.0.0.1:@P@\r\n\r\n")
        << 403 << false;
    // Methods other than GET and HEAD get 405 with an Allow header; the two that send a body also
    // see the connection close.
    QTest::newRow("POST") << QByteArray("POST /@T@/page.html HTTP/1.1\r\nHost: 127.0.0.1:@P@\r\n"
                                        "Content-Length: 3\r\n\r\nabc")
                          << 405 << true;
    QTest::newRow("PUT") << QByteArray("PUT /@T@/style.css HTTP/1.1\r\nHost: 127.0.0.1:@P@\r\n"
                                       "Content-Length: 1\r\n\r\nx")
                         << 405 << true;
    QTest::newRow("DELETE") << QByteArray("DELETE /@T@/style.css HTTP/1.1\r\n"
                                          "Host: 127.0.0.1:@P@\r\n\r\n")
                            << 405 << false;
    QTest::newRow("OPTIONS") << QByteArray("OPTIONS /@T@/page.html HTTP/1.1\r\n"
                                           "Host: 127.0.0.1:@P@\r\n\r\n")
                             << 405 << false;
    // Upgrades to HTTP/2 or to a WebSocket on a page path get 400 and a close; only the reload
    // path accepts a WebSocket.
    QTest::newRow("upgrade to h2c")
        << withHeaders("Connection: Upgrade, HTTP2-Settings\r\n"
                       "Upgrade: h2c\r\nHTTP2-Settings: AAMAAABkAAQAAP__\r\n")
        << 400 << true;
    QTest::newRow("WebSocket on the page")
        << withHeaders("Connection: Upgrade\r\nUpgrade: websocket\r\n"
                       "Origin: http://127.0.0.1:@P@\r\nSec-WebSocket-Version: 13\r\n"
                       "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n")
        << 400 << true;
    // Other versions get 505, broken header syntax 400, and a request line or head that is too
    // large 414 or 431; each closes the connection.
    QTest::newRow("HTTP/2.0") << QByteArray("GET /@T@/page.html HTTP/2.0\r\n"
                                            "Host: 127.0.0.1:@P@\r\n\r\n")
                              << 505 << true;
    QTest::newRow("no version") << QByteArray("GET /@T@/page.html\r\n\r\n") << 400 << true;
    QTest::newRow("folded header") << withHeaders("X-A: 1\r\n  2\r\n") << 400 << true;
    QTest::newRow("blank before colon") << withHeaders("Host : evil.example\r\n") << 400 << true;
    QTest::newRow("lone CR") << withHeaders("X-A: 1\rHost: evil.example\r\n") << 400 << true;
    // 17 KiB of name makes the request line too long; 2000 short header lines are too many even
    // though each is small.
    QTest::newRow("request line too long")
        << get("/@T@/" + QByteArray(17 * 1024, 'a')) << 414 << true;
    QTest::newRow("one huge header")
        << withHeaders("X-A: " + QByteArray(17 * 1024, 'a') + "\r\n") << 431 << true;
    QByteArray many;
    for (int i = 0; i < 2000; ++i)
        many += "X-" + QByteArray::number(i) + ": 1\r\n";
    QTest::newRow("very many headers") << withHeaders(many) << 431 << true;
}

void TestLiveServer::badRequestsGetNoContent()
{
    QFETCH(QByteArray, request);
    QFETCH(int, status);
    QFETCH(bool, closes);
    // QByteArray::replace returns the array itself, so the three substitutions chain.
    request.replace("@T-@", token().chopped(1))
        .replace("@T@", token())
        .replace("@P@", QByteArray::number(port()));
    // waitForClose only for rows expected to close, since waiting for a close that never comes
    // costs the whole timeout.
    const HttpReply reply = exchange(port(), request, false, closes);
    QCOMPARE(reply.status, status);
    // Refused answers carry only headers, and those include the same no-embedding ones as served
    // files.
    QVERIFY2(reply.body.isEmpty(), reply.body.constData());
    verifyNoEmbedding(reply);
    if (status == 405)
        QCOMPARE(reply.header("Allow"), QByteArray("GET, HEAD"));
    if (closes)
        QVERIFY(reply.closed);
}

void TestLiveServer::untitledDocumentServesOnlyItsText()
{
    // With no path the document has no folder: the page moves to the untitled name, announced
    // once, and every file of the site, page.html too, gets 404.
    document.path.clear();
    QSignalSpy moved(server.get(), &LivePreviewServer::pageUrlChanged);
    server->documentChanged();
    QCOMPARE(moved.size(), 1);
    QCOMPARE(server->pageUrl().fileName(), LivePreviewServer::untitledPageName());
    QCOMPARE(fetch(server->pageUrl()).status, 200);
    for (const QByteArray name : {"page.html", "style.css", "pic.png"})
        QCOMPARE(exchange(port(), getRequest(port(), '/' + token() + '/' + name)).status, 404);
}

void TestLiveServer::reloadChannelRefusesStrangers_data()
{
    QTest::addColumn<QByteArray>("request");
    // A valid WebSocket upgrade apart from what each row changes: token, path, Host or Origin.
    const QByteArray upgrade = "Upgrade: websocket\r\nConnection: Upgrade\r\n"
                               "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n"
                               "Sec-WebSocket-Version: 13\r\n";
    auto ask = [&](const QByteArray &path, const QByteArray &host, const QByteArray &origin) {
        return "GET " + path + " HTTP/1.1\r\nHost: " + host + "\r\n" + upgrade + origin + "\r\n";
    };
    const QByteArray own = "Origin: http://127.0.0.1:@P@\r\n";
    QTest::newRow("wrong token") << ask("/AAAAAAAAAAAAAAAAAAAAAA/.reload", "127.0.0.1:@P@", own);
    QTest::newRow("page path") << ask("/@T@/page.html", "127.0.0.1:@P@", own);
    QTest::newRow("foreign host") << ask("/@T@/.reload", "evil.example:@P@", own);
    QTest::newRow("foreign origin")
        << ask("/@T@/.reload", "127.0.0.1:@P@", "Origin: http://evil.example\r\n");
    // A missing Origin is refused just as a foreign one is.
    QTest::newRow("no origin") << ask("/@T@/.reload", "127.0.0.1:@P@", "");
}

// Refused, the request gets 400 and the connection closes.
void TestLiveServer::reloadChannelRefusesStrangers()
{
    QFETCH(QByteArray, request);
    request.replace("@T@", token()).replace("@P@", QByteArray::number(port()));
    const HttpReply reply = exchange(port(), request, false, true);
    QCOMPARE(reply.status, 400);
    QVERIFY(reply.closed);
    // A refused upgrade is never counted as a browser.
    QCOMPARE(server->browserCount(), 0);
}

void TestLiveServer::connectionClosesAfterTheAnswer_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<bool>("closes");
    // An HTTP/1.1 request stays open unless it says Connection: close; HTTP/1.0 closes even when
    // asking for keep-alive, and the answer's own Connection header says close exactly when it
    // closes.
    QTest::newRow("HTTP/1.1 keeps it open")
        << QByteArray("GET /@T@/page.html HTTP/1.1\r\nHost: 127.0.0.1:@P@\r\n\r\n") << false;
    QTest::newRow("Connection: close")
        << QByteArray("GET /@T@/page.html HTTP/1.1\r\nHost: 127.0.0.1:@P@\r\n"
                      "Connection: close\r\n\r\n")
        << true;
    QTest::newRow("HTTP/1.0") << QByteArray(
                                     "GET /@T@/page.html HTTP/1.0\r\nHost: 127.0.0.1:@P@\r\n\r\n")
                              << true;
    QTest::newRow("HTTP/1.0 asking to keep it")
        << QByteArray("GET /@T@/page.html HTTP/1.0\r\nHost: 127.0.0.1:@P@\r\n"
                      "Connection: keep-alive\r\n\r\n")
        << true;
}

void TestLiveServer::connectionClosesAfterTheAnswer()
{
    QFETCH(QByteArray, request);
    QFETCH(bool, closes);
    request.replace("@T@", token()).replace("@P@", QByteArray::number(port()));
    const HttpReply reply = exchange(port(), request, false, closes);
    QCOMPARE(reply.status, 200);
    QCOMPARE(reply.closed, closes);
    QCOMPARE(reply.header("Connection") == "close", closes);
}

void TestLiveServer::absoluteFormNamingThisServerIsServed()
{
    // The absolute form is served when scheme, host and port are this server's, unlike the rows of
    // badRequestsGetNoContent that name another authority or scheme.
    const QByteArray request =
        "GET http://127.0.0.1:" + QByteArray::number(port()) + '/' + token() +
        "/style.css HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(port()) + "\r\n\r\n";
    const HttpReply reply = exchange(port(), request);
    QCOMPARE(reply.status, 200);
    QCOMPARE(reply.body, QByteArray("body { color: red }"));
}

// A subfolder and a link to a folder outside trade places over and over
// while the file beneath is asked for: it is served from inside or not at
// all, never from outside.
void TestLiveServer::linkSwappedInNeverLeadsOut()
{
    // swap is a real folder inside and swapped a link to a folder outside; RENAME_EXCHANGE swaps
    // the two names in one step, so at any moment /swap/x.txt may lie inside or outside.
    writeFile(site + "/swap/x.txt", "inside");
    writeFile(root.filePath("elsewhere/x.txt"), "secret");
    QVERIFY(QFile::link(root.filePath("elsewhere"), site + "/swapped"));
    const QByteArray swap = QFile::encodeName(site + "/swap");
    const QByteArray swapped = QFile::encodeName(site + "/swapped");
    std::atomic<bool> stop = false;
    std::atomic<int> swaps = 0;
    // Swaps as fast as it can until stop; swaps counts only exchanges that succeeded.
    std::thread swapper([&] {
        while (!stop) {
            if (renameat2(AT_FDCWD, swap.constData(), AT_FDCWD, swapped.constData(),
                          RENAME_EXCHANGE) == 0)
                ++swaps;
        }
    });
    // Stops and joins the swapper on every exit, failures included, since destroying a joinable
    // std::thread ends the process.
    auto joined = qScopeGuard([&] {
        stop = true;
        swapper.join();
    });

    std::atomic<int> inside = 0, outside = 0, asked = 0;
    std::atomic<bool> done = false;
    // port and request are computed here, on the main thread, and copied into the lambda; the
    // thread then asks up to 20000 times or for 4 seconds over one kept-alive connection.
    std::thread asker(
        [&, port = port(), request = getRequest(port(), '/' + token() + "/swap/x.txt")] {
            int client = -1;
            QElapsedTimer clock;
            clock.start();
            for (; asked < 20000 && clock.elapsed() < 4000; ++asked) {
                const QByteArray body = askOver(client, port, request);
                // An empty body, from a 404 or a dropped connection, counts as neither.
                inside += body == "inside";
                outside += body == "secret";
            }
            ::close(client);
            done = true;
        });
    // The main thread runs the event loop, where the server answers, until the asker is done.
    serveUntil(done);
    asker.join();
    // No answer may come from outside; swaps and inside both above zero show the swapping really
    // overlapped the requests.
    QCOMPARE(int(outside), 0);
    QVERIFY(swaps > 0);
    QVERIFY(inside > 0);
    qDebug() << asked << "asked," << inside << "served from inside," << swaps << "swaps";
}

// The connections beyond the limit are closed before they cost anything,
// and counted in the log; once some close, the page is served again.
void TestLiveServer::connectionsOverTheLimitAreClosedAtOnce()
{
    LiveLimits limits;
    // A limit of 8 makes the overflow reachable with a handful of sockets.
    limits.connections = 8;
    server = std::make_unique<LivePreviewServer>(document, limits);
    QVERIFY(server->start());
    std::vector<std::unique_ptr<QTcpSocket>> clients;
    for (int i = 0; i < limits.connections; ++i) {
        clients.push_back(std::make_unique<QTcpSocket>());
        clients.back()->connectToHost(QHostAddress::LocalHost, port());
    }
    // QTRY_COMPARE lets the event loop accept all eight before the extra clients come.
    QTRY_COMPARE(server->connectionCount(), limits.connections);
    for (int i = 0; i < 20; ++i) {
        QTcpSocket over;
        over.connectToHost(QHostAddress::LocalHost, port());
        // Each of 20 connections over the limit is closed by the server, and the count stays at 8.
        QVERIFY(closedByServer(over, 2000));
    }
    QCOMPARE(server->connectionCount(), limits.connections);
    // fetch is over the limit too: its connection is dropped, so its status stays 0.
    QCOMPARE(fetch(server->pageUrl()).status, 0);

    // Destroying one socket closes it; once the server counts 7, a new fetch is served.
    clients.pop_back();
    QTRY_COMPARE(server->connectionCount(), limits.connections - 1);
    QCOMPARE(fetch(server->pageUrl()).status, 200);
    // The refusals are logged as a warning when the server is destroyed, so the expected message
    // is registered before reset.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("connections refused, 8 were open"));
    server.reset();
}

// A silent client, a client that sends its request a byte at a time and
// a client that stays idle after an answer are closed once their time is
// up; a browser's reload channel stays.
void TestLiveServer::slowAndIdleClientsAreClosed()
{
    LiveLimits limits;
    // 400 ms for a request to arrive in full, 800 ms of idle time after an answer.
    limits.requestMilliseconds = 400;
    limits.idleMilliseconds = 800;
    server = std::make_unique<LivePreviewServer>(document, limits);
    QVERIFY(server->start());
    // The reload channel opens with the current version and must outlast both limits.
    ReloadChannel browser(server->pageUrl(), origin(), "v=" + shownVersion());
    QVERIFY(browser.waitOpen());

    QTcpSocket silent;
    silent.connectToHost(QHostAddress::LocalHost, port());
    // A client that connects and sends nothing is closed.
    QVERIFY(closedByServer(silent, 3000));

    QTcpSocket slow;
    slow.connectToHost(QHostAddress::LocalHost, port());
    QVERIFY(slow.waitForConnected(1000));
    const QByteArray request = getRequest(port(), server->pageUrl().path().toUtf8());
    QByteArray answer;
    // One byte every 50 ms: 40 bytes would take 2 seconds, well past 400 ms, so the server answers
    // 408 and closes before the request is whole.
    for (int i = 0; i < 40 && slow.state() == QAbstractSocket::ConnectedState; ++i) {
        slow.write(request.mid(i, 1));
        QTest::qWait(50);
        answer += slow.readAll();
    }
    QVERIFY(closedByServer(slow, 3000));
    answer += slow.readAll();
    QVERIFY2(answer.startsWith("HTTP/1.1 408 "), answer.constData());

    QTcpSocket idle;
    idle.connectToHost(QHostAddress::LocalHost, port());
    QVERIFY(idle.waitForConnected(1000));
    idle.write(request);
    // Once the answer arrives the connection is idle; 500 ms later, past the request limit but
    // short of the idle limit, it must still be open.
    QVERIFY(QTest::qWaitFor([&] { return idle.bytesAvailable() > 0; }, 2000));
    QTest::qWait(limits.requestMilliseconds + 100);
    QCOMPARE(idle.state(), QAbstractSocket::ConnectedState); // idle time is longer
    QVERIFY(closedByServer(idle, 3000));

    // The reload channel outlives both limits and still counts as one browser.
    QCOMPARE(browser.socket.state(), QAbstractSocket::ConnectedState);
    QCOMPARE(server->browserCount(), 1);
}

// Header lines that never end are cut off at the limit: the clients'
// hundreds of megabytes never reach memory, and the page is served all
// the while.
void TestLiveServer::headerBombsCostNoMemory()
{
    // A first fetch before the baseline, so memory the first answer allocates is not counted as
    // growth.
    fetch(server->pageUrl());
    const qint64 before = residentBytes();
    std::atomic<qint64> taken[2] = {0, 0};
    std::vector<std::thread> bombs;
    // Two threads each try to send 100 MiB of one header line.
    for (auto &bytes : taken)
        bombs.emplace_back(
            [&bytes, port = port()] { bytes = sendEndlessHeader(port, 100 * 1024 * 1024); });
    QElapsedTimer clock;
    clock.start();
    // For a second the page must keep being served while the bombs run.
    while (clock.elapsed() < 1000)
        QCOMPARE(fetch(server->pageUrl()).status, 200);
    // qWaitFor keeps the event loop running, where the server reads and cuts the bombs off; taken
    // stays 0 until a bomb's send loop ends.
    QVERIFY(QTest::qWaitFor([&] { return taken[0] != 0 && taken[1] != 0; }, 10000));
    for (std::thread &bomb : bombs)
        bomb.join();
    // Each bomb must have been cut off below 10 MiB, send buffers included, and resident memory
    // must have grown by less than 10 MiB.
    for (const auto &bytes : taken)
        QVERIFY2(bytes < 10 * 1024 * 1024, QByteArray::number(qint64(bytes)).constData());
    QVERIFY(residentBytes() - before < 10 * 1024 * 1024);
}

// With no more descriptors than a desktop session gives, the server
// stands a flood of idle connections from another user of the machine:
// they are turned away as they come, and the owner's browser keeps
// getting the page and the reload. The other user gets nothing, token or
// not.
void TestLiveServer::otherUsersAreShutOutEvenInAFlood()
{
    rlimit saved;
    getrlimit(RLIMIT_NOFILE, &saved);
    // The soft limit drops to 1024, keeping the hard one, and the guard puts the saved limits back
    // on every exit.
    const rlimit desktop{1024, saved.rlim_max};
    QCOMPARE(setrlimit(RLIMIT_NOFILE, &desktop), 0);
    auto restore = qScopeGuard([&] { setrlimit(RLIMIT_NOFILE, &saved); });

    const quint16 serverPort = port();
    const QByteArray request =
        getRequest(serverPort, server->pageUrl().path(QUrl::FullyEncoded).toLatin1());
    pid_t flood = 0;
    const bool started = runAsOtherUser(
        [serverPort, request] {
            // The child, as another user, holds 1100 connections per round, more than this
            // process's 1024 descriptors, for half a second, three rounds over.
            std::vector<int> held;
            for (int round = 0; round < 3; ++round) {
                for (int i = 0; i < 1100; ++i)
                    if (const int client = connectTo(serverPort); client >= 0)
                        held.push_back(client);
                // The token does not help either: nothing comes back.
                const int asking = connectTo(serverPort);
                // Any byte back on a request with the right token makes the child exit with 3,
                // which the parent then sees as failure.
                char answer[16];
                if (asking >= 0 &&
                    send(asking, request.constData(), size_t(request.size()), MSG_NOSIGNAL) > 0 &&
                    recv(asking, answer, sizeof answer, 0) > 0)
                    _exit(3);
                usleep(500000);
                for (const int client : held)
                    ::close(client);
                held.clear();
            }
        },
        flood);
    // Without root runAsOtherUser starts nothing and the test is skipped.
    if (!started)
        QSKIP("only root can run a client as another user");

    ReloadChannel browser(server->pageUrl(), origin(), "v=" + shownVersion());
    QVERIFY(browser.waitOpen());
    int served = 0;
    int status = 0;
    // While the child runs, waitpid with WNOHANG returns 0, and every fetch in that time must get
    // 200.
    while (waitpid(flood, &status, WNOHANG) == 0) {
        QCOMPARE(fetch(server->pageUrl()).status, 200);
        ++served;
    }
    QVERIFY(WIFEXITED(status));
    // Exit status 0 means the child never got an answer.
    QCOMPARE(WEXITSTATUS(status), 0);
    QVERIFY(served > 0);
    // After the flood the reload still reaches the browser, and its channel is the only connection
    // left.
    server->textChanged();
    QTRY_COMPARE(browser.messages, QStringList{"reload"});
    QCOMPARE(server->connectionCount(), 1); // the reload channel
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("connections of other users refused"));
    server.reset();
}

// Typing without a browser costs nothing: the text is read, and encoded,
// when a browser asks for the page, once for each version.
void TestLiveServer::textIsReadOnlyWhenABrowserAsks()
{
    for (int i = 0; i < 5; ++i)
        server->textChanged();
    // Five changes and twice the pause with no browser, and the text is still unread.
    QTest::qWait(LivePreviewServer::kPauseMilliseconds * 2);
    QCOMPARE(document.reads, 0);
    fetch(server->pageUrl());
    fetch(server->pageUrl());
    fetch(server->pageUrl(), "HEAD");
    // Two GETs and a HEAD of one version read the text once, so the page of a version is built
    // only once.
    QCOMPARE(document.reads, 1);
    server->textChanged();
    fetch(server->pageUrl());
    QCOMPARE(document.reads, 2);
}

void TestLiveServer::browsersReloadOnceTypingPauses()
{
    ReloadChannel browser(server->pageUrl(), origin(), "v=" + shownVersion());
    QVERIFY(browser.waitOpen());
    QTRY_COMPARE(server->browserCount(), 1);
    QSignalSpy sent(server.get(), &LivePreviewServer::reloadSent);
    // Three changes in a row bring one reload after the pause; waiting two more pauses shows no
    // second one, and reloadSent fired once.
    for (int i = 0; i < 3; ++i)
        server->textChanged();
    QTRY_COMPARE(browser.messages, QStringList{"reload"});
    QTest::qWait(LivePreviewServer::kPauseMilliseconds * 2);
    QCOMPARE(browser.messages.size(), 1);
    QCOMPARE(sent.size(), 1);

    // Closing the channel drops both the browser count and the connection count to zero.
    browser.socket.close();
    QTRY_COMPARE(server->browserCount(), 0);
    QTRY_COMPARE(server->connectionCount(), 0);
}

void TestLiveServer::pageOutOfDateWhenItsChannelOpensReloadsAtOnce()
{
    const QString shown = shownVersion();
    // A channel opened with the version its page shows gets no message.
    ReloadChannel upToDate(server->pageUrl(), origin(), "v=" + shown);
    QVERIFY(upToDate.waitOpen());
    QTRY_COMPARE(server->browserCount(), 1);
    QTest::qWait(50);
    QVERIFY(upToDate.messages.isEmpty());

    upToDate.socket.close();
    QTRY_COMPARE(server->browserCount(), 0);
    server->textChanged(); // no browser: nothing is sent, the page is behind
    // A channel opened with the older version gets a reload as soon as it opens.
    ReloadChannel behind(server->pageUrl(), origin(), "v=" + shown);
    QVERIFY(behind.waitOpen());
    QTRY_COMPARE(behind.messages, QStringList{"reload"});
}

void TestLiveServer::renamedDocumentSendsBrowsersToItsNewAddress()
{
    ReloadChannel browser(server->pageUrl(), origin(), "v=" + shownVersion());
    QVERIFY(browser.waitOpen());
    QTRY_COMPARE(server->browserCount(), 1);
    QSignalSpy moved(server.get(), &LivePreviewServer::pageUrlChanged);
    document.path = site + QStringLiteral("/新しい 名前.html");
    // documentChanged with a new path emits pageUrlChanged once, carrying the new URL.
    server->documentChanged();
    QCOMPARE(moved.size(), 1);
    const QUrl url = moved.first().first().toUrl();
    QCOMPARE(url, server->pageUrl());
    QCOMPARE(url.fileName(), QStringLiteral("新しい 名前.html"));
    // Browsers get the new path, percent-encoded, instead of "reload".
    QTRY_COMPARE(browser.messages, QStringList{url.path(QUrl::FullyEncoded)});
    QCOMPARE(fetch(url).status, 200);

    server->documentChanged(); // the same file again: nothing to tell
    QCOMPARE(moved.size(), 1);
}

QTEST_MAIN(TestLiveServer)
#include "tst_liveserver.moc"
