#include "../preview/LiveClient.h"
#include "app/DocumentCommands.h"
#include "app/Form1.h"
#include "app/LivePreview.h"
#include "editor/TextBox.h"
#include "platform/scripted/ScriptedServices.h"
#include "preview/BrowserSetting.h"

#include <QLabel>
#include <QProcess>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QWebSocket>
#include <QtTest>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{

// QVERIFY in a void helper returns from the helper on failure and records the failure against the
// running test.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A missing or unreadable file gives an empty array, so the callers' contains checks fail instead
// of reading garbage.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// lstat does not follow a symbolic link, so this is the mode of the entry itself. Only the
// permission bits are kept, and mode_t(-1) marks an entry that could not be examined; it equals
// none of the compared modes.
mode_t modeOf(const QString &path)
{
    struct stat status {
    };
    return lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 07777
                                                                    : mode_t(-1);
}

// Whether the user nobody can open path for reading; nullopt when this
// process may not act as another user.
std::optional<bool> readableByOtherUser(const QString &path)
{
    // Only root can switch to another user, so without it the check is skipped, not failed.
    if (geteuid() != 0)
        return std::nullopt;
    const QByteArray name = QFile::encodeName(path);
    // The open runs in a forked child, so dropping privileges leaves this test process as it was.
    // The group is dropped before the user because, once setuid succeeds, the child can no longer
    // change its group.
    const pid_t child = fork();
    if (child == 0) {
        // Exit code 2 means the switch failed, 1 means open was refused and 0 means the file
        // opened. Only 0 counts as readable, so a failed switch reads as not readable.
        if (setgid(65534) != 0 || setuid(65534) != 0)
            _exit(2);
        _exit(open(name.constData(), O_RDONLY) >= 0 ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

// Each test builds its own window. twins is replaced before every test, while folder, with
// page.html and style.css in it, lasts the whole run.
class TestLivePreview : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<Form1> start() { return std::make_unique<Form1>(twins.services()); }
    static QAction *item(Form1 &form) { return form.action(QStringLiteral("mniLivePreview")); }
    static QUrl address(Form1 &form) { return item(form)->data().toUrl(); }
    // The token is the first path segment of the preview address: for /abc/page.html,
    // section(u'/', 1, 1) gives abc.
    static QByteArray token(Form1 &form)
    {
        return address(form).path().section(u'/', 1, 1).toLatin1();
    }
    // Activating this label's link opens the browser on the preview again, as
    // launcherIsTheUsersAloneAndGoesWithThePreview relies on.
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
    void configuredBrowserGetsTheLauncher();
    void launcherIsTheUsersAloneAndGoesWithThePreview();
    void browserCommandLineHoldsNoToken();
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
    // New scripted services empty the recorded starts, URLs and boxes and drop the settings, so a
    // browser path saved by one test does not reach the next one.
    twins = ScriptedServices();
}

void TestLivePreview::itemIsCheckableWithCtrlF5()
{
    auto form = start();
    QVERIFY(item(*form)->isCheckable());
    QVERIFY(!item(*form)->isChecked());
    QCOMPARE(item(*form)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F5));
    // Before the preview starts, the item carries no URL in its data.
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
    // With no browser configured, the launcher goes out as a URL to open, not as a process start.
    // Its file name holds no token, but its content holds the tokened address for
    // location.replace.
    QCOMPARE(twins.processes->urls.size(), 1u);
    QVERIFY(twins.processes->urls[0].isLocalFile());
    QVERIFY(!twins.processes->urls[0].toString().contains(QString::fromLatin1(token(*form))));
    QVERIFY(readAll(twins.processes->urls[0].toLocalFile())
                .contains("location.replace(\"" + url.toEncoded() + "\")"));
    QVERIFY(twins.processes->starts.empty());
    QVERIFY(addressLabel(*form)->isVisibleTo(form.get()));
    // The label's text is HTML, so the address shows up escaped.
    QVERIFY(addressLabel(*form)->text().contains(url.toString().toHtmlEscaped()));

    const HttpReply page = fetch(url);
    QCOMPARE(page.status, 200);
    // The unsaved text is served in the document's Shift_JIS encoding, not as UTF-8.
    QCOMPARE(page.header("Content-Type"), QByteArray("text/html; charset=Shift_JIS"));
    QVERIFY(page.body.contains("\x82\xdc\x82\xbe")); // "まだ" in Shift_JIS
}

void TestLivePreview::configuredBrowserGetsTheLauncher()
{
    // The stored command is split into a program and its arguments, and the launcher path is added
    // as the last argument.
    saveBrowserPath(*twins.settings, QStringLiteral("mybrowser --new-window"));
    auto form = start();
    item(*form)->trigger();
    QCOMPARE(twins.processes->starts.size(), 1u);
    QCOMPARE(twins.processes->starts[0].program, QStringLiteral("mybrowser"));
    const QStringList arguments = twins.processes->starts[0].arguments;
    QCOMPARE(arguments.size(), 2);
    QCOMPARE(arguments[0], QStringLiteral("--new-window"));
    QVERIFY(!arguments[1].contains(QString::fromLatin1(token(*form))));
    const QByteArray launcher = readAll(arguments[1]);
    QVERIFY(launcher.contains("location.replace(\"" + address(*form).toEncoded() + "\")"));
    // The launcher redirects both by script and by a meta refresh, so it works whether or not the
    // browser runs scripts.
    QVERIFY(launcher.contains(
        "<meta http-equiv=\"refresh\" content=\"0; url=" + address(*form).toEncoded() + "\">"));
    QVERIFY(twins.processes->urls.empty());
}

// Mode 0600 in a folder of mode 0700, out of reach of other users; gone
// when the preview stops.
void TestLivePreview::launcherIsTheUsersAloneAndGoesWithThePreview()
{
    auto form = start();
    item(*form)->trigger();
    // Opening again writes a second launcher instead of reusing the first, and both files sit in
    // one folder.
    addressLabel(*form)->linkActivated(QString()); // opened again: a second launcher
    QCOMPARE(twins.processes->urls.size(), 2u);
    const QString first = twins.processes->urls[0].toLocalFile();
    const QString second = twins.processes->urls[1].toLocalFile();
    const QString folder = QFileInfo(first).absolutePath();
    QCOMPARE(QFileInfo(second).absolutePath(), folder);
    QVERIFY(folder.startsWith(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation)));
    QCOMPARE(modeOf(folder), mode_t(0700));
    QCOMPARE(modeOf(first), mode_t(0600));
    QCOMPARE(modeOf(second), mode_t(0600));
    // Checked only when running as root; otherwise the mode checks above stand alone.
    if (const auto readable = readableByOtherUser(first))
        QVERIFY(!*readable);

    // Triggering the checked item stops the preview and deletes both launchers and their folder.
    item(*form)->trigger();
    QVERIFY(!QFileInfo::exists(first));
    QVERIFY(!QFileInfo::exists(folder));
}

// What every user of the machine can read of the browser started on the
// page: its command line holds no token.
void TestLivePreview::browserCommandLineHoldsNoToken()
{
    const QString tail = QStandardPaths::findExecutable(QStringLiteral("tail"));
    if (tail.isEmpty())
        QSKIP("tail is not installed");
    // A stand-in browser that stays running with the arguments it was given.
    saveBrowserPath(*twins.settings, tail + QStringLiteral(" -f /dev/null"));
    auto form = start();
    item(*form)->trigger();
    QCOMPARE(twins.processes->starts.size(), 1u);
    QProcess browser;
    browser.start(twins.processes->starts[0].program, twins.processes->starts[0].arguments);
    QVERIFY(browser.waitForStarted());
    auto stop = qScopeGuard([&browser] {
        browser.kill();
        browser.waitForFinished();
    });
    // /proc/<pid>/cmdline holds the arguments separated by NUL bytes. The launcher path must be
    // among them, and the token must not.
    const QByteArray commandLine =
        readAll(QStringLiteral("/proc/%1/cmdline").arg(browser.processId()));
    QVERIFY(commandLine.contains(QFile::encodeName(twins.processes->starts[0].arguments.last())));
    QVERIFY(!commandLine.contains(token(*form)));
}

void TestLivePreview::browserThatCannotStartStopsIt()
{
    // A browser start that reports failure makes the preview undo itself: one error box, the item
    // unchecked, no address, the label hidden and no server.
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
    // Status 0 means no HTTP reply came, since nothing listens at the address any more.
    QCOMPARE(fetch(url).status, 0);
}

void TestLivePreview::closingTheWindowStopsTheServer()
{
    auto form = start();
    // The window is shown so that close() goes through a real close. QTRY_VERIFY waits for the
    // server to go rather than expecting it at once.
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
    // Relative links resolve against the page's URL, so a file next to the opened document is
    // served from the same folder.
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
    // After New the page has no folder, so the stylesheet that sat beside the old file is no
    // longer found.
    QCOMPARE(fetch(css).status, 404);
}

void TestLivePreview::typingReloadsTheBrowser()
{
    auto form = start();
    item(*form)->trigger();
    const QUrl url = address(*form);
    const QByteArray page = fetch(url).body;
    // The page holds its version after ?v= up to the next single quote. The reload channel is
    // opened with that same version in its query.
    const qsizetype at = page.indexOf("?v=") + 3;
    const QByteArray version = page.mid(at, page.indexOf('\'', at) - at);

    // The first argument is the origin the socket sends: the server's own host and port.
    QWebSocket browser(QStringLiteral("http://127.0.0.1:%1").arg(url.port()));
    QStringList messages;
    connect(&browser, &QWebSocket::textMessageReceived,
            [&messages](const QString &message) { messages << message; });
    QUrl channel = url;
    channel.setScheme(QStringLiteral("ws"));
    // The reload channel lives under the token segment. For /tok/page.html, section(u'/', 0, 1)
    // gives /tok, so the path becomes /tok/.reload.
    channel.setPath(url.path().section(u'/', 0, 1) + QStringLiteral("/.reload"));
    channel.setQuery("v=" + QString::fromLatin1(version));
    browser.open(channel);
    QTRY_COMPARE(form->findChild<LivePreview *>()->server()->browserCount(), 1);

    form->Text1->setCaret(0);
    // An edit makes the server send "reload" to the connected browser, and the next fetch serves
    // the edited text.
    form->Text1->replaceSelection(QStringLiteral("<h1>New heading</h1>"));
    QTRY_COMPARE(messages, QStringList{"reload"});
    QVERIFY(fetch(url).body.contains("<h1>New heading</h1>"));
}

QTEST_MAIN(TestLivePreview)
#include "tst_livepreview.moc"
