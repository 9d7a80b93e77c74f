/*
 * Tests the HTML preview: the browser-option dialog Form3 that Form1 builds at start-up, how the
 * stored browser field becomes a program call, and how the preview file is written and then given
 * to that program or to the system's default browser. Most tests run on ScriptedServices, whose
 * settings, process starter, common dialog and message box record each call instead of acting, so
 * a test reads back what was stored, started or shown. A few tests swap in QtSettingsStore or
 * QtProcessStarter to reach the real settings file and a real process. init resets the services
 * and deletes the preview file before every test, so no test sees another's state. Modal dialogs
 * are driven by whenModal, which must be queued before the action that opens them.
 */
#include "app/Form1.h"
#include "editor/TextBox.h"
#include "platform/QtProcessStarter.h"
#include "platform/QtSettingsStore.h"
#include "platform/scripted/ScriptedServices.h"
#include "preview/BrowserCommand.h"
#include "preview/Form3.h"
#include "app/PreviewCommands.h"
#include "preview/PreviewFile.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace
{

// The message each failing preview shows, whether the named program, the default browser or the
// file write failed; tests compare box text against it.
const QString kBrowserError = QStringLiteral("ブラウザの設定が正しくありません。");

// Runs action on the modal dialog that the next step opens.
template <typename Dialog, typename Action> void whenModal(Action action)
{
    // A zero-delay timer fires only once an event loop runs, here the modal dialog's own loop, so
    // whenModal has to be called before the trigger that opens the dialog; queued afterwards, it
    // would find no modal widget.
    QTimer::singleShot(0, [action] {
        // activeModalWidget gives the topmost modal widget, and qobject_cast yields null unless it
        // is a Dialog, which makes QVERIFY fail.
        auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        action(*dialog);
    });
}

// Gives the marker "<unreadable>" when the file cannot be opened, so a comparison with expected
// bytes, even an empty expectation, fails visibly instead of passing on nothing.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Adds owner execute permission after writing, and returns an empty string when the file cannot be
// opened so the caller can QVERIFY the result.
QString makeExecutable(const QString &path, const QByteArray &content)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(content);
    file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
    return path;
}

} // namespace

// QtTest runs each private slot as one test, calling init before each; a slot with a _data twin
// runs once per data row.
class TestPreview : public QObject
{
    Q_OBJECT

private:
    // The program as started afresh, on the twins' services.
    std::unique_ptr<Form1> start() { return std::make_unique<Form1>(twins.services()); }
    // Writes the Internet/Browser entry that Form1 reads when it is built, so it has to come
    // before start() to reach that form.
    void storeBrowser(const QString &path)
    {
        twins.settings->SaveSetting(settingsAppName(), "Internet", "Browser", path);
    }

    // The recorders shared by every form a test builds: settings entries, processes starts, urls
    // and result, messageBox boxes and commonDialog shows.
    ScriptedServices twins;

private slots:
    void initTestCase();
    void init();

    void browserCall_data();
    void browserCall();

    void form3BuiltHiddenAtStartUp();
    void okStoresAndNextStartReadsIt();
    void okStoresInSettingsFile();
    void cancelEmptiesPathForTheRun_data();
    void cancelEmptiesPathForTheRun();
    void browsePicksProgram();

    void previewWithoutPathOpensTheDefaultBrowser();
    void previewStartsBrowserOnFile_data();
    void previewStartsBrowserOnFile();
    void previewWritesDocumentBytes();
    void previewWritesTheOpenedFilesEncoding_data();
    void previewWritesTheOpenedFilesEncoding();
    void previewWritesReferencesForUnencodableCharacters_data();
    void previewWritesReferencesForUnencodableCharacters();
    void previewReplacesPlantedLink();
    void previewFailsWhenFileCannotBeWritten();
    void previewRunsRealProgramWithSpacesInPath();
};

void TestPreview::initTestCase()
{
    // Test mode points QStandardPaths at a separate location, so the ini file that
    // okStoresInSettingsFile deletes and reads is not the user's own; it must be set before any
    // path is asked for.
    QStandardPaths::setTestModeEnabled(true);
}

void TestPreview::init()
{
    // Fresh services for each test: no stored settings, no recorded starts or boxes, and
    // processes->result back to its starting value, which lets starts succeed until a test sets it
    // to false.
    twins = ScriptedServices();
    // The preview file lives on disk between tests; deleting it lets a test tell whether its own
    // preview wrote it.
    QFile::remove(previewFilePath());
}

// Each row gives the browser field, the program expected and its arguments, with the preview path
// "/t.html" always last; "\"/opt/my browser/run\" -p" keeps the quoted path as one word, then
// gives "-p" and "/t.html".
void TestPreview::browserCall_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");

    QTest::newRow("empty") << ""
                           << "" << QStringList{};
    QTest::newRow("blanks only") << "   "
                                 << "" << QStringList{};
    QTest::newRow("program name") << "firefox"
                                  << "firefox" << QStringList{"/t.html"};
    QTest::newRow("program and option") << "firefox --new-window"
                                        << "firefox" << QStringList{"--new-window", "/t.html"};
    QTest::newRow("quoted program with spaces")
        << "\"/opt/my browser/run\" -p"
        << "/opt/my browser/run" << QStringList{"-p", "/t.html"};
    // The field is only split into words, so ";", "rm" and "$HOME" reach the program as literal
    // arguments.
    QTest::newRow("no shell: metacharacters stay words")
        << "b ;rm -rf $HOME"
        << "b" << QStringList{";rm", "-rf", "$HOME", "/t.html"};
    // A path that does not exist is split at its space; previewRunsRealProgramWithSpacesInPath
    // shows that an existing program path with spaces is kept whole.
    QTest::newRow("missing file with spaces is split")
        << "/nonexistent/my browser"
        << "/nonexistent/my" << QStringList{"browser", "/t.html"};
}

void TestPreview::browserCall()
{
    QFETCH(QString, path);
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    // The leading :: reaches the free function rather than this slot of the same name.
    const ProgramCall call = ::browserCall(path, "/t.html");
    QCOMPARE(call.program, program);
    // An empty or blank field gives no program, so its arguments are not checked.
    if (!program.isEmpty())
        QCOMPARE(call.arguments, arguments);
}

// Form1 builds Form3 at start-up as a hidden child named "Form3", its field filled from the stored
// path, with OK as the default button.
void TestPreview::form3BuiltHiddenAtStartUp()
{
    storeBrowser("/usr/bin/stored-browser");
    const auto form = start();
    auto *dialog = form->findChild<Form3 *>("Form3");
    QVERIFY(dialog);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(dialog->windowTitle(), QString("WWWｵﾌﾟｼｮﾝ"));
    QCOMPARE(dialog->Text1->text(), QString("/usr/bin/stored-browser"));
    QCOMPARE(dialog->findChild<QLabel *>("Label1")->text(), QString("通常使うブラウザ："));
    QCOMPARE(dialog->Command1->text(), QString("参照"));
    QCOMPARE(dialog->Command2->text(), QString("OK"));
    QVERIFY(dialog->Command2->isDefault());
    QCOMPARE(dialog->Command3->text(), QString("キャンセル"));

    // With nothing stored the field is empty.
    twins.settings->entries.clear();
    // The second form is built on the now-empty store and lives only until the end of this
    // statement.
    QCOMPARE(start()->preview->form3().Text1->text(), QString());
}

void TestPreview::okStoresAndNextStartReadsIt()
{
    storeBrowser("/old/browser");
    const auto form = start();
    // Both passes use the same form, so the second dialog shows what OK kept from the first;
    // whenModal is queued again each time because each timer fires once.
    for (const QString &typed : {QString("/usr/bin/new browser"), QString()}) {
        whenModal<Form3>([typed](Form3 &dialog) {
            dialog.Text1->setText(typed);
            QTest::keyClick(dialog.Text1, Qt::Key_Escape); // Esc presses no button
            QVERIFY(dialog.isVisible());
            QTest::keyClick(dialog.Text1, Qt::Key_Return); // Enter presses OK
        });
        // The action opens Form3 modally, so trigger returns only after the queued callback has
        // pressed Enter and OK has closed it.
        form->action("mnuWWWOption")->trigger();

        const auto stored =
            twins.settings->entries.find({settingsAppName(), "Internet", "Browser"});
        QVERIFY(stored != twins.settings->entries.end());
        QCOMPARE(stored->second, typed); // an empty path is stored too
        // OK hides the dialog and keeps it, with its field.
        QVERIFY(!form->preview->form3().isVisible());
        QCOMPARE(form->preview->form3().Text1->text(), typed);
        // A fresh form fills its field from the store, not from the first form's dialog.
        QCOMPARE(start()->preview->form3().Text1->text(), typed);
    }
}

void TestPreview::okStoresInSettingsFile()
{
    const QString app = settingsAppName();
    // Under test mode the real store's file is GenericConfigLocation/app/app.ini; deleting it
    // first means the value read back can only come from this OK.
    const QString ini = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                        '/' + app + '/' + app + ".ini";
    QFile::remove(ini);
    auto store = std::make_shared<QtSettingsStore>();
    // Only the settings are swapped, so processes and dialogs stay scripted.
    Services services = twins.services();
    services.settings = store;

    Form1 form(services);
    whenModal<Form3>([](Form3 &dialog) {
        // A comma and non-ASCII characters check that the value comes back from the INI file as
        // one unchanged string.
        dialog.Text1->setText("/opt/ブラウザ/run, now");
        dialog.Command2->click();
    });
    form.action("mnuWWWOption")->trigger();

    QCOMPARE(QSettings(ini, QSettings::IniFormat).value("Internet/Browser").toString(),
             QString("/opt/ブラウザ/run, now"));
    // A second form on the same real store reads the value back from the file.
    Form1 restarted(services);
    QCOMPARE(restarted.preview->form3().Text1->text(), QString("/opt/ブラウザ/run, now"));
}

// Cancel and the close box must have the same effect.
void TestPreview::cancelEmptiesPathForTheRun_data()
{
    QTest::addColumn<bool>("closeBox");
    QTest::newRow("キャンセル") << false;
    QTest::newRow("close box") << true;
}

// Cancel leaves the stored entry alone but removes the dialog and empties the browser path for the
// rest of the run, so the next preview goes to the default browser.
void TestPreview::cancelEmptiesPathForTheRun()
{
    QFETCH(bool, closeBox);
    storeBrowser("/usr/bin/stored-browser");
    const auto form = start();

    whenModal<Form3>([closeBox](Form3 &dialog) {
        dialog.Text1->setText("/typed/but/cancelled");
        if (closeBox)
            dialog.close();
        else
            dialog.Command3->click();
    });
    form->action("mnuWWWOption")->trigger();
    // Flushes pending deferred deletions, so the dialog that Cancel or the close box disposed of
    // is gone before findChildren looks.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(form->findChildren<Form3 *>().isEmpty());

    // The stored entry is untouched, but this run has no browser any more.
    QCOMPARE(twins.settings->GetSetting(settingsAppName(), "Internet", "Browser", {}),
             QString("/usr/bin/stored-browser"));
    // With the run's path emptied, the preview starts no program, opens one URL and still writes
    // the file.
    form->action("mniWWW")->trigger();
    QVERIFY(twins.processes->starts.empty());
    QCOMPARE(twins.processes->urls.size(), size_t(1)); // the default browser
    QVERIFY(QFile::exists(previewFilePath()));

    whenModal<Form3>([](Form3 &dialog) {
        QCOMPARE(dialog.Text1->text(), QString());
        dialog.Command2->click();
    });
    // The dialog opened here is a new one, built with an empty field rather than the stored path.
    form->action("mnuWWWOption")->trigger();

    // OK on the empty field stored it; a fresh store restores the old path.
    storeBrowser("/usr/bin/stored-browser");
    QCOMPARE(start()->preview->form3().Text1->text(), QString("/usr/bin/stored-browser"));
}

// Browse opens the shared common dialog and copies a picked path into the field; a cancelled pick
// leaves the field as it was.
void TestPreview::browsePicksProgram()
{
    const auto form = start();
    Form3 &dialog = form->preview->form3();
    CommonDialog &common = *twins.commonDialog;
    // These are preset to other values so the checks below prove that Browse sets its own values
    // on every showing.
    common.CancelError = false;
    common.DialogTitle = "earlier title";

    // answerPath scripts the next showing to return this path; answerCancel scripts a cancel,
    // which under CancelError Browse must treat as no choice.
    twins.commonDialog->answerPath("/usr/bin/picked");
    dialog.Command1->click();
    QCOMPARE(dialog.Text1->text(), QString("/usr/bin/picked"));

    twins.commonDialog->answerCancel();
    dialog.Command1->click();
    QCOMPARE(dialog.Text1->text(), QString("/usr/bin/picked"));

    const auto &shows = twins.commonDialog->shows;
    QCOMPARE(shows.size(), size_t(2));
    for (const auto &show : shows) {
        QCOMPARE(show.kind, ScriptedCommonDialog::Kind::Open);
        QVERIFY(show.CancelError);
        QCOMPARE(show.DialogTitle, QString("通常使うブラウザ"));
        QCOMPARE(show.Filter, QString("EXEファイル(*.exe)|*.exe|すべてのファイル(*.*)|*.*"));
        // Opens on all files: programs here have no ".exe".
        QCOMPARE(show.FilterIndex, 2);
        QCOMPARE(show.InitDir, QString("/usr/bin"));
    }
    // First where programs live, then at the program already named.
    QCOMPARE(shows[0].FileName, QString());
    QCOMPARE(shows[1].FileName, QString("/usr/bin/picked"));
    QCOMPARE(common.FilterIndex, 1);          // the other dialogs open on their first filter
    QVERIFY(twins.settings->entries.empty()); // Browse stores nothing
}

// With no stored path, the preview opens the written file as a local-file URL through the default
// browser; when that also fails, one message box follows.
void TestPreview::previewWithoutPathOpensTheDefaultBrowser()
{
    const auto form = start();
    form->action("mniWWW")->trigger();

    QVERIFY(readAll(previewFilePath()).startsWith("<html>\r\n<head>\r\n"));
    QVERIFY(twins.processes->starts.empty());
    QCOMPARE(twins.processes->urls.size(), size_t(1));
    // The URL is built from the preview file's local path.
    QCOMPARE(twins.processes->urls[0], QUrl::fromLocalFile(previewFilePath()));
    QVERIFY(twins.messageBox->boxes.empty());

    // No default browser either: the preview's one message.
    twins.processes->result = false;
    form->action("mniWWW")->trigger();
    QCOMPARE(twins.messageBox->boxes.size(), size_t(1));
    const auto &box = twins.messageBox->boxes[0];
    QCOMPARE(box.text, kBrowserError);
    QCOMPARE(box.icon, MsgIcon::Exclamation);
    QCOMPARE(box.buttons, MsgButtons::OK);
    QCOMPARE(box.title, QString("Kelvara ver1.0"));
}

// Rows hold the stored field and the program and options it should become; the preview path is
// added after the options.
void TestPreview::previewStartsBrowserOnFile_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");

    QTest::newRow("program") << "/usr/bin/browser"
                             << "/usr/bin/browser" << QStringList{};
    QTest::newRow("program with option") << "/usr/bin/browser --private"
                                         << "/usr/bin/browser" << QStringList{"--private"};
}

void TestPreview::previewStartsBrowserOnFile()
{
    QFETCH(QString, field);
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    storeBrowser(field);
    const auto form = start();

    // Menu, F5's item and toolbar slot 18 all preview.
    form->action("mniWWW")->trigger();
    // Toolbar slot 18 previews as the menu does, which makes two starts.
    form->Toolbar1_ButtonClick(18);
    QCOMPARE(form->action("mniWWW")->shortcut(), QKeySequence(Qt::Key_F5));

    QCOMPARE(twins.processes->starts.size(), size_t(2));
    for (const auto &started : twins.processes->starts) {
        QCOMPARE(started.program, program);
        // "/usr/bin/browser --private" becomes program "/usr/bin/browser" with arguments
        // {"--private", previewFilePath()}.
        QCOMPARE(started.arguments, arguments + QStringList{previewFilePath()});
    }
    QVERIFY(twins.messageBox->boxes.empty());

    twins.processes->result = false; // the program would not start
    // When a named program fails, only the message follows; the preview does not fall back to a
    // URL.
    form->action("mniWWW")->trigger();
    QCOMPARE(twins.messageBox->boxes.size(), size_t(1));
    QCOMPARE(twins.messageBox->boxes[0].text, kBrowserError);
    QVERIFY(twins.processes->urls.empty()); // no stand-in for the user's own browser
}

// The document is written in its encoding, with each CR LF, lone LF and lone CR kept where it was
// typed.
void TestPreview::previewWritesDocumentBytes()
{
    storeBrowser("/usr/bin/browser");
    const auto form = start();
    form->Text1->setWholeText(QStringLiteral("<p>日本語</p>\r\nａ\nb\r"));
    // The modified flag and file name are set beforehand, so the checks below show that the
    // preview neither saves the document nor changes them.
    form->module1().bModified = true;
    form->module1().sFileName = "/docs/page.html";

    form->action("mniWWW")->trigger();
    QCOMPARE(readAll(previewFilePath()),
             QByteArray("<p>\x93\xfa\x96\x7b\x8c\xea</p>\r\n\x82\x81\nb\r"));

    // A second preview replaces the content; the document stays as it was.
    form->Text1->setWholeText(QStringLiteral("x"));
    form->module1().bModified = false;
    form->action("mniWWW")->trigger();
    // The second write replaces the whole file; "x" alone remains, nothing left over from the
    // longer first content.
    QCOMPARE(readAll(previewFilePath()), QByteArray("x"));
    QCOMPARE(form->Text1->wholeText(), QString("x"));
    QVERIFY(!form->module1().bModified);
    QCOMPARE(form->module1().sFileName, QString("/docs/page.html"));
}

// Row names are the fixture file names.
void TestPreview::previewWritesTheOpenedFilesEncoding_data()
{
    QTest::addColumn<QString>("fixture");
    for (const char *name : {"utf8-bom.html", "utf16le-bom.html", "eucjp-meta.html",
                             "cp932-invalid.html", "cp932-mixed.html"})
        QTest::newRow(name) << QString::fromUtf8(name);
}

void TestPreview::previewWritesTheOpenedFilesEncoding()
{
    QFETCH(QString, fixture);
    storeBrowser("/usr/bin/browser");
    const auto form = start();
    const QString path = QStringLiteral(KELVARA_FIXTURES "/") + fixture;
    form->openFile(path);
    form->action("mniWWW")->trigger();
    // Opened and not edited, the file previews byte for byte as it is on disk, whatever its
    // encoding or byte-order mark.
    QCOMPARE(readAll(previewFilePath()), readAll(path));
}

// Characters the document's encoding cannot hold go in as references the
// page shows; the rest keeps the encoding, and the user's file is untouched.
void TestPreview::previewWritesReferencesForUnencodableCharacters_data()
{
    // ☃ is U+2603 and 😀 is U+1F600, written as "&#x2603;" and "&#x1F600;", one reference per
    // character even where UTF-16 holds two units.
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QByteArray>("written");

    QTest::newRow("CP932") << "cp932-crlf.html" << QByteArray("\x93\xfa&#x2603;&#x1F600;");
    QTest::newRow("EUC-JP") << "eucjp-meta.html" << QByteArray("\xc6\xfc&#x2603;&#x1F600;");
    // The kanji's bytes come with their mode-switching escapes, so the references after it stay
    // plain ASCII.
    QTest::newRow("ISO-2022-JP") << "iso2022jp-meta.html"
                                 << QByteArray("\x1b$BF|\x1b(B&#x2603;&#x1F600;");
}

void TestPreview::previewWritesReferencesForUnencodableCharacters()
{
    QFETCH(QString, fixture);
    QFETCH(QByteArray, written);

    storeBrowser("/usr/bin/browser");
    const auto form = start();
    // The fixture is copied into a temporary folder, so editing and opening it never touches the
    // original, and the last check can prove the copy was not saved.
    QTemporaryDir dir;
    const QString path = dir.filePath(fixture);
    QVERIFY(QFile::copy(QStringLiteral(KELVARA_FIXTURES "/") + fixture, path));
    const QByteArray original = readAll(path);
    form->openFile(path);
    // With the caret at 0, the insert goes in front, so the file's own bytes follow the written
    // prefix unchanged.
    form->Text1->setCaret(0);
    form->Text1->replaceSelection(QStringLiteral("日☃😀"));

    form->action("mniWWW")->trigger();
    const QByteArray preview = readAll(previewFilePath());
    QVERIFY2(preview.startsWith(written), preview.left(40).toHex(' '));
    QCOMPARE(preview.sliced(written.size()), original);
    QCOMPARE(readAll(path), original);
    QCOMPARE(twins.processes->starts.size(), 1u);
    QVERIFY(twins.messageBox->boxes.empty());
}

// A symbolic link planted at the preview path, first to an existing file and then to a missing
// one, must be replaced by a regular file instead of being written through.
void TestPreview::previewReplacesPlantedLink()
{
    QTemporaryDir dir;
    const QString victim = dir.filePath("victim.txt");
    const QString missing = dir.filePath("created-by-link.txt");
    {
        QFile file(victim);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("keep me");
    }
    storeBrowser("/usr/bin/browser");
    const auto form = start();
    form->Text1->setWholeText("<html></html>");

    for (const QString &target : {victim, missing}) {
        QFile::remove(previewFilePath());
        // The folder has to exist before the link can be made in it.
        QDir().mkpath(QFileInfo(previewFilePath()).absolutePath());
        QVERIFY(QFile::link(target, previewFilePath()));
        form->action("mniWWW")->trigger();

        const QFileInfo written(previewFilePath());
        QVERIFY(!written.isSymLink());
        QCOMPARE(readAll(previewFilePath()), QByteArray("<html></html>"));
    }
    QCOMPARE(readAll(victim), QByteArray("keep me"));
    // Writing through the second link would have created this file.
    QVERIFY(!QFile::exists(missing));
    QCOMPARE(twins.processes->starts.size(), size_t(2));
}

void TestPreview::previewFailsWhenFileCannotBeWritten()
{
    // A folder standing where the file goes cannot be replaced by it.
    QFile::remove(previewFilePath());
    // mkpath makes a folder with the preview file's own name.
    QVERIFY(QDir().mkpath(previewFilePath()));
    storeBrowser("/usr/bin/browser");
    const auto form = start();
    form->action("mniWWW")->trigger();
    // rmdir succeeds only on an empty folder, so this also shows the preview put nothing inside
    // it.
    QVERIFY(QDir().rmdir(previewFilePath()));

    QVERIFY(twins.processes->starts.empty()); // no browser on a file not written
    QCOMPARE(twins.messageBox->boxes.size(), size_t(1));
    QCOMPARE(twins.messageBox->boxes[0].text, kBrowserError);
}

// Uses the real QtProcessStarter on a shell script whose folder and name both hold a space; the
// script writes each argument on its own line to args.txt beside itself.
void TestPreview::previewRunsRealProgramWithSpacesInPath()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("my browser"));
    const QString standIn =
        makeExecutable(dir.filePath("my browser/stand in"),
                       "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$(dirname \"$0\")/args.txt\"\n");
    QVERIFY(!standIn.isEmpty());
    storeBrowser(standIn);
    Services services = twins.services();
    services.processes = std::make_shared<QtProcessStarter>();
    Form1 form(services);

    form.action("mniWWW")->trigger();

    const QString args = dir.filePath("my browser/args.txt");
    // The process runs on its own; QTRY_VERIFY keeps the event loop turning until the file has
    // content or the timeout passes.
    QTRY_VERIFY(QFileInfo(args).size() > 0);
    // One line means exactly one argument: the preview path, reached whole although the program
    // path held spaces.
    QCOMPARE(readAll(args), previewFilePath().toUtf8() + '\n');
    QVERIFY(twins.messageBox->boxes.empty());
}

// QTEST_MAIN builds the QApplication the widgets need.
QTEST_MAIN(TestPreview)
#include "tst_preview.moc"
