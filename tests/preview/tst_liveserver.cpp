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

namespace
{

// The document as the editor would hand it over; counts how often its text
// is read.
class TestDocument : public LiveDocument
{
public:
    QByteArrayView utf8Text() const override
    {
        ++reads;
        return text;
    }
    DocumentFormat format() const override { return documentFormat; }
    QString filePath() const override { return path; }

    QByteArray text;
    DocumentFormat documentFormat;
    QString path;
    mutable int reads = 0;
};

void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A browser's end of the reload channel.
struct ReloadChannel {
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

} // namespace

class TestLiveServer : public QObject
{
    Q_OBJECT

private:
    QByteArray token() const { return server->pageUrl().path().section(u'/', 1, 1).toLatin1(); }
    quint16 port() const { return quint16(server->pageUrl().port()); }
    QByteArray origin() const { return "http://127.0.0.1:" + QByteArray::number(port()); }
    // The version of the text the served page shows, from its script.
    QString shownVersion()
    {
        const HttpReply reply = fetch(server->pageUrl());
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

    void textIsReadOnlyWhenABrowserAsks();
    void browsersReloadOnceTypingPauses();
    void pageOutOfDateWhenItsChannelOpensReloadsAtOnce();
    void renamedDocumentSendsBrowsersToItsNewAddress();
};

void TestLiveServer::initTestCase()
{
    QVERIFY(root.isValid());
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
    QVERIFY(QFile::link(site + "/style.css", site + "/in.css"));
    QVERIFY(QFile::link(root.filePath("outside/secret.txt"), site + "/out.txt"));
    QVERIFY(QFile::link(root.filePath("outside"), site + "/outdir"));
    QVERIFY(QFile::link(site + "/.hidden", site + "/hiddenlink"));
}

void TestLiveServer::init()
{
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

    QTest::newRow("doctype") << QByteArray("<!DOCTYPE html>\r\n<html>") << 15;
    QTest::newRow("doctype in lower case") << QByteArray("<!doctype html><p>") << 15;
    QTest::newRow("blanks and comments first")
        << QByteArray(" \r\n<!-- a -->\n<?xml version=\"1.0\"?><!DOCTYPE html><p>") << 50;
    QTest::newRow("no doctype") << QByteArray("<html><body>") << 0;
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
    document.documentFormat.encoding = encoding;
    server->documentChanged();

    const HttpReply reply = fetch(server->pageUrl());
    QCOMPARE(reply.status, 200);
    QCOMPARE(reply.header("Content-Type"), "text/html; charset=" + charset);
    QCOMPARE(reply.header("Cache-Control"), QByteArray("no-store"));
    const DecodedDocument decoded = decodeAs(reply.body, encoding);
    const QString page = QString::fromUtf8(decoded.text);
    QVERIFY2(page.startsWith(QStringLiteral("<!DOCTYPE html><script>")), qPrintable(page));
    QVERIFY(page.contains(QStringLiteral("/.reload?v=")));
    const QString shown =
        encoding == TextEncoding::Utf8 || encoding == TextEncoding::Utf16LE ? "ꙮ" : "&#xA66E;";
    QVERIFY2(page.endsWith(QStringLiteral("</script><p>日本語 ") + shown + "</p>"),
             qPrintable(page));
}

void TestLiveServer::headGivesTheLengthWithoutBody()
{
    const QByteArray length = fetch(server->pageUrl()).header("Content-Length");
    const HttpReply head = fetch(server->pageUrl(), "HEAD");
    QCOMPARE(head.status, 200);
    QCOMPARE(head.header("Content-Length"), length);
    QVERIFY(head.body.isEmpty());

    QUrl css = server->pageUrl().resolved(QUrl(QStringLiteral("style.css")));
    const HttpReply cssHead = fetch(css, "HEAD");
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
    QTest::newRow("encoded Japanese name") << QByteArray("%E7%94%BB%E5%83%8F%201.gif")
                                           << QByteArray("image/gif") << QByteArray("GIF89a");
    QTest::newRow("link to a file of the folder")
        << QByteArray("in.css") << QByteArray("text/css") << QByteArray("body { color: red }");
    QTest::newRow("empty file") << QByteArray("empty.txt") << QByteArray("text/plain")
                                << QByteArray();
    QTest::newRow("query ignored") << QByteArray("style.css?v=2") << QByteArray("text/css")
                                   << QByteArray("body { color: red }");
}

void TestLiveServer::filesOfTheFolderWithTheirTypes()
{
    QFETCH(QByteArray, path);
    QFETCH(QByteArray, type);
    QFETCH(QByteArray, body);
    const HttpReply reply = exchange(port(), getRequest(port(), '/' + token() + '/' + path));
    QCOMPARE(reply.status, 200);
    QVERIFY2(reply.header("Content-Type").contains(type), reply.header("Content-Type"));
    QCOMPARE(reply.body, body);
}

void TestLiveServer::badRequestsGetNoContent_data()
{
    // @T@ is the token, @T-@ the token without its last character, @P@ the port.
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<int>("status");

    auto get = [](const QByteArray &target) {
        return "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1:@P@\r\n\r\n";
    };
    QTest::newRow("no token") << get("/page.html") << 404;
    QTest::newRow("wrong token") << get("/AAAAAAAAAAAAAAAAAAAAAA/page.html") << 404;
    QTest::newRow("token cut short") << get("/@T-@/page.html") << 404;
    QTest::newRow("token alone") << get("/@T@") << 404;
    QTest::newRow("folder itself") << get("/@T@/") << 404;
    QTest::newRow("subfolder") << get("/@T@/sub") << 404;
    QTest::newRow("dot dot") << get("/@T@/../outside/secret.txt") << 404;
    QTest::newRow("encoded dot dot") << get("/@T@/%2e%2e/outside/secret.txt") << 404;
    QTest::newRow("encoded slash") << get("/@T@/..%2Foutside%2Fsecret.txt") << 404;
    QTest::newRow("encoded twice") << get("/@T@/%252e%252e/outside/secret.txt") << 404;
    QTest::newRow("dot segment") << get("/@T@/./style.css") << 404;
    QTest::newRow("empty segment") << get("/@T@//etc/passwd") << 404;
    QTest::newRow("absolute path") << get("/@T@/%2Fetc%2Fpasswd") << 404;
    QTest::newRow("NUL") << get("/@T@/style.css%00.png") << 404;
    QTest::newRow("link out of the folder") << get("/@T@/out.txt") << 404;
    QTest::newRow("through a linked folder") << get("/@T@/outdir/secret.txt") << 404;
    QTest::newRow("hidden file") << get("/@T@/.hidden") << 404;
    QTest::newRow("hidden folder") << get("/@T@/.git/config") << 404;
    QTest::newRow("link to a hidden file") << get("/@T@/hiddenlink") << 404;
    QTest::newRow("missing file") << get("/@T@/none.html") << 404;
    QTest::newRow("foreign host") << QByteArray("GET /@T@/page.html HTTP/1.1\r\n"
                                                "Host: evil.example:@P@\r\n\r\n")
                                  << 403;
    QTest::newRow("host without port")
        << QByteArray("GET /@T@/page.html HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n") << 403;
    QTest::newRow("host with another port")
        << QByteArray("GET /@T@/page.html HTTP/1.1\r\nHost: localhost:1\r\n\r\n") << 403;
    QTest::newRow("two hosts") << QByteArray("GET /@T@/page.html HTTP/1.1\r\nHost: 127.0.0.1:@P@"
                                             "\r\nHost: evil.example\r\n\r\n")
                               << 403;
    QTest::newRow("no host") << QByteArray("GET /@T@/page.html HTTP/1.0\r\n\r\n") << 403;
    QTest::newRow("absolute form, foreign host")
        << QByteArray("GET http://evil.example/@T@/page.html HTTP/1.1\r\n"
                      "Host: evil.example\r\n\r\n")
        << 403;
    QTest::newRow("POST") << QByteArray("POST /@T@/page.html HTTP/1.1\r\nHost: 127.0.0.1:@P@\r\n"
                                        "Content-Length: 3\r\n\r\nabc")
                          << 405;
    QTest::newRow("PUT") << QByteArray("PUT /@T@/style.css HTTP/1.1\r\nHost: 127.0.0.1:@P@\r\n"
                                       "Content-Length: 1\r\n\r\nx")
                         << 405;
    QTest::newRow("DELETE") << QByteArray("DELETE /@T@/style.css HTTP/1.1\r\n"
                                          "Host: 127.0.0.1:@P@\r\n\r\n")
                            << 405;
    QTest::newRow("OPTIONS") << QByteArray("OPTIONS /@T@/page.html HTTP/1.1\r\n"
                                           "Host: 127.0.0.1:@P@\r\n\r\n")
                             << 405;
}

void TestLiveServer::badRequestsGetNoContent()
{
    QFETCH(QByteArray, request);
    QFETCH(int, status);
    request.replace("@T-@", token().chopped(1))
        .replace("@T@", token())
        .replace("@P@", QByteArray::number(port()));
    const HttpReply reply = exchange(port(), request);
    QCOMPARE(reply.status, status);
    QVERIFY2(reply.body.isEmpty(), reply.body.constData());
    if (status == 405)
        QCOMPARE(reply.header("Allow"), QByteArray("GET, HEAD"));
}

void TestLiveServer::untitledDocumentServesOnlyItsText()
{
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
    QTest::newRow("no origin") << ask("/@T@/.reload", "127.0.0.1:@P@", "");
}

// Refused, the connection is dropped without an answer.
void TestLiveServer::reloadChannelRefusesStrangers()
{
    QFETCH(QByteArray, request);
    request.replace("@T@", token()).replace("@P@", QByteArray::number(port()));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("WebSocket received"));
    const HttpReply reply = exchange(port(), request);
    QCOMPARE(reply.status, 0);
    QCOMPARE(server->browserCount(), 0);
}

// Typing without a browser costs nothing: the text is read, and encoded,
// when a browser asks for the page, once for each version.
void TestLiveServer::textIsReadOnlyWhenABrowserAsks()
{
    for (int i = 0; i < 5; ++i)
        server->textChanged();
    QTest::qWait(LivePreviewServer::kPauseMilliseconds * 2);
    QCOMPARE(document.reads, 0);
    fetch(server->pageUrl());
    fetch(server->pageUrl());
    fetch(server->pageUrl(), "HEAD");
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
    for (int i = 0; i < 3; ++i)
        server->textChanged();
    QTRY_COMPARE(browser.messages, QStringList{"reload"});
    QTest::qWait(LivePreviewServer::kPauseMilliseconds * 2);
    QCOMPARE(browser.messages.size(), 1);
    QCOMPARE(sent.size(), 1);

    browser.socket.close();
    QTRY_COMPARE(server->browserCount(), 0);
}

void TestLiveServer::pageOutOfDateWhenItsChannelOpensReloadsAtOnce()
{
    const QString shown = shownVersion();
    ReloadChannel upToDate(server->pageUrl(), origin(), "v=" + shown);
    QVERIFY(upToDate.waitOpen());
    QTRY_COMPARE(server->browserCount(), 1);
    QTest::qWait(50);
    QVERIFY(upToDate.messages.isEmpty());

    upToDate.socket.close();
    QTRY_COMPARE(server->browserCount(), 0);
    server->textChanged(); // no browser: nothing is sent, the page is behind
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
    server->documentChanged();
    QCOMPARE(moved.size(), 1);
    const QUrl url = moved.first().first().toUrl();
    QCOMPARE(url, server->pageUrl());
    QCOMPARE(url.fileName(), QStringLiteral("新しい 名前.html"));
    QTRY_COMPARE(browser.messages, QStringList{url.path(QUrl::FullyEncoded)});
    QCOMPARE(fetch(url).status, 200);

    server->documentChanged(); // the same file again: nothing to tell
    QCOMPARE(moved.size(), 1);
}

QTEST_MAIN(TestLiveServer)
#include "tst_liveserver.moc"
