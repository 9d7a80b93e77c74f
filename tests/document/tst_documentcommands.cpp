// The document commands driven through the whole main window with scripted
// dialogs: the prompt and the close check, files of every encoding opened
// and saved byte for byte, failures that leave the file and the document as
// they were, paste from file and print.
#include "app/DocumentCommands.h"
#include "app/Form1.h"
#include "app/ViewOptions.h"
#include "document/ByteEscape.h"
#include "document/DocumentCodec.h"
#include "editor/HtmlColouring.h"
#include "editor/TextBox.h"
#include "platform/scripted/ScriptedServices.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <unistd.h>

namespace
{

// Caption expected whenever the document has no file to show; the tests compare it after New,
// after a failed read and after a cancelled open.
const QString kUntitled = QStringLiteral("Kelvara - [無題]");
// Text that both the replace prompt and the close prompt must carry, compared exactly.
const QString kPrompt = QStringLiteral("ファイルの内容が変更されています。保存しますか？");
// Filter that the Open and Save As dialogs must both carry: a description, then the patterns after
// the bar.
const QString kHtmlFilter = QStringLiteral("HTML(*.html)|*.html;*.htm");

// An unopenable path yields an empty array, so a file that was never written compares equal to
// empty content, as the picture check in saveAsOffersOnlyTheDocumentsOwnName relies on.
QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// QVERIFY and QCOMPARE inside this void helper return only from the helper; the failure is still
// recorded against the running test.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Encodes through encodeDocument with a default-constructed DocumentFormat; the tests use the
// result as the bytes expected when a default-format document is saved.
QByteArray cp932(const QString &text)
{
    return encodeDocument(text.toUtf8(), DocumentFormat{}).bytes;
}

// KELVARA_FIXTURES must be a string literal defined at build time, because it is joined to the
// slash by literal concatenation.
QString fixturePath(const QString &name)
{
    return QStringLiteral(KELVARA_FIXTURES "/") + name;
}

// Root passes every permission check; give that up for this process so
// that a read-only folder is read-only to it as well.
void giveUpFileAccessOverride()
{
    // Version 3 of the capability header carries two data words, hence the two-element array; pid
    // 0 names the calling thread.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
    // If the capabilities cannot be read, nothing changes; the callers then probe the file system
    // and skip when access is still granted.
    if (syscall(SYS_capget, &header, data) != 0)
        return;
    // Both capabilities have numbers below 32, so both live in the first data word; only the
    // effective set is cleared, and nothing here restores it afterwards.
    data[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
    // The result of capset is ignored; the probe that follows each call decides whether the test
    // can go on.
    syscall(SYS_capset, &header, data);
}

// A main window with scripted platform services, its document modified or
// not, titled with a file or untitled.
struct Window {
    // Declared before form, so it is built first and outlives the window that is given its
    // services in the constructor.
    ScriptedServices platform;
    std::unique_ptr<Form1> form;

    Window() : form(std::make_unique<Form1>(platform.services())) {}

    // Dereferences the editor that Form1 exposes; the tests assume Form1 always has one.
    TextBox &text() { return *form->Text1; }
    Module1 &module() { return form->module1(); }
    ScriptedCommonDialog &dialog() { return *platform.commonDialog; }
    ScriptedMessageBox &messages() { return *platform.messageBox; }
    // Looks the menu action up by its object name and triggers it; the tests check results right
    // after run returns.
    void run(const char *item) { form->action(QString::fromUtf8(item))->trigger(); }

    // Moving the caret to the end first makes every typed string append. Going through the
    // editor's own edit path is what sets bModified, as promptBeforeReplacing asserts.
    void type(const QString &typed)
    {
        text().setCaret(text().textLength());
        text().replaceSelection(typed);
    }
    // Queues only the file answer; when the document is modified, the caller must queue the
    // prompt's answer itself.
    void open(const QString &path)
    {
        dialog().answerPath(path);
        run("mniOpen");
    }
};

// Picks which replacing command runs: mniNew, mniOpen or mniHakusi (blank page).
enum class Command { New, Open, Blank };
// How the Save As that follows a Yes ends: the dialog is cancelled, the write fails because its
// folder is missing or a folder sits in the file's place, or the file is written.
enum class SaveAsOutcome { DialogCancelled, WriteFailed, Written };

} // namespace

// Needed so these enums can be data-table columns read back by QFETCH.
Q_DECLARE_METATYPE(Command)
Q_DECLARE_METATYPE(MsgAnswer)
Q_DECLARE_METATYPE(SaveAsOutcome)

class TestDocumentCommands : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void promptBeforeReplacing_data();
    void promptBeforeReplacing();
    void noPromptWhenUnmodified();
    void closeCheck_data();
    void closeCheck();

    void opensAndSavesEveryFixture_data();
    void opensAndSavesEveryFixture();
    void toolbarSlotsRunTheCommands_data();
    void toolbarSlotsRunTheCommands();
    void saveAsTitlesTheDocument();
    void newKeepsTheFileNameButSaveAsksForAName();
    void saveAsOffersOnlyTheDocumentsOwnName();

    void keepsInvalidBytesThroughEdits();
    void keepsPastedPrivateUseCharactersApart_data();
    void keepsPastedPrivateUseCharactersApart();
    void offersUtf8ForUnencodableCharacters_data();
    void offersUtf8ForUnencodableCharacters();

    void readFailureChangesNothing();
    void cancelledOpenChangesNothing();
    void opensAFileOfManyPiecesColoured();
    void openAndSaveRunAwayFromTheWindow();
    void readOnlyFolder_data();
    void readOnlyFolder();
    void savesEveryHardLink();
    void fileSizeLimitLeavesTheOldFile_data();
    void fileSizeLimitLeavesTheOldFile();
    void refusesOddFiles_data();
    void refusesOddFiles();

    void pastesFilesOneAfterTheOther();
    void blankPageWithoutPrompt();
    void printsEveryLineWithPageNumbers();
    void cancelledPrintDialogPrintsNothing();

private:
    // One temporary folder serves every test and is deleted with the test object; init empties its
    // plain files before each test.
    QTemporaryDir dir_;
    QString path(const QString &name) const { return dir_.filePath(name); }
};

// Test mode points QStandardPaths at test locations, so anything the window stores does not touch
// the user's own.
void TestDocumentCommands::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(dir_.isValid());
}

// Runs before every test function and every data row; only plain files at the top level go, so
// folders a test makes are removed by that test's own clean-up.
void TestDocumentCommands::init()
{
    for (const QString &name : QDir(dir_.path()).entryList(QDir::Files))
        QFile::remove(path(name));
}

// New, Open and Blank page on a modified document: Yes saves under a new
// name first and goes on only when the file was written.
void TestDocumentCommands::promptBeforeReplacing_data()
{
    QTest::addColumn<Command>("command");
    QTest::addColumn<MsgAnswer>("answer");
    QTest::addColumn<SaveAsOutcome>("outcome");
    QTest::addColumn<bool>("goesOn");

    // Five rows per command, fifteen in all; goesOn is true only for No and for a Yes whose Save
    // As wrote the file.
    for (Command command : {Command::New, Command::Open, Command::Blank}) {
        const char *name = command == Command::New    ? "New"
                           : command == Command::Open ? "Open"
                                                      : "Blank page";
        QTest::addRow("%s, Cancel", name)
            << command << MsgAnswer::Cancel << SaveAsOutcome::DialogCancelled << false;
        QTest::addRow("%s, No", name)
            << command << MsgAnswer::No << SaveAsOutcome::DialogCancelled << true;
        QTest::addRow("%s, Yes, Save As cancelled", name)
            << command << MsgAnswer::Yes << SaveAsOutcome::DialogCancelled << false;
        QTest::addRow("%s, Yes, write failed", name)
            << command << MsgAnswer::Yes << SaveAsOutcome::WriteFailed << false;
        QTest::addRow("%s, Yes, written", name)
            << command << MsgAnswer::Yes << SaveAsOutcome::Written << true;
    }
}

void TestDocumentCommands::promptBeforeReplacing()
{
    QFETCH(Command, command);
    QFETCH(MsgAnswer, answer);
    QFETCH(SaveAsOutcome, outcome);
    QFETCH(bool, goesOn);

    Window w;
    const QString opened = path("opened.html");
    // Opened through openFile, not the dialog, so the dialog records no show and the first show
    // later is the Save As.
    writeBytes(opened, "<p>\x8a\xbf\x8e\x9a</p>"); // 漢字
    w.form->openFile(opened);
    // Appending a line leaves the document modified, which is what makes each command prompt.
    w.type(QStringLiteral("\r\n追記"));
    const QString edited = w.text().wholeText();
    QVERIFY(w.module().bModified);

    // The "missing" folder is never created, so writing there fails.
    const QString target =
        outcome == SaveAsOutcome::WriteFailed ? path("missing/saved.html") : path("saved.html");
    // Answers are queued before the command runs. A dialog answer is queued only after Yes,
    // because only Yes leads to Save As.
    w.messages().answer(answer);
    if (answer == MsgAnswer::Yes && outcome != SaveAsOutcome::DialogCancelled)
        w.dialog().answerPath(target);
    else if (answer == MsgAnswer::Yes)
        w.dialog().answerCancel();
    // For Open, the Save As answer was queued first because the Save As dialog comes before the
    // Open dialog; the queue must follow that order.
    const QString next = fixturePath("utf8.html");
    if (command == Command::Open)
        w.dialog().answerPath(next);
    w.run(command == Command::New ? "mniNew" : command == Command::Open ? "mniOpen" : "mniHakusi");

    const auto &prompt = w.messages().boxes.at(0);
    QCOMPARE(prompt.text, kPrompt);
    QCOMPARE(prompt.icon, MsgIcon::Exclamation);
    QCOMPARE(prompt.buttons, MsgButtons::YesNoCancel);
    // The replace prompt has a fixed title and the exclamation icon; the close prompt in
    // closeCheck uses the caption and the question icon instead.
    QCOMPARE(prompt.title, QStringLiteral("Kelvara ver1.0"));
    if (answer == MsgAnswer::Yes) {
        // Save As, even though the document has a file.
        const auto &saveAs = w.dialog().shows.at(0);
        QCOMPARE(saveAs.kind, ScriptedCommonDialog::Kind::Save);
        QCOMPARE(saveAs.DialogTitle, QStringLiteral("名前を付けて保存"));
        QCOMPARE(saveAs.Filter, kHtmlFilter);
        QVERIFY(saveAs.CancelError);
    }
    // Only Yes with a written outcome creates the target. For Cancel and No the target is
    // saved.html, which is never written.
    QCOMPARE(QFile::exists(target), outcome == SaveAsOutcome::Written && answer == MsgAnswer::Yes);
    if (outcome == SaveAsOutcome::Written && answer == MsgAnswer::Yes)
        QCOMPARE(readBytes(target), QByteArray("<p>\x8a\xbf\x8e\x9a</p>\r\n\x92\xc7\x8b\x4c"));
    if (outcome == SaveAsOutcome::WriteFailed && answer == MsgAnswer::Yes) {
        // The second box is the write failure; it must name the path that failed.
        const auto &failure = w.messages().boxes.at(1);
        QCOMPARE(failure.icon, MsgIcon::Critical);
        QVERIFY2(failure.text.contains(target), qPrintable(failure.text));
    }

    // A command that does not go on must leave the text, the flag, the file name and the caption
    // as they were.
    if (!goesOn) {
        QCOMPARE(w.text().wholeText(), edited);
        QVERIFY(w.module().bModified);
        QCOMPARE(w.module().sFileName, opened);
        QCOMPARE(w.form->windowTitle(), QStringLiteral("Kelvara - [%1]").arg(opened));
        return;
    }
    switch (command) {
    case Command::New:
        // New resets the text to the form's strHead template, untitled and unmodified.
        QCOMPARE(w.text().wholeText(), w.form->strHead);
        QCOMPARE(w.form->windowTitle(), kUntitled);
        QVERIFY(!w.module().bModified);
        break;
    case Command::Open:
        QCOMPARE(w.module().sFileName, next);
        // The UTF-8 fixture is recognised by a full-width marker it contains.
        QVERIFY(w.text().wholeText().contains(QStringLiteral("ＵＴＦ－８")));
        QVERIFY(!w.module().bModified);
        break;
    case Command::Blank:
        // Blank page empties the text but leaves it modified.
        QCOMPARE(w.text().wholeText(), QString());
        QVERIFY(w.module().bModified);
        break;
    }
}

void TestDocumentCommands::noPromptWhenUnmodified()
{
    Window w;
    // The document is unmodified, so Open goes straight to its dialog, which is cancelled, and New
    // runs with no prompt and no dialog of its own.
    w.dialog().answerCancel();
    w.run("mniOpen");
    w.run("mniNew");
    QVERIFY(w.messages().boxes.empty());
    QCOMPARE(w.dialog().shows.size(), 1u);
    QCOMPARE(w.dialog().shows[0].DialogTitle, QStringLiteral("ファイルを開く"));
    QCOMPARE(w.dialog().shows[0].Filter, kHtmlFilter);
    QCOMPARE(w.text().wholeText(), w.form->strHead);
}

// Closing a modified window: Yes closes it only when the save happened.
void TestDocumentCommands::closeCheck_data()
{
    // titled means the document was opened from a file, so Yes saves there; untitled means Yes
    // goes through Save As.
    QTest::addColumn<bool>("titled");
    QTest::addColumn<MsgAnswer>("answer");
    QTest::addColumn<SaveAsOutcome>("outcome");
    QTest::addColumn<bool>("closes");

    QTest::newRow("Cancel") << true << MsgAnswer::Cancel << SaveAsOutcome::Written << false;
    QTest::newRow("No") << true << MsgAnswer::No << SaveAsOutcome::Written << true;
    QTest::newRow("Yes, file written") << true << MsgAnswer::Yes << SaveAsOutcome::Written << true;
    QTest::newRow("Yes, write failed")
        << true << MsgAnswer::Yes << SaveAsOutcome::WriteFailed << false;
    QTest::newRow("Yes, untitled, Save As cancelled")
        << false << MsgAnswer::Yes << SaveAsOutcome::DialogCancelled << false;
    QTest::newRow("Yes, untitled, Save As write failed")
        << false << MsgAnswer::Yes << SaveAsOutcome::WriteFailed << false;
    QTest::newRow("Yes, untitled, Save As written")
        << false << MsgAnswer::Yes << SaveAsOutcome::Written << true;
}

void TestDocumentCommands::closeCheck()
{
    QFETCH(bool, titled);
    QFETCH(MsgAnswer, answer);
    QFETCH(SaveAsOutcome, outcome);
    QFETCH(bool, closes);

    Window w;
    // close() reports whether the window accepted closing; the answer queued for the prompt
    // decides it.
    w.form->show();
    const QString file = path("document.html");
    const QByteArray old("<p>old</p>");
    writeBytes(file, old);
    if (titled) {
        w.form->openFile(file);
        if (outcome == SaveAsOutcome::WriteFailed)
            QVERIFY(QFile::remove(file) && QDir().mkdir(file)); // a folder in its place
    } else if (outcome == SaveAsOutcome::Written) {
        // An untitled document saved with Yes reaches Save As, which receives this path.
        w.dialog().answerPath(file);
    } else if (outcome == SaveAsOutcome::WriteFailed) {
        w.dialog().answerPath(path("missing/document.html"));
    }
    // Typed after any open, so the document is modified when close runs.
    w.type(QStringLiteral("<p>new</p>"));
    // Captured before close, because the close prompt must be titled with the caption as it stood.
    const QString caption = w.form->windowTitle();
    w.messages().answer(answer);

    QCOMPARE(w.form->close(), closes);
    const auto &prompt = w.messages().boxes.at(0);
    QCOMPARE(prompt.text, kPrompt);
    QCOMPARE(prompt.icon, MsgIcon::Question);
    QCOMPARE(prompt.buttons, MsgButtons::YesNoCancel);
    QCOMPARE(prompt.title, caption);
    // Only an untitled document answered Yes shows Save As; a titled one saves to its own file
    // without a dialog.
    QCOMPARE(w.dialog().shows.size(), titled || answer != MsgAnswer::Yes ? 0u : 1u);
    const bool written = answer == MsgAnswer::Yes && outcome == SaveAsOutcome::Written;
    // Skipped when the titled path is a folder. An untitled failed write targets the missing
    // folder, so the file still holds the old bytes.
    if (outcome != SaveAsOutcome::WriteFailed || !titled)
        QCOMPARE(readBytes(file), written ? cp932(w.text().wholeText()) : old);
    // The modified flag clears exactly when the file was written.
    QCOMPARE(w.module().bModified, !written);
    if (outcome == SaveAsOutcome::WriteFailed && answer == MsgAnswer::Yes)
        QCOMPARE(w.messages().boxes.at(1).icon, MsgIcon::Critical);
    if (titled && outcome == SaveAsOutcome::WriteFailed)
        QDir().rmdir(file);
}

// Each fixture opened through Open and saved through Save and through Save
// As gives the same bytes.
void TestDocumentCommands::opensAndSavesEveryFixture_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("hasInvalidBytes");

    // The list of rows comes from the fixture folder; the size check keeps a missing or moved
    // folder from passing with few rows.
    const auto fixtures = QDir(QStringLiteral(KELVARA_FIXTURES)).entryList({"*.html"});
    QVERIFY(fixtures.size() >= 16);
    for (const QString &name : fixtures)
        QTest::newRow(qPrintable(name))
            << name
            << (name.contains(QStringLiteral("invalid")) || name.contains(QStringLiteral("kept")));
}

void TestDocumentCommands::opensAndSavesEveryFixture()
{
    QFETCH(QString, name);
    QFETCH(bool, hasInvalidBytes);

    const QByteArray original = readBytes(fixturePath(name));
    const QString file = path(name);
    // Copied into the temporary folder, so saving never touches the fixtures themselves.
    writeBytes(file, original);

    Window w;
    w.open(file);
    QCOMPARE(w.form->windowTitle(), QStringLiteral("Kelvara - [%1]").arg(file));
    QCOMPARE(w.module().sFileName, file);
    QVERIFY(!w.module().bModified);
    QCOMPARE(w.messages().boxes.size(), hasInvalidBytes ? 1u : 0u);
    if (hasInvalidBytes)
        QCOMPARE(w.messages().boxes[0].icon, MsgIcon::Information);

    // Save writes even an unmodified document.
    writeBytes(file, "overwritten");
    w.run("mniSave");
    QCOMPARE(readBytes(file), original);
    // Still one show, the Open dialog: Save asked for no name.
    QCOMPARE(w.dialog().shows.size(), 1u);

    w.dialog().answerPath(path("copy-" + name));
    w.run("mniNameSave");
    QCOMPARE(readBytes(path("copy-" + name)), original);
    // No further box appears on saving, so kept bytes are written back without another message.
    QCOMPARE(w.messages().boxes.size(), hasInvalidBytes ? 1u : 0u);
}

void TestDocumentCommands::toolbarSlotsRunTheCommands_data()
{
    // Toolbar button index, with the title its dialog must carry; an empty title means the command
    // shows no dialog.
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("dialogTitle");

    QTest::newRow("1 New") << 1 << QString();
    QTest::newRow("2 Open") << 2 << QStringLiteral("ファイルを開く");
    QTest::newRow("3 Save") << 3 << QStringLiteral("名前を付けて保存");
    QTest::newRow("8 Paste from file") << 8 << QStringLiteral("ファイルから貼り付け");
    QTest::newRow("16 Blank page") << 16 << QString();
}

void TestDocumentCommands::toolbarSlotsRunTheCommands()
{
    QFETCH(int, slot);
    QFETCH(QString, dialogTitle);

    Window w;
    // The text is made different from both strHead and empty, then marked unmodified, so New and
    // Blank page run without a prompt and their effect can be seen.
    w.text().replaceWholeText(QStringLiteral("x"));
    w.module().bModified = false;
    w.form->Toolbar1_ButtonClick(slot);
    // The first dialog's title, or an empty string when no dialog was shown.
    QCOMPARE(w.dialog().shows.empty() ? QString() : w.dialog().shows[0].DialogTitle, dialogTitle);
    if (slot == 1)
        QCOMPARE(w.text().wholeText(), w.form->strHead);
    if (slot == 16)
        QCOMPARE(w.text().wholeText(), QString());
}

// After Save As the caption names the file that Save writes, as after Open:
// an untitled document is titled, and the next Save asks for no name.
void TestDocumentCommands::saveAsTitlesTheDocument()
{
    Window w;
    w.dialog().answerPath(path("first.html"));
    w.run("mniSave"); // untitled: Save runs Save As
    // The untitled document holds strHead, so the file holds that template encoded.
    QCOMPARE(readBytes(path("first.html")), cp932(w.form->strHead));
    QCOMPARE(w.module().sFileName, path("first.html"));
    QCOMPARE(w.form->windowTitle(), QStringLiteral("Kelvara - [%1]").arg(path("first.html")));
    QVERIFY(!w.module().bModified);

    w.type(QStringLiteral("x"));
    w.run("mniSave");
    // The count stays at one: the second Save wrote to the titled file without asking.
    QCOMPARE(w.dialog().shows.size(), 1u);
    QVERIFY(readBytes(path("first.html")).endsWith("x"));

    // Saved under another name, the caption follows it; a cancelled or
    // failed Save As leaves it as it was.
    w.dialog().answerPath(path("second.html"));
    w.run("mniNameSave");
    QCOMPARE(w.form->windowTitle(), QStringLiteral("Kelvara - [%1]").arg(path("second.html")));
    // A cancelled Save As must leave both the caption and sFileName on second.html.
    w.dialog().answerCancel();
    w.run("mniNameSave");
    QCOMPARE(w.form->windowTitle(), QStringLiteral("Kelvara - [%1]").arg(path("second.html")));
    QCOMPARE(w.module().sFileName, path("second.html"));
}

void TestDocumentCommands::newKeepsTheFileNameButSaveAsksForAName()
{
    Window w;
    const QString file = path("kept.html");
    writeBytes(file, "<p>kept</p>");
    w.form->openFile(file);
    // New keeps sFileName but untitles the window; Save then shows a Save dialog, which is
    // cancelled, so the file keeps its bytes.
    w.run("mniNew");
    QCOMPARE(w.module().sFileName, file);
    QCOMPARE(w.form->windowTitle(), kUntitled);
    w.dialog().answerCancel();
    w.run("mniSave");
    QCOMPARE(w.dialog().shows.size(), 1u);
    QCOMPARE(w.dialog().shows[0].kind, ScriptedCommonDialog::Kind::Save);
    QCOMPARE(readBytes(file), QByteArray("<p>kept</p>"));
}

// A picture picked on a panel is never offered as the page's name: Save As
// offers the document's own file (none for a new document), Open none; the
// panels' pickers still offer the name any dialog last returned.
void TestDocumentCommands::saveAsOffersOnlyTheDocumentsOwnName()
{
    Window w;
    // The name prefilled in the most recently shown dialog.
    const auto offered = [&w] { return w.dialog().shows.back().FileName; };
    // An empty answer cancels the picker; otherwise the path is queued. The panel button is found
    // by its object name.
    const auto pickPicture = [&w](const QString &answer) {
        if (answer.isEmpty())
            w.dialog().answerCancel();
        else
            w.dialog().answerPath(answer);
        w.form->findChild<QAbstractButton *>(QStringLiteral("Command21"))->click();
    };
    const QString picture = path(QStringLiteral("pic.gif"));
    pickPicture(picture);
    w.dialog().answerCancel();
    w.run("mniNameSave");
    // After a picture was picked, Save As on an untitled document still offers no name.
    QCOMPARE(offered(), QString());
    w.dialog().answerCancel();
    w.run("mniOpen");
    QCOMPARE(offered(), QString());
    pickPicture({});
    // The picker itself was shown last here and offered the picture it returned before.
    QCOMPARE(offered(), picture);

    const QString page = path(QStringLiteral("page.html"));
    writeBytes(page, "<p>page</p>");
    w.open(page);
    pickPicture(picture);
    w.dialog().answerCancel();
    w.run("mniNameSave");
    // With a page open, Save As offers the page, not the picture picked in between.
    QCOMPARE(offered(), page);
    const QString copy = path(QStringLiteral("copy.html"));
    w.dialog().answerPath(copy);
    w.run("mniNameSave");
    // A dialog's offer is recorded when it is shown, so this Save As still offered the page
    // although it saved to the copy.
    QCOMPARE(offered(), page);
    w.dialog().answerCancel();
    w.run("mniNameSave");
    // The copy became the document's own name, so the next Save As offers it.
    QCOMPARE(offered(), copy);
    w.dialog().answerCancel();
    w.run("mniOpen");
    QCOMPARE(offered(), QString());
    // The picture path was only ever a dialog answer, never written, so it reads as empty.
    QCOMPARE(readBytes(picture), QByteArray());

    // A new document has no name of its own, although Save still knows the
    // old file.
    w.run("mniNew");
    w.dialog().answerCancel();
    // After New, Save runs Save As, and it offers no name even though sFileName still holds the
    // old file.
    w.run("mniSave");
    QCOMPARE(w.dialog().shows.back().kind, ScriptedCommonDialog::Kind::Save);
    QCOMPARE(offered(), QString());
}

// The message names the file and the lines; edits elsewhere leave the
// invalid bytes as they were.
void TestDocumentCommands::keepsInvalidBytesThroughEdits()
{
    const QByteArray original = readBytes(fixturePath("cp932-invalid.html"));
    const QString file = path("invalid.html");
    writeBytes(file, original);
    Window w;
    w.open(file);
    QCOMPARE(w.messages().boxes.size(), 1u);
    QCOMPARE(w.messages().boxes[0].text,
             QStringLiteral("ファイル「%1」には Shift_JIS として読めないバイトが 4 個あります"
                            "（2、3、4 行目）。\nこれらのバイトは変えずに残し、保存するとそのまま"
                            "書き戻します。")
                 .arg(file));
    // Each unreadable byte is held in the text as the character ByteEscape::fromByte gives it,
    // here for byte 0xFC.
    QVERIFY(w.text().wholeText().contains(QChar(ByteEscape::fromByte(0xFC))));

    w.text().setCaret(0);
    // Edits at both ends leave the escaped bytes in the middle untouched.
    w.text().replaceSelection(QStringLiteral("表"));
    w.type(QStringLiteral("\r\n"));
    w.run("mniSave");
    // Expected bytes: the inserted character's two CP932 bytes, then the original file byte for
    // byte, then CRLF.
    QCOMPARE(readBytes(file), "\x95\x5C" + original + "\r\n");
}

// A character of the block that holds the document's byte escapes, pasted
// from a file, stays a character: the escapes move to a free block.
void TestDocumentCommands::keepsPastedPrivateUseCharactersApart_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("pasted");
    // toUtf8 marks rows whose save must switch to UTF-8 because CP932 cannot hold the pasted
    // character; typed chooses typing over paste from file.
    QTest::addColumn<bool>("toUtf8");
    QTest::addColumn<bool>("typed");

    // utf8-invalid.html holds U+F741, so its escapes start in U+F600.
    QTest::newRow("UTF-8 document, U+F641 pasted from a file") << "utf8-invalid.html"
                                                               << "\uF641\uF741" << false << false;
    QTest::newRow("UTF-8 document, U+F641 typed") << "utf8-invalid.html"
                                                  << "\uF641\uF741" << false << true;
    QTest::newRow("CP932 document, U+F741 pasted from a file") << "cp932-invalid.html"
                                                               << "\uF741" << true << false;
    QTest::newRow("CP932 document, U+F741 typed") << "cp932-invalid.html"
                                                  << "\uF741" << true << true;
}

void TestDocumentCommands::keepsPastedPrivateUseCharactersApart()
{
    QFETCH(QString, fixture);
    QFETCH(QString, pasted);
    QFETCH(bool, toUtf8);
    QFETCH(bool, typed);

    const QByteArray original = readBytes(fixturePath(fixture));
    const QString file = path(fixture);
    writeBytes(file, original);
    const QString pastedFile = path("pasted.txt");
    writeBytes(pastedFile, pasted.toUtf8());
    Window w;
    w.open(file);
    // The caret goes to the end so a pasted file lands after the existing text.
    w.text().setCaret(w.text().textLength());
    if (typed) {
        w.type(pasted);
        // Lets any event queued by the edit run before Save.
        QCoreApplication::processEvents();
    } else {
        w.dialog().answerPath(pastedFile);
        // mniFail is the paste-from-file command, as the dialog title checked in
        // pastesFilesOneAfterTheOther shows.
        w.run("mniFail");
    }
    // OK accepts the UTF-8 offer that the CP932 rows raise.
    w.messages().answer(MsgAnswer::OK);
    w.run("mniSave");

    if (!toUtf8) {
        // In the UTF-8 document the pasted characters are written as plain UTF-8 after the
        // untouched original.
        QCOMPARE(readBytes(file), original + pasted.toUtf8());
        return;
    }
    // CP932 cannot hold U+F741: saved as UTF-8, the kept bytes as they were.
    QCOMPARE(w.messages().boxes.back().text.count(QStringLiteral("U+F741")), 1);
    // Expected bytes: a UTF-8 BOM, then the fixture's text in UTF-8 with its unreadable bytes
    // written back raw in place, then the pasted character.
    QByteArray expected = "\xEF\xBB\xBF<p>" + u"前"_qs.toUtf8() + "\r\n\x81 x" + u"後"_qs.toUtf8() +
                          "\r\n\x85@" + u"あ"_qs.toUtf8() + "\r\n\xFC" + pasted.toUtf8();
    QCOMPARE(readBytes(file), expected);
}

void TestDocumentCommands::offersUtf8ForUnencodableCharacters_data()
{
    QTest::addColumn<MsgAnswer>("answer");
    QTest::newRow("Cancel keeps the file") << MsgAnswer::Cancel;
    QTest::newRow("OK writes UTF-8") << MsgAnswer::OK;
}

void TestDocumentCommands::offersUtf8ForUnencodableCharacters()
{
    QFETCH(MsgAnswer, answer);

    const QString file = path("sjis.html");
    const QByteArray original = readBytes(fixturePath("cp932-crlf.html"));
    writeBytes(file, original);
    Window w;
    w.open(file);
    w.text().setCaret(8); // on line 2
    // An emoji outside the Basic Multilingual Plane and a snowman; the message below lists neither
    // as savable in Shift_JIS.
    w.text().replaceSelection(QStringLiteral("😀☃"));
    const QString edited = w.text().wholeText();
    w.messages().answer(answer);
    w.run("mniSave");

    QCOMPARE(w.messages().boxes.size(), 1u);
    const auto &box = w.messages().boxes[0];
    QCOMPARE(box.buttons, MsgButtons::OKCancel);
    QCOMPARE(box.icon, MsgIcon::Exclamation);
    // Each character is listed with its line and code point; the emoji counts as one character
    // although it takes two UTF-16 units.
    QCOMPARE(box.text, QStringLiteral("次の文字は Shift_JIS で保存できません。\n"
                                      "  2 行目: 「😀」 U+1F600\n  2 行目: 「☃」 U+2603\n\n"
                                      "［OK］を押すと、この文書を UTF-8 で保存します。\n"
                                      "［キャンセル］を押すと、保存をやめます。"));
    // Cancel leaves the file's bytes, the modified flag and the CP932 format as they were.
    if (answer == MsgAnswer::Cancel) {
        QCOMPARE(readBytes(file), original);
        QVERIFY(w.module().bModified);
        QCOMPARE(w.form->documents->format().encoding, TextEncoding::Cp932);
        return;
    }
    // OK writes a BOM and the edited text as UTF-8, and the document's format switches to UTF-8 to
    // match.
    QCOMPARE(readBytes(file), "\xEF\xBB\xBF" + edited.toUtf8());
    QVERIFY(!w.module().bModified);
    QCOMPARE(w.form->documents->format(), (DocumentFormat{TextEncoding::Utf8, true}));
    // A fresh window reads the UTF-8 file back to the same text.
    Window reopened;
    reopened.open(file);
    QCOMPARE(reopened.text().wholeText(), edited);
}

void TestDocumentCommands::readFailureChangesNothing()
{
    Window w;
    w.type(QStringLiteral("typed"));
    const QString before = w.text().wholeText();
    const QString missing = path("no-such-file.html");
    // The typed text makes the document modified, so Open prompts first; No lets it go on to the
    // read.
    w.messages().answer(MsgAnswer::No);
    w.open(missing);

    // Two boxes: the prompt, then the read failure naming the missing path.
    QCOMPARE(w.messages().boxes.size(), 2u);
    QCOMPARE(w.messages().boxes[1].text,
             QStringLiteral("ファイル「%1」を読み込めませんでした。\n"
                            "ファイルまたはフォルダーが見つかりません。")
                 .arg(missing));
    QCOMPARE(w.messages().boxes[1].icon, MsgIcon::Critical);
    QCOMPARE(w.text().wholeText(), before);
    QCOMPARE(w.form->windowTitle(), kUntitled);
    QCOMPARE(w.module().sFileName, QString());
    QVERIFY(w.module().bModified);
}

// Cancel in the progress of an open leaves the document, its name and its
// state as they were, and says nothing.
void TestDocumentCommands::cancelledOpenChangesNothing()
{
    Window w;
    w.type(QStringLiteral("typed"));
    const QString before = w.text().wholeText();
    const QString file = path(QStringLiteral("other.html"));
    writeBytes(file, "<p>other</p>");
    w.messages().answer(MsgAnswer::No);
    // The scripted progress cancels the next operation it runs, here the read.
    w.platform.progress->cancelNext = true;
    w.open(file);

    QCOMPARE(w.platform.progress->labels, QStringList{QStringLiteral("ファイルを開いています...")});
    // Only the prompt is shown; a cancelled open reports nothing.
    QCOMPARE(w.messages().boxes.size(), 1u);
    QCOMPARE(w.text().wholeText(), before);
    QCOMPARE(w.form->windowTitle(), kUntitled);
    QCOMPARE(w.module().sFileName, QString());
    QVERIFY(w.module().bModified);
}

// A CP932 file decoded and loaded in many pieces opens whole: the text as
// decoded at once, positions counted across the pieces, and coloured.
void TestDocumentCommands::opensAFileOfManyPiecesColoured()
{
    Window w;
    const QString line = QStringLiteral("<p class=\"a\">日本語ｶﾀｶﾅ abc</p>\r\n");
    const int lines = 200'000;
    const QByteArray bytes = cp932(line.repeated(lines));
    // 2 << 20 is 2 MiB, so the file is larger than 6 MiB and is read in many pieces.
    QVERIFY(bytes.size() > 3 * (2 << 20));
    const QString file = path(QStringLiteral("pieces.html"));
    writeBytes(file, bytes);
    w.open(file);

    TextBox &box = w.text();
    // The text after loading in pieces must equal a single decode of all the bytes.
    QVERIFY(box.wholeUtf8() == decodeDocument(bytes).text);
    // Every character here is in the Basic Multilingual Plane, so the length is the line's QString
    // size times the line count.
    QCOMPARE(box.textLength(), int(line.size()) * lines);
    // Every line has the same UTF-8 length, so this is the byte offset where the last line starts.
    // Example: with 40 bytes and 30 characters per line, offset 40·199999 must map to position
    // 30·199999.
    const int lastLine = int(box.wholeUtf8().size() / lines) * (lines - 1);
    QCOMPARE(box.position(lastLine), int(line.size()) * (lines - 1));
    QVERIFY(w.form->viewOptions->colouring->isColouring());
    // Styles the first ten bytes now, so the style of byte 1, a letter of the tag name, can be
    // read.
    box.SendScintilla(TextBox::SCI_COLOURISE, 0L, 10L);
    QVERIFY(box.SendScintilla(TextBox::SCI_GETSTYLEAT, 1L) != 0); // the tag's name
}

void TestDocumentCommands::openAndSaveRunAwayFromTheWindow()
{
    Window w;
    const QString file = path(QStringLiteral("page.html"));
    writeBytes(file, "<p>page</p>");
    w.open(file);
    w.type(QStringLiteral("x"));
    // Save cannot be cancelled: the file is written all the same.
    w.platform.progress->cancelNext = true;
    w.run("mniSave");
    QCOMPARE(readBytes(file), QByteArray("<p>page</p>x"));
    QVERIFY(!w.module().bModified);
    // The open shows one progress label and the save another; the save runs to its end despite
    // cancelNext.
    QCOMPARE(w.platform.progress->labels,
             (QStringList{QStringLiteral("ファイルを開いています..."),
                          QStringLiteral("ファイルを保存しています...")}));
    QVERIFY(!w.platform.progress->running);
}

// A folder that takes no new file: a writable file in it is rewritten in
// place; a read-only one is left as it was.
void TestDocumentCommands::readOnlyFolder_data()
{
    QTest::addColumn<bool>("fileWritable");
    QTest::newRow("writable file: saved in place") << true;
    QTest::newRow("read-only file: not saved") << false;
}

void TestDocumentCommands::readOnlyFolder()
{
    QFETCH(bool, fileWritable);

    // Without this, root could still create files in the locked folder and the probe would skip
    // the test.
    giveUpFileAccessOverride();
    const QString folder = path("locked");
    QVERIFY(QDir().mkpath(folder));
    const QString file = folder + "/page.html";
    writeBytes(file, "<p>old</p>");
    if (!fileWritable)
        QVERIFY(QFile::setPermissions(file, QFile::ReadOwner));
    Window w;
    // Opened while the folder is still writable, then locked to read and search only, so no new
    // entry can be made in it.
    w.form->openFile(file);
    QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    // Restores write access and removes the file on any exit, including QSKIP and failed checks,
    // so later tests and the temporary folder clean-up can delete it.
    const auto unlock = qScopeGuard([&] {
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
        QFile::remove(file);
    });
    // If a new file can still be created, permissions are not enforced here and the test cannot
    // prove anything.
    if (QFile probe(folder + "/probe"); probe.open(QIODevice::WriteOnly))
        QSKIP("this process may write into read-only folders");

    w.type(QStringLiteral("<p>new</p>"));
    w.run("mniSave");
    // No temporary or backup file is left beside page.html.
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{"page.html"});
    if (fileWritable) {
        // A writable file in a locked folder is rewritten in place.
        QCOMPARE(readBytes(file), QByteArray("<p>old</p><p>new</p>"));
        QVERIFY(!w.module().bModified);
        QVERIFY(w.messages().boxes.empty());
        return;
    }
    // A read-only file keeps its bytes, the document stays modified and one message says why.
    QCOMPARE(readBytes(file), QByteArray("<p>old</p>"));
    QVERIFY(w.module().bModified);
    QCOMPARE(w.messages().boxes.size(), 1u);
    QCOMPARE(w.messages().boxes[0].text,
             QStringLiteral("ファイル「%1」に保存できませんでした。\nアクセスが拒否されました。\n\n"
                            "ファイルは書き換えていません。文書は保存されていません。")
                 .arg(file));
}

// Every name of a file with hard links sees the saved content.
void TestDocumentCommands::savesEveryHardLink()
{
    const QString file = path("linked.html");
    const QString other = path("other-name.html");
    writeBytes(file, "<p>old</p>");
    // A second name for the same file; a save that swapped in a new file would leave this name
    // holding the old bytes.
    QVERIFY(::link(QFile::encodeName(file).constData(), QFile::encodeName(other).constData()) == 0);
    Window w;
    w.form->openFile(file);
    w.type(QStringLiteral("<p>新</p>"));
    w.run("mniSave");
    const QByteArray saved = cp932(QStringLiteral("<p>old</p><p>新</p>"));
    QCOMPARE(readBytes(file), saved);
    QCOMPARE(readBytes(other), saved);
    struct stat first, second;
    QVERIFY(::stat(QFile::encodeName(file).constData(), &first) == 0);
    QVERIFY(::stat(QFile::encodeName(other).constData(), &second) == 0);
    // Same inode after saving, so the file was rewritten in place.
    QCOMPARE(first.st_ino, second.st_ino);
    QVERIFY(!w.module().bModified);
}

// A size limit on files stands in for a full disk: the write stops part
// way, and the signal the limit raises does not end the program. A file
// with two names is rewritten in place: the room is taken before it
// changes.
void TestDocumentCommands::fileSizeLimitLeavesTheOldFile_data()
{
    QTest::addColumn<bool>("hardLinked");
    QTest::newRow("atomic save") << false;
    QTest::newRow("in-place save") << true;
}

void TestDocumentCommands::fileSizeLimitLeavesTheOldFile()
{
    QFETCH(bool, hardLinked);

    const QString file = path("big.html");
    const QByteArray old(1000, 'o');
    writeBytes(file, old);
    if (hardLinked)
        QVERIFY(::link(QFile::encodeName(file).constData(),
                       QFile::encodeName(path("big-link.html")).constData()) == 0);
    Window w;
    w.form->openFile(file);
    // 200 KiB of text, well above the 64 KiB limit set below.
    w.type(QString(200 * 1024, u'n'));

    rlimit saved;
    // The limit is saved and put back right after Save, so later writes in this test are not cut
    // short.
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit limited = saved;
    limited.rlim_cur = 64 * 1024;
    // Writing past the soft limit fails with EFBIG and raises SIGXFSZ, whose default action ends
    // the process.
    setrlimit(RLIMIT_FSIZE, &limited);
    w.run("mniSave");
    setrlimit(RLIMIT_FSIZE, &saved);

    // The old 1000 bytes survive the failed save.
    QCOMPARE(readBytes(file), old);
    // No partial temporary file is left; the hard-linked row also has its second name.
    QCOMPARE(QDir(dir_.path()).entryList(QDir::Files).size(), hardLinked ? 2 : 1);
    QVERIFY(w.module().bModified);
    QCOMPARE(w.messages().boxes.size(), 1u);
    QVERIFY(w.messages().boxes[0].text.contains(QStringLiteral("ファイルが大きすぎます。")));
    QVERIFY(w.messages().boxes[0].text.contains(QStringLiteral("ファイルは書き換えていません。")));
}

// Open refuses what is not a regular file, or does not fit in memory,
// before reading a byte; the document stays as it was.
void TestDocumentCommands::refusesOddFiles_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");

    QTest::newRow("named pipe") << "fifo"
                                << "名前付きパイプです。通常のファイルではないので開けません。";
    QTest::newRow("folder") << "folder"
                            << "フォルダーです。";
    QTest::newRow("device") << "device"
                            << "デバイスです。通常のファイルではないので開けません。";
    QTest::newRow("socket") << "socket"
                            << "ソケットです。通常のファイルではないので開けません。";
    QTest::newRow("unreadable") << "unreadable"
                                << "アクセスが拒否されました。";
    QTest::newRow("too large")
        << "large"
        << "ファイルが大きすぎます（1024 MB）。使えるメモリーに収まりません。";
}

void TestDocumentCommands::refusesOddFiles()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);

    QString file = path(kind + ".html");
    if (kind == "fifo") {
        // A named pipe at the path, with owner read and write.
        QVERIFY(::mkfifo(QFile::encodeName(file).constData(), 0600) == 0);
    } else if (kind == "folder") {
        QVERIFY(QDir().mkdir(file));
    } else if (kind == "device") {
        // A device node that exists on any Linux system.
        file = QStringLiteral("/dev/zero");
    } else if (kind == "socket") {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // qstrncpy truncates to the size of sun_path and always ends with a NUL.
        qstrncpy(address.sun_path, QFile::encodeName(file).constData(), sizeof address.sun_path);
        // Binding creates the socket file at the path; it stays after the descriptor is closed.
        QVERIFY(::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0);
        ::close(fd);
    } else if (kind == "unreadable") {
        giveUpFileAccessOverride();
        writeBytes(file, "<p>secret</p>");
        // Write-only permission; with the override given up, opening it for reading must fail.
        QVERIFY(QFile::setPermissions(file, QFile::WriteOwner));
        if (QFile probe(file); probe.open(QIODevice::ReadOnly))
            QSKIP("this process may read unreadable files");
    } else {
        QFile large(file);
        // 1 << 30 bytes; the message reports this as 1024 MB, that is 2^30 / 2^20.
        QVERIFY(large.open(QIODevice::WriteOnly) && large.resize(qint64(1) << 30));
    }
    // Only the folder needs removing here; the other kinds either live outside the temporary
    // folder or are left for it to remove.
    const auto cleanUp = qScopeGuard([&] {
        if (kind == "folder")
            QDir().rmdir(file);
    });

    Window w;
    w.type(QStringLiteral("typed"));
    const QString before = w.text().wholeText();
    w.messages().answer(MsgAnswer::No);
    w.open(file);
    // Two boxes: the prompt answered No, then the refusal with its reason.
    QCOMPARE(w.messages().boxes.size(), 2u);
    QCOMPARE(w.messages().boxes[1].text,
             QStringLiteral("ファイル「%1」を読み込めませんでした。\n%2").arg(file, reason));
    QCOMPARE(w.text().wholeText(), before);
    QCOMPARE(w.form->windowTitle(), kUntitled);
}

// Each paste reads its file alone, with the same detection as Open, and
// inserts it at the caret.
void TestDocumentCommands::pastesFilesOneAfterTheOther()
{
    Window w;
    w.form->openFile(fixturePath("ends-with-break.html"));
    w.text().setSelection(3, 4); // 最後の行
    // Two answers queued in order; each paste consumes one.
    w.dialog().answerPath(fixturePath("utf16le-bom.html"));
    w.dialog().answerPath(fixturePath("eucjp-meta.html"));
    w.run("mniFail");
    w.run("mniFail");

    const QString first = QStringLiteral("<html>\r\n<body>ユーティーエフ１６　😀 ①</body>\r\n"
                                         "</html>\r\n");
    const QString second = QStringLiteral(
        "<html><head>\n<meta http-equiv=\"Content-Type\" content=\"text/html; charset=EUC-JP\">\n"
        "<title>日本語</title></head>\n<body>イーユーシー　ｶﾅ 漢字</body></html>\n");
    // The selected character is replaced by both files, the UTF-16 file first and then the EUC-JP
    // file.
    QCOMPARE(w.text().wholeText(), "<p>" + first + second + "</p>\r\n");
    // The caret ends after both inserts: 3 plus the lengths of the two pasted texts.
    QCOMPARE(w.text().caret(), 3 + first.size() + second.size());
    QCOMPARE(w.dialog().shows[0].DialogTitle, QStringLiteral("ファイルから貼り付け"));
    QCOMPARE(w.dialog().shows[0].Filter,
             QStringLiteral("テキストファイル(*.txt)|*.txt|HTMLファイル(*.html)|*.htm;*.html|"));
    QVERIFY(w.dialog().shows[0].CancelError);
    QVERIFY(w.module().bModified);
    QCOMPARE(w.module().sFileName, fixturePath("ends-with-break.html"));
    // Pasting files in other encodings leaves the document's own CP932 format unchanged.
    QCOMPARE(w.form->documents->format().encoding, TextEncoding::Cp932);
}

void TestDocumentCommands::blankPageWithoutPrompt()
{
    Window w;
    w.form->openFile(fixturePath("cp932-lf.html"));
    // The opened document is unmodified, so Blank page runs without a prompt and then leaves the
    // document modified.
    w.run("mniHakusi");
    QVERIFY(w.messages().boxes.empty());
    QCOMPARE(w.text().wholeText(), QString());
    QVERIFY(w.module().bModified);
    QCOMPARE(w.module().sFileName, fixturePath("cp932-lf.html"));

    w.messages().answer(MsgAnswer::Cancel);
    // New then prompts because of that flag; Cancel ends it.
    w.run("mniNew");
    QCOMPARE(w.messages().boxes.size(), 1u);
}

void TestDocumentCommands::printsEveryLineWithPageNumbers()
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    Window w;
    // CRLF, LF and CR line ends are mixed so that each one is shown to break a printed line.
    QString document = QStringLiteral("最初の行\r\n\r\n");
    document += QString(300, u'W') + QStringLiteral("\n");
    for (int i = 1; i <= 150; ++i)
        document += QStringLiteral("行%1\r").arg(i);
    document += QStringLiteral("最後");
    w.text().setWholeText(document);
    // Accepts the print dialog; the scripted printer writes a PDF at pdfPath.
    w.dialog().answerAccept();
    w.run("mniPrint");

    QCOMPARE(w.dialog().shows.at(0).kind, ScriptedCommonDialog::Kind::Printer);
    QProcess pdftotext;
    // The -layout option keeps each printed line on one text line, and - sends the text to
    // standard output.
    pdftotext.start(
        QStringLiteral("pdftotext"),
        {QStringLiteral("-layout"), w.platform.printer->pdfPath(), QStringLiteral("-")});
    QVERIFY(pdftotext.waitForFinished());
    // Compatibility forms: the PDF text maps some kanji to radicals.
    const QString printed = QString::fromUtf8(pdftotext.readAllStandardOutput())
                                .normalized(QString::NormalizationForm_KC);
    QStringList lines;
    for (const QString &line : printed.split(u'\n'))
        lines << line.trimmed();
    QCOMPARE(lines.first(), QStringLiteral("最初の行"));
    QCOMPARE(lines.at(1), QString());
    // The long line goes on over the next printed lines.
    QVERIFY(lines.at(2).startsWith(QStringLiteral("WWWW")) && lines.at(2).size() < 300);
    QCOMPARE(printed.count(u'W'), 300);
    for (int i = 1; i <= 150; ++i)
        QVERIFY2(lines.contains(QStringLiteral("行%1").arg(i)), qPrintable(QString::number(i)));
    QVERIFY(lines.contains(QStringLiteral("最後")));
    // pdftotext ends each page with a form feed; the last page only counts extra when the output
    // does not end with one.
    const int pages = int(printed.count(u'\f')) + (printed.endsWith(u'\f') ? 0 : 1);
    QVERIFY(pages >= 2);
    for (int page = 1; page <= pages; ++page)
        QVERIFY(lines.contains(QStringLiteral("- %1 -").arg(page)));
}

void TestDocumentCommands::cancelledPrintDialogPrintsNothing()
{
    Window w;
    w.dialog().answerCancel();
    w.run("mniPrint");
    // The print dialog must be shown with CancelError set, and a cancelled one leaves no PDF.
    QVERIFY(w.dialog().shows.at(0).CancelError);
    QVERIFY(!QFile::exists(w.platform.printer->pdfPath()));
}

QTEST_MAIN(TestDocumentCommands)
#include "tst_documentcommands.moc"
