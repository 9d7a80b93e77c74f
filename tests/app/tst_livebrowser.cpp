// The live preview in a real browser: headless Chromium opens the page as
// Kelvara starts it, by way of the launcher file, with no token on any of
// its command lines; the text changes in the editor, and the page's DOM
// shows the change, read through the browser's remote-debugging protocol.
#include "../preview/LiveClient.h"
#include "app/Form1.h"
#include "app/LivePreview.h"
#include "editor/TextBox.h"
#include "platform/scripted/ScriptedServices.h"
#include "preview/BrowserSetting.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWebSocket>
#include <QtTest>

namespace
{

// One page of the browser, driven by the remote-debugging protocol.
class DevToolsPage
{
public:
    bool open(const QUrl &endpoint)
    {
        QObject::connect(&socket_, &QWebSocket::textMessageReceived, [this](const QString &text) {
            const QJsonObject message = QJsonDocument::fromJson(text.toUtf8()).object();
            if (message.contains(QStringLiteral("id")))
                replies_.insert(message.value(QStringLiteral("id")).toInt(), message);
        });
        socket_.open(endpoint);
        return QTest::qWaitFor(
            [this] { return socket_.state() == QAbstractSocket::ConnectedState; }, 5000);
    }

    // The value of a JavaScript expression in the page; null when the page
    // does not answer (it may be loading).
    QJsonValue evaluate(const QString &expression)
    {
        const int id = ++lastId_;
        const QJsonObject call{
            {"id", id},
            {"method", "Runtime.evaluate"},
            {"params", QJsonObject{{"expression", expression}, {"returnByValue", true}}}};
        socket_.sendTextMessage(QString::fromUtf8(QJsonDocument(call).toJson()));
        if (!QTest::qWaitFor([&] { return replies_.contains(id); }, 2000))
            return {};
        return replies_.take(
            id)[QStringLiteral("result")][QStringLiteral("result")][QStringLiteral("value")];
    }

private:
    QWebSocket socket_;
    QHash<int, QJsonObject> replies_;
    int lastId_ = 0;
};

// The debugging endpoint of the browser's tab that shows url.
QUrl pageEndpoint(const QString &profile, const QUrl &url)
{
    QFile portFile(profile + QStringLiteral("/DevToolsActivePort"));
    if (!QTest::qWaitFor([&] { return portFile.exists() && portFile.size() > 0; }, 20000))
        return {};
    portFile.open(QIODevice::ReadOnly);
    const quint16 port = portFile.readLine().trimmed().toUShort();
    QUrl endpoint;
    (void)QTest::qWaitFor(
        [&] {
            const HttpReply list = exchange(port, getRequest(port, "/json/list"));
            for (const QJsonValue tab : QJsonDocument::fromJson(list.body).array())
                if (QUrl(tab[QStringLiteral("url")].toString()) == url)
                    endpoint = QUrl(tab[QStringLiteral("webSocketDebuggerUrl")].toString());
            return endpoint.isValid();
        },
        20000);
    return endpoint;
}

// The command lines, as every user of the machine can read them, of the
// processes started with this profile: the browser and its helpers.
QList<QByteArray> commandLinesWith(const QString &profile)
{
    QList<QByteArray> found;
    for (const QString &process : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile file(QStringLiteral("/proc/%1/cmdline").arg(process));
        if (process.toInt() > 0 && file.open(QIODevice::ReadOnly)) {
            const QByteArray commandLine = file.readAll();
            if (commandLine.contains(QFile::encodeName(profile)))
                found << commandLine;
        }
    }
    return found;
}

} // namespace

class TestLiveBrowser : public QObject
{
    Q_OBJECT

private slots:
    void pageInTheBrowserFollowsTheText();
};

void TestLiveBrowser::pageInTheBrowserFollowsTheText()
{
    const QString chromium = QStandardPaths::findExecutable(QStringLiteral("chromium"));
    if (chromium.isEmpty())
        QSKIP("chromium is not installed");
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir profile;
    QVERIFY(profile.isValid());

    ScriptedServices twins;
    saveBrowserPath(*twins.settings,
                    chromium +
                        " --headless --no-sandbox --disable-gpu --disable-quic --no-first-run"
                        " --disable-background-networking --disable-component-update"
                        " --disable-sync --remote-debugging-port=0 --user-data-dir=" +
                        profile.path());
    Form1 form(twins.services());
    form.Text1->setWholeText(QStringLiteral("<!DOCTYPE html>\r\n<html><body>\r\n"
                                            "<p id=\"x\">最初の文</p>\r\n"
                                            "<div style=\"height: 5000px\"></div>\r\n"
                                            "</body></html>\r\n"));
    form.action(QStringLiteral("mniLivePreview"))->trigger();
    QCOMPARE(twins.processes->starts.size(), 1u);
    const QUrl url = form.action(QStringLiteral("mniLivePreview"))->data().toUrl();

    // The browser as Kelvara would have started it, but owned by the test.
    QProcess browser;
    browser.setStandardOutputFile(QProcess::nullDevice());
    browser.setStandardErrorFile(QProcess::nullDevice());
    browser.start(twins.processes->starts[0].program, twins.processes->starts[0].arguments);
    QVERIFY(browser.waitForStarted());
    auto stopBrowser = qScopeGuard([&browser] {
        browser.terminate();
        if (!browser.waitForFinished(10000))
            browser.kill();
    });

    const QUrl endpoint = pageEndpoint(profile.path(), url);
    QVERIFY2(endpoint.isValid(), "the browser shows no tab with the page");
    const QByteArray token = url.path().section(u'/', 1, 1).toLatin1();
    const QList<QByteArray> commandLines = commandLinesWith(profile.path());
    QVERIFY(!commandLines.isEmpty());
    for (const QByteArray &commandLine : commandLines)
        QVERIFY2(!commandLine.contains(token), commandLine.constData());
    DevToolsPage page;
    QVERIFY(page.open(endpoint));
    const QString text = QStringLiteral("document.getElementById('x').textContent");
    QTRY_COMPARE_WITH_TIMEOUT(page.evaluate(text).toString(), QStringLiteral("最初の文"), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(form.findChild<LivePreview *>()->server()->browserCount(), 1, 10000);
    QCOMPARE(page.evaluate(QStringLiteral("window.scrollTo(0, 1200); window.scrollY")).toInt(),
             1200);

    const int at = form.Text1->wholeText().indexOf(QStringLiteral("最初の文"));
    form.Text1->setSelection(at, 4);
    form.Text1->replaceSelection(QStringLiteral("書き換えた文"));
    QTRY_COMPARE_WITH_TIMEOUT(page.evaluate(text).toString(), QStringLiteral("書き換えた文"),
                              10000);
    QTRY_COMPARE_WITH_TIMEOUT(page.evaluate(QStringLiteral("window.scrollY")).toInt(), 1200, 5000);
}

QTEST_MAIN(TestLiveBrowser)
#include "tst_livebrowser.moc"
