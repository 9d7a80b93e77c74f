// Unsaved documents kept against a crash, and offered back at the next start.
#include "app/CrashRecovery.h"
#include "app/DocumentRecovery.h"
#include "app/Form1.h"
#include "app/TerminationSignals.h"
#include "app/DocumentCommands.h"
#include "document/RecoveryFile.h"
#include "editor/TextBox.h"
#include "platform/scripted/ScriptedServices.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace
{

// The child types this at the start of the document, and the tests look for it at the head of the
// recovery file and of the restored text.
const QString kTyped = QStringLiteral("復元される文字");

QString fixture(const char *name)
{
    return QStringLiteral(KELVARA_FIXTURES "/") + QString::fromUtf8(name);
}

// The interval is stored as text under Recovery/Interval. runChild writes it before it builds the
// window that uses these settings.
void setInterval(ScriptedServices &twins, int seconds)
{
    twins.settings->SaveSetting(settingsAppName(), "Recovery", "Interval",
                                QString::number(seconds));
}

// The program as a child process: opens `file`, types kTyped at its start,
// says "ready" and runs until it is killed.
int runChild(const QString &folder, const QString &file, int intervalSeconds)
{
    // Made before the window, it lets a SIGTERM end the run with a normal exit after the document
    // is written, as terminationSignalWritesTheDocumentFirst expects.
    TerminationSignals terminationSignals;
    ScriptedServices twins;
    twins.recoveryFolder = folder;
    setInterval(twins, intervalSeconds);
    Form1 form(twins.services());
    form.openFile(file);
    form.Text1->setCaret(0);
    form.Text1->replaceSelection(kTyped);
    // "ready" tells the parent that the text has been typed. endl flushes it so that
    // waitForReadyRead in the parent sees it.
    QTextStream(stdout) << "ready" << Qt::endl;
    return QApplication::exec();
}

QStringList recoveryFiles(const QString &folder)
{
    return QDir(folder).entryList({"*.recovery"}, QDir::Files);
}

// Gives nullopt when the file cannot be opened or its bytes do not parse as a recovery file.
std::optional<UnsavedDocument> readRecovery(const QString &file)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return std::nullopt;
    return parseRecoveryBytes(in.readAll());
}

} // namespace

class TestRecovery : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init();
    void cleanup();

    void afterAKillTheNextStartRestoresTextAndEncoding();
    void terminationSignalWritesTheDocumentFirst();
    void savingClosingOrDiscardingRemovesTheFile();
    void untitledDocumentComesBackUntitled();
    void recoveryFileRoundTrip();

private:
    QProcess *startChild(const QString &file, int intervalSeconds);
    std::unique_ptr<Form1> startAgain();

    std::unique_ptr<QTemporaryDir> folder;
    ScriptedServices twins;
    QList<QProcess *> children;
};

// Each test gets a new temporary folder. Its recovery subfolder is shared by the children and the
// restarted windows through twins.recoveryFolder.
void TestRecovery::init()
{
    folder = std::make_unique<QTemporaryDir>();
    twins = ScriptedServices();
    twins.recoveryFolder = folder->filePath("recovery");
}

void TestRecovery::cleanup()
{
    // Every child still running is killed and reaped before the temporary folder is removed.
    for (QProcess *child : children) {
        child->kill();
        child->waitForFinished();
        delete child;
    }
    children.clear();
    folder.reset();
}

QProcess *TestRecovery::startChild(const QString &file, int intervalSeconds)
{
    auto *child = new QProcess;
    children << child;
    // The child is this same test binary run with --child, which main sends to runChild. The
    // arguments are the folder, the file and the interval in seconds.
    child->start(QCoreApplication::applicationFilePath(),
                 {"--child", twins.recoveryFolder, file, QString::number(intervalSeconds)});
    if (!child->waitForStarted())
        qFatal("the child did not start");
    return child;
}

// A new run of the program with the same recovery folder: its start-up
// window, after the offer.
std::unique_ptr<Form1> TestRecovery::startAgain()
{
    return std::make_unique<Form1>(twins.services());
}

void TestRecovery::afterAKillTheNextStartRestoresTextAndEncoding()
{
    const QString file = fixture("eucjp-meta.html");
    // A one-second interval lets the periodic save write the file while the child is still
    // running.
    QProcess *child = startChild(file, 1);
    QTRY_VERIFY_WITH_TIMEOUT(recoveryFiles(twins.recoveryFolder).size() == 1, 15000);
    const QString recovery =
        QDir(twins.recoveryFolder).filePath(recoveryFiles(twins.recoveryFolder).constFirst());
    // The file can appear before it holds the typed text, so its content is polled as well.
    QTRY_VERIFY_WITH_TIMEOUT(
        readRecovery(recovery) && readRecovery(recovery)->utf8.startsWith(kTyped.toUtf8()), 15000);
    // Never beside the user's file.
    QVERIFY(!QFileInfo(recovery).absolutePath().startsWith(QFileInfo(file).absolutePath()));

    // While the child runs, its document is its own.
    auto running = startAgain();
    // A window started while the child still runs gets 0 from the offer and shows no box.
    QCOMPARE(offerRecoveredDocuments(*running), 0);
    QVERIFY(twins.messageBox->boxes.empty());
    running.reset();

    child->kill(); // SIGKILL: no handler runs
    QVERIFY(child->waitForFinished());
    QCOMPARE(child->exitStatus(), QProcess::CrashExit);

    // Answering Yes restores the document into the new window with its path, encoding and modified
    // flag.
    twins.messageBox->answer(MsgAnswer::Yes);
    auto form = startAgain();
    QCOMPARE(offerRecoveredDocuments(*form), 1);

    QCOMPARE(twins.messageBox->boxes.size(), size_t(1));
    QVERIFY(twins.messageBox->boxes[0].text.contains(file));
    QCOMPARE(twins.messageBox->boxes[0].buttons, MsgButtons::YesNo);
    QVERIFY(form->Text1->wholeText().startsWith(kTyped + "<html><head>"));
    QVERIFY(form->Text1->wholeText().contains(QStringLiteral("イーユーシー")));
    QCOMPARE(form->documents->format().encoding, TextEncoding::EucJp);
    QCOMPARE(form->windowTitle(), "Kelvara - [" + file + "]");
    QCOMPARE(form->module1().sFileName, file);
    QVERIFY(form->module1().bModified);
    // The restored window keeps the file until it is done with it.
    QCOMPARE(form->recovery->file(), recovery);
    // Answering No at the close prompt discards the changes, and the recovery file is removed with
    // the window.
    twins.messageBox->answer(MsgAnswer::No);
    QVERIFY(form->close());
    QVERIFY(recoveryFiles(twins.recoveryFolder).isEmpty());
}

void TestRecovery::terminationSignalWritesTheDocumentFirst()
{
    // An interval of an hour keeps the periodic save from running, so the only write is the one
    // the SIGTERM causes.
    QProcess *child = startChild(fixture("utf8.html"), 3600);
    QVERIFY(child->waitForReadyRead(15000));
    QCOMPARE(child->readLine().trimmed(), QByteArray("ready"));
    QVERIFY(recoveryFiles(twins.recoveryFolder).isEmpty()); // no autosave yet

    child->terminate(); // SIGTERM
    QVERIFY(child->waitForFinished(15000));
    // A normal exit shows the signal was handled, unlike the SIGKILL of the first test.
    QCOMPARE(child->exitStatus(), QProcess::NormalExit);

    const QStringList files = recoveryFiles(twins.recoveryFolder);
    QCOMPARE(files.size(), 1);
    const auto document = readRecovery(QDir(twins.recoveryFolder).filePath(files[0]));
    QVERIFY(document);
    QVERIFY(document->utf8.startsWith((kTyped + "<html>").toUtf8()));
    QCOMPARE(document->path, fixture("utf8.html"));
    QCOMPARE(document->format.encoding, TextEncoding::Utf8);
}

void TestRecovery::savingClosingOrDiscardingRemovesTheFile()
{
    auto form = startAgain();
    form->Text1->replaceSelection("x");
    form->recovery->writeNow();
    QCOMPARE(recoveryFiles(twins.recoveryFolder).size(), 1);

    // Saved: gone at once.
    twins.commonDialog->answerPath(folder->filePath("saved.html"));
    form->action("mniNameSave")->trigger();
    QVERIFY(recoveryFiles(twins.recoveryFolder).isEmpty());
    // Nothing has changed since the save, so writing now must not bring the file back.
    form->recovery->writeNow(); // unchanged since: nothing to keep
    QVERIFY(recoveryFiles(twins.recoveryFolder).isEmpty());

    // Left unsaved and then destroyed without closing, as when the
    // program is told to end: kept, and offered; discarding removes it.
    form->Text1->replaceSelection("y");
    form->recovery->writeNow();
    form.reset();
    QCOMPARE(recoveryFiles(twins.recoveryFolder).size(), 1);
    twins.messageBox->answer(MsgAnswer::No);
    form = startAgain();
    // Answering No restores nothing and deletes the file, and the window keeps the text of a new
    // document, strHead.
    QCOMPARE(offerRecoveredDocuments(*form), 0);
    QVERIFY(recoveryFiles(twins.recoveryFolder).isEmpty());
    QCOMPARE(form->Text1->wholeText(), form->strHead);

    // Closed cleanly: removed.
    form->Text1->replaceSelection("z");
    form->recovery->writeNow();
    QCOMPARE(recoveryFiles(twins.recoveryFolder).size(), 1);
    twins.messageBox->answer(MsgAnswer::No);
    QVERIFY(form->close());
    QVERIFY(recoveryFiles(twins.recoveryFolder).isEmpty());
}

void TestRecovery::untitledDocumentComesBackUntitled()
{
    auto form = startAgain();
    form->Text1->setCaret(0);
    form->Text1->replaceSelection(kTyped);
    const QString text = form->Text1->wholeText();
    form->recovery->writeNow();
    form.reset();

    twins.messageBox->answer(MsgAnswer::Yes);
    form = startAgain();
    QCOMPARE(offerRecoveredDocuments(*form), 1);
    QCOMPARE(form->Text1->wholeText(), text);
    QCOMPARE(form->windowTitle(), QStringLiteral("Kelvara - [無題]"));
    // An untitled document comes back with the default DocumentFormat, not with the format of some
    // other file.
    QCOMPARE(form->documents->format(), DocumentFormat{});
    QVERIFY(form->module1().bModified);
}

void TestRecovery::recoveryFileRoundTrip()
{
    // Each field of the format is set away from its default. The text also carries a NUL byte, a
    // CR LF and a multibyte character, and the path has a non-ASCII letter and a space, so each
    // part must survive the round trip.
    DocumentFormat format{TextEncoding::Utf16BE, true, true};
    format.escapeBase = 0xF700;
    format.kanjiDesignation = '@';
    format.oneByteDesignation = 'J';
    format.escapeSequencesKept = true;
    const QByteArray text("a\0b\r\n\xe3\x81\x82", 8);
    const QByteArray bytes = recoveryBytes(text, QStringLiteral("/tmp/ä b.html"), format);
    const auto back = parseRecoveryBytes(bytes);
    QVERIFY(back);
    QCOMPARE(back->utf8, text);
    QCOMPARE(back->path, QStringLiteral("/tmp/ä b.html"));
    QCOMPARE(back->format, format);
    // A cut-off file is no recovery file.
    QVERIFY(!parseRecoveryBytes(bytes.left(bytes.size() - 1)));
    // Plain HTML with no recovery layout is refused too.
    QVERIFY(!parseRecoveryBytes(QByteArray("<html>")));
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Only a run with exactly four arguments after the program name, --child being the first, acts
    // as a child; any other run executes the tests.
    if (argc == 5 && qstrcmp(argv[1], "--child") == 0)
        return runChild(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                        QString::fromLocal8Bit(argv[4]).toInt());
    TestRecovery test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_recovery.moc"
