#include "../preview/LiveClient.h"
#include "app/Form1.h"
#include "app/LivePreview.h"
#include "app/DocumentCommands.h"
#include "editor/TextBox.h"
#include "platform/scripted/ScriptedServices.h"
#include "preview/BrowserSetting.h"

#include <QLabel>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QWebSocket>
#include <QtTest>

namespace
{

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

class TestLivePreview : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<Form1> start() { return std::make_unique<Form1>(twins.services()); }
    static QAction *item(Form1 &form) { return form.action(QStringLiteral("mniLivePreview")); }
    static QUrl address(Form1 &form) { return item(form)->data().toUrl(); }
    static QLabel *addressLabel(Form1 &form)
    {
        return form.statusBar()->findChild<QLabel *>(QStringLiteral("StatusLivePreview"));
    }

    ScriptedServices twins;
    QTemporaryDir folder;

private slots:
    void initTestCase();
    void init();

    void itemIsCheckableWithCtrlF5();
    void onOpensTheDefaultBrowserOnTheUnsavedText();
    void configuredBrowserGetsTheAddress();
    void browserThatCannotStartStopsIt();
    void offStopsTheServer();
    void closingTheWindowStopsTheServer();
    void pageFollowsTheDocumentsFile();
    void typingReloadsTheBrowser();
};

void TestLivePreview::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(folder.isValid());
    writeFile(folder.filePath("page.html"), "<p>saved</p>");
    writeFile(folder.filePath("style.css"), "p { color: red }");
}

void TestLivePreview::init()
{
    twins = ScriptedServices();
}

void TestLivePreview::itemIsCheckableWithCtrlF5()
{
    auto form = start();
    QVERIFY(item(*form)->isCheckable());
    QVERIFY(!item(*form)->isChecked());
    QCOMPARE(item(*form)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F5));
    QVERIFY(!address(*form).isValid());
}

void TestLivePreview::onOpensTheDefaultBrowserOnTheUnsavedText()
{
    auto form = start();
    form->Text1->setWholeText(QStringLiteral("<p>まだ保存していない</p>"));
    item(*form)->trigger();

    QVERIFY(item(*form)->isChecked());
    const QUrl url = address(*form);
    QCOMPARE(url.scheme(), QStringLiteral("http"));
    QCOMPARE(url.host(), QStringLiteral("127.0.0.1"));
    QCOMPARE(twins.processes->urls, std::vector<QUrl>{url});
    QVERIFY(twins.processes->starts.empty());
    QVERIFY(addressLabel(*form)->isVisibleTo(form.get()));
    QVERIFY(addressLabel(*form)->text().contains(url.toString().toHtmlEscaped()));

    const HttpReply page = fetch(url);
    QCOMPARE(page.status, 200);
    QCOMPARE(page.header("Content-Type"), QByteArray("text/html; charset=Shift_JIS"));
    QVERIFY(page.body.contains("\x82\xdc\x82\xbe")); // "まだ" in Shift_JIS
}

void TestLivePreview::configuredBrowserGetsTheAddress()
{
    saveBrowserPath(*twins.settings, QStringLiteral("mybrowser --new-window"));
    auto form = start();
    item(*form)->trigger();
    QCOMPARE(twins.processes->starts.size(), 1u);
    QCOMPARE(twins.processes->starts[0].program, QStringLiteral("mybrowser"));
    QCOMPARE(twins.processes->starts[0].arguments,
             QStringList({"--new-window", address(*form).toString(QUrl::FullyEncoded)}));
    QVERIFY(twins.processes->urls.empty());
}

void TestLivePreview::browserThatCannotStartStopsIt()
{
    twins.processes->result = false;
    auto form = start();
    item(*form)->trigger();
    QCOMPARE(twins.messageBox->boxes.size(), 1u);
    QCOMPARE(twins.messageBox->boxes[0].text, QStringLiteral("ブラウザの設定が正しくありません。"));
    QVERIFY(!item(*form)->isChecked());
    QVERIFY(!address(*form).isValid());
    QVERIFY(!addressLabel(*form)->isVisibleTo(form.get()));
    QVERIFY(!form->findChild<LivePreview *>()->server());
}

void TestLivePreview::offStopsTheServer()
{
    auto form = start();
    item(*form)->trigger();
    const QUrl url = address(*form);
    QCOMPARE(fetch(url).status, 200);
    item(*form)->trigger();
    QVERIFY(!item(*form)->isChecked());
    QVERIFY(!address(*form).isValid());
    QVERIFY(!addressLabel(*form)->isVisibleTo(form.get()));
    QCOMPARE(fetch(url).status, 0);
}

void TestLivePreview::closingTheWindowStopsTheServer()
{
    auto form = start();
    form->show();
    item(*form)->trigger();
    const QUrl url = address(*form);
    QVERIFY(form->close());
    QTRY_VERIFY(!form->findChild<LivePreview *>()->server());
    QVERIFY(!item(*form)->isChecked());
    QCOMPARE(fetch(url).status, 0);
}

// Open makes the file's folder the page's; Save As moves the page to the
// new name; New leaves a text without a folder.
void TestLivePreview::pageFollowsTheDocumentsFile()
{
    auto form = start();
    form->openFile(folder.filePath("page.html"));
    item(*form)->trigger();
    QUrl url = address(*form);
    QCOMPARE(url.fileName(), QStringLiteral("page.html"));
    const QUrl css = url.resolved(QUrl(QStringLiteral("style.css")));
    QCOMPARE(fetch(css).body, QByteArray("p { color: red }"));

    twins.commonDialog->answerPath(folder.filePath("別名.html"));
    form->action(QStringLiteral("mniNameSave"))->trigger();
    QCOMPARE(address(*form).fileName(), QStringLiteral("別名.html"));
    QVERIFY(addressLabel(*form)->text().contains(QStringLiteral("別名.html")));
    QCOMPARE(fetch(address(*form)).status, 200);

    form->action(QStringLiteral("mniNew"))->trigger();
    QCOMPARE(address(*form).fileName(), QStringLiteral("無題.html"));
    QCOMPARE(fetch(address(*form)).status, 200);
    QCOMPARE(fetch(css).status, 404);
}

void TestLivePreview::typingReloadsTheBrowser()
{
    auto form = start();
    item(*form)->trigger();
    const QUrl url = address(*form);
    const QByteArray page = fetch(url).body;
    const qsizetype at = page.indexOf("?v=") + 3;
    const QByteArray version = page.mid(at, page.indexOf('\'', at) - at);

    QWebSocket browser(QStringLiteral("http://127.0.0.1:%1").arg(url.port()));
    QStringList messages;
    connect(&browser, &QWebSocket::textMessageReceived,
            [&messages](const QString &message) { messages << message; });
    QUrl channel = url;
    channel.setScheme(QStringLiteral("ws"));
    channel.setPath(url.path().section(u'/', 0, 1) + QStringLiteral("/.reload"));
    channel.setQuery("v=" + QString::fromLatin1(version));
    browser.open(channel);
    QTRY_COMPARE(form->findChild<LivePreview *>()->server()->browserCount(), 1);

    form->Text1->setCaret(0);
    form->Text1->replaceSelection(QStringLiteral("<h1>New heading</h1>"));
    QTRY_COMPARE(messages, QStringList{"reload"});
    QVERIFY(fetch(url).body.contains("<h1>New heading</h1>"));
}

QTEST_MAIN(TestLivePreview)
#include "tst_livepreview.moc"
