/*
 * Checks the layer between the editor and the Qt toolkit: how filter strings become Qt name
 * filters and default extensions, how the scripted dialog, message box and process starter record
 * each call and answer from a queue, how the Qt-backed dialogs and message boxes are built from
 * their properties without being shown, where settings land on disk, and how fonts, help and
 * progress behave. Each _data function fills a table that the slot of the same name runs once per
 * row through QFETCH. initTestCase puts QStandardPaths in test mode before any slot runs, and the
 * settings tests rely on that for where their file goes. The progress tests watch for a visible
 * QProgressDialog with a polling timer while the work under test runs the event loop.
 */
#include "platform/HelpWindow.h"
#include "platform/QtCommonDialog.h"
#include "platform/QtFontList.h"
#include "platform/QtMessageBox.h"
#include "platform/QtProcessStarter.h"
#include "platform/QtProgressService.h"
#include "platform/QtSettingsStore.h"
#include "platform/scripted/ScriptedServices.h"

#include <QAbstractButton>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

class TestPlatform : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void qtNameFilters_data();
    void qtNameFilters();
    void defaultExtension_data();
    void defaultExtension();

    void cancelAsError_data();
    void cancelAsError();
    void settingsKeptBetweenUses();
    void printDialogCancel();
    void helpGoesToViewer();
    void qtFileDialogBuiltFromSettings();
    void qtFileDialogKeepsTheLastTitle();

    void messageBoxBuilt_data();
    void messageBoxBuilt();
    void scriptedMessageBoxDefaults();

    void settingsFilePlaceAndKeys();
    void settingsRoundTrip_data();
    void settingsRoundTrip();

    void processStartedWithoutShell();
    void processStartFailures();
    void helpViewerRefusesMissingFile();

    void fontFamiliesWithoutFoundries();

    void progressQuickWorkShowsNoDialog();
    void progressDialogForLongWork_data();
    void progressDialogForLongWork();
};

void TestPlatform::initTestCase()
{
    // Test mode sends writable locations such as GenericConfigLocation to a folder of their own,
    // so the INI file that settingsFilePlaceAndKeys removes and rewrites is never the user's real
    // one.
    QStandardPaths::setTestModeEnabled(true);
}

void TestPlatform::qtNameFilters_data()
{
    // A filter string alternates captions and patterns separated by bars; each pair becomes
    // "caption (patterns)" with the semicolons between patterns turned into blanks, so
    // "HTML(*.html)|*.html;*.htm" gives "HTML(*.html) (*.html *.htm)".
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("html") << "HTML(*.html)|*.html;*.htm"
                          << QStringList{"HTML(*.html) (*.html *.htm)"};
    QTest::newRow("two pairs, closing bar")
        << "テキストファイル(*.txt)|*.txt|HTMLファイル(*.html)|*.htm;*.html|"
        << QStringList{"テキストファイル(*.txt) (*.txt)", "HTMLファイル(*.html) (*.htm *.html)"};
    // A pair whose pattern is *.* becomes *, matching every name.
    QTest::newRow("all files means every name")
        << "EXEファイル(*.exe)|*.exe|すべてのファイル(*.*)|*.*"
        << QStringList{"EXEファイル(*.exe) (*.exe)", "すべてのファイル(*.*) (*)"};
    // The edge rows: an empty string gives no filters, a lone bar gives "*", a caption with no
    // patterns gets "(*)", blanks around parts are trimmed and empty patterns dropped, and a row
    // without a caption keeps its patterns alone.
    QTest::newRow("empty") << "" << QStringList{};
    QTest::newRow("only a bar") << "|" << QStringList{"*"};
    QTest::newRow("description without patterns") << "HTML" << QStringList{"HTML (*)"};
    QTest::newRow("blanks and empty patterns")
        << "CSS | *.css ; ;*.CSS |" << QStringList{"CSS (*.css *.CSS)"};
    QTest::newRow("no description") << "|*.gif|" << QStringList{"*.gif"};
}

void TestPlatform::qtNameFilters()
{
    QFETCH(QString, filter);
    QFETCH(QStringList, expected);
    // qtNameFilters is static, so it is checked without building any dialog.
    QCOMPARE(CommonDialog::qtNameFilters(filter), expected);
}

void TestPlatform::cancelAsError_data()
{
    // Every pairing of CancelError with open or save: a cancel makes the show return the opposite
    // of CancelError and leaves FileName as it was.
    QTest::addColumn<bool>("cancelError");
    QTest::addColumn<bool>("save");
    QTest::newRow("open, cancel is an error") << true << false;
    QTest::newRow("open, cancel is no error") << false << false;
    QTest::newRow("save, cancel is an error") << true << true;
    QTest::newRow("save, cancel is no error") << false << true;
}

void TestPlatform::cancelAsError()
{
    QFETCH(bool, cancelError);
    QFETCH(bool, save);
    ScriptedCommonDialog dialog;
    dialog.FileName = "/old/name.html";
    dialog.CancelError = cancelError;
    // Queues one cancel, which the next show consumes.
    dialog.answerCancel();

    const bool ok = save ? dialog.ShowSave() : dialog.ShowOpen();

    QCOMPARE(ok, !cancelError);
    QCOMPARE(dialog.FileName, QString("/old/name.html"));
    // Exactly one show is recorded, of the kind asked for, whether or not the cancel counts as an
    // error.
    QCOMPARE(dialog.shows.size(), size_t(1));
    QCOMPARE(dialog.shows[0].kind,
             save ? ScriptedCommonDialog::Kind::Save : ScriptedCommonDialog::Kind::Open);
}

void TestPlatform::settingsKeptBetweenUses()
{
    // The dialog's properties persist between shows, as they do when one dialog object serves
    // several commands.
    ScriptedCommonDialog dialog;
    dialog.CancelError = true;
    dialog.DialogTitle = "ファイルを開く";
    dialog.Filter = "HTML(*.html)|*.html;*.htm";
    dialog.InitDir = "/docs";
    dialog.answerPath("/docs/a.html");
    QVERIFY(dialog.ShowOpen());
    QCOMPARE(dialog.FileName, QString("/docs/a.html"));

    // The next command sets only its filter: everything else stays.
    dialog.Filter = "CSSﾌｧｲﾙ(*.css)|*.css|";
    dialog.answerPath("/docs/b.css");
    QVERIFY(dialog.ShowSave());

    // Each entry of shows records the properties as they stood when that show began, so the second
    // one holds the settings carried over from the first.
    const ScriptedCommonDialog::Show &second = dialog.shows.at(1);
    QCOMPARE(second.kind, ScriptedCommonDialog::Kind::Save);
    QCOMPARE(second.DialogTitle, QString("ファイルを開く"));
    QCOMPARE(second.Filter, QString("CSSﾌｧｲﾙ(*.css)|*.css|"));
    QCOMPARE(second.InitDir, QString("/docs"));
    // FileName at the second show is the path the first answer chose.
    QCOMPARE(second.FileName, QString("/docs/a.html"));
    QVERIFY(second.CancelError);
    QCOMPARE(dialog.FileName, QString("/docs/b.css"));
}

void TestPlatform::printDialogCancel()
{
    ScriptedServices twins;
    ScriptedCommonDialog &dialog = *twins.commonDialog;
    QPrinter &printer = twins.printer->printer();

    // Answers are used in the order queued, accept then cancel; once the queue is empty a show
    // behaves as cancelled.
    dialog.CancelError = true;
    dialog.answerAccept();
    dialog.answerCancel();
    QVERIFY(dialog.ShowPrinter(printer));
    QVERIFY(!dialog.ShowPrinter(printer));
    dialog.CancelError = false;
    QVERIFY(dialog.ShowPrinter(printer)); // empty queue: cancel, but no error
    // All three calls are recorded, the last as a Printer show, and the printer handed out by the
    // scripted services reports PDF output afterwards.
    QCOMPARE(dialog.shows.size(), size_t(3));
    QCOMPARE(dialog.shows[2].kind, ScriptedCommonDialog::Kind::Printer);
    QCOMPARE(printer.outputFormat(), QPrinter::PdfFormat);
}

void TestPlatform::helpGoesToViewer()
{
    ScriptedServices twins;
    // services() gives the scripted parts through the abstract service types, so ShowHelp is
    // called through the CommonDialog base rather than the scripted type.
    CommonDialog &dialog = *twins.services().commonDialog;
    dialog.HelpFile = "/opt/kelvara/Kelvara-Help.html";
    dialog.HelpCommand = 3;
    // ShowHelp passes HelpFile alone to the help viewer and is also recorded as a Help show.
    dialog.ShowHelp();
    QCOMPARE(twins.help->shown, QStringList{"/opt/kelvara/Kelvara-Help.html"});
    QCOMPARE(twins.commonDialog->shows.at(0).kind, ScriptedCommonDialog::Kind::Help);

    auto viewer = std::make_shared<RecordingHelpViewer>();
    // QtCommonDialog takes the viewer as a shared pointer and forwards HelpFile to it the same
    // way.
    QtCommonDialog qt(viewer);
    qt.HelpFile = "/x/help.html";
    qt.ShowHelp();
    QCOMPARE(viewer->shown, QStringList{"/x/help.html"});
}

void TestPlatform::defaultExtension_data()
{
    // filterIndex counts from 1 over the caption and pattern pairs of the filter used below: 1 is
    // HTML, 2 is all files, 3 names no pair.
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("filterIndex");
    QTest::addColumn<QString>("expected");
    // The extension is added only when the file name has none and the chosen pair lists *.html:
    // "/d.x/page" gains ".html" because its dot is in the folder, while "/d/page.txt" keeps its
    // own extension even under the HTML filter.
    QTest::newRow("no extension, HTML filter") << "/d/page" << 1 << "/d/page.html";
    QTest::newRow("own extension kept") << "/d/page.htm" << 1 << "/d/page.htm";
    QTest::newRow("other extension kept") << "/d/page.txt" << 1 << "/d/page.txt";
    QTest::newRow("dot in the folder") << "/d.x/page" << 1 << "/d.x/page.html";
    QTest::newRow("filter without html") << "/d/page" << 2 << "/d/page";
    QTest::newRow("no such filter") << "/d/page" << 3 << "/d/page";
}

void TestPlatform::defaultExtension()
{
    QFETCH(QString, path);
    QFETCH(int, filterIndex);
    QFETCH(QString, expected);
    const QString filter = "HTML(*.html)|*.html;*.htm|すべてのファイル(*.*)|*.*";
    QCOMPARE(CommonDialog::withDefaultExtension(path, "html", filter, filterIndex), expected);
    // With an empty default extension the path never changes, in every row.
    QCOMPARE(CommonDialog::withDefaultExtension(path, "", filter, filterIndex), path);
}

void TestPlatform::qtFileDialogBuiltFromSettings()
{
    QTemporaryDir dir;
    QtCommonDialog dialog(nullptr);
    dialog.DialogTitle = "通常使うブラウザ";
    dialog.Filter = "EXEファイル(*.exe)|*.exe|すべてのファイル(*.*)|*.*";
    dialog.InitDir = dir.path();
    dialog.FileName = "chosen.html";

    // buildFileDialog returns a QFileDialog set up but not shown, so its state can be read
    // directly.
    const auto open = dialog.buildFileDialog(QtCommonDialog::FileDialogKind::Open);
    QCOMPARE(open->windowTitle(), dialog.DialogTitle);
    // The dialog's filters are exactly what qtNameFilters makes of Filter, and FilterIndex 1
    // selects the first caption.
    QCOMPARE(open->nameFilters(), CommonDialog::qtNameFilters(dialog.Filter));
    // Shown by its caption alone (the patterns hidden).
    QCOMPARE(open->selectedNameFilter(), QString("EXEファイル(*.exe)"));
    QCOMPARE(open->directory().absolutePath(), QDir(dir.path()).absolutePath());
    QCOMPARE(open->acceptMode(), QFileDialog::AcceptOpen);
    // Open asks for an existing file; the save dialog below takes any name.
    QCOMPARE(open->fileMode(), QFileDialog::ExistingFile);

    // FilterIndex 2 selects the second caption; it is put back to 1 so the save dialog below
    // starts on the HTML filter, which its defaultSuffix check depends on.
    dialog.FilterIndex = 2;
    QCOMPARE(dialog.buildFileDialog(QtCommonDialog::FileDialogKind::Open)->selectedNameFilter(),
             QString("すべてのファイル(*.*)"));
    dialog.FilterIndex = 1;

    // Each filter's caption once, without its patterns repeated after it.
    QVERIFY(open->testOption(QFileDialog::HideNameFilterDetails));
    // Empty because DefaultExt has not been set yet.
    QCOMPARE(open->defaultSuffix(), QString());

    dialog.Filter = "HTML(*.html)|*.html;*.htm|すべてのファイル(*.*)|*.*";
    dialog.DefaultExt = "html";
    dialog.FileName = "/elsewhere/last.html";
    const auto save = dialog.buildFileDialog(QtCommonDialog::FileDialogKind::Save);
    QCOMPARE(save->acceptMode(), QFileDialog::AcceptSave);
    QCOMPARE(save->fileMode(), QFileDialog::AnyFile);
    // The start folder holds, offering the last name there.
    QCOMPARE(save->directory().absolutePath(), QDir(dir.path()).absolutePath());
    // The extension follows the chosen filter.
    QCOMPARE(save->defaultSuffix(), QString("html"));
    // Emitting filterSelected does what the user's choice of a filter would: the all-files pair
    // has no html pattern, so the suffix is cleared, and going back to HTML restores it.
    Q_EMIT save->filterSelected(save->nameFilters().at(1));
    QCOMPARE(save->defaultSuffix(), QString());
    Q_EMIT save->filterSelected(save->nameFilters().at(0));
    QCOMPARE(save->defaultSuffix(), QString("html"));
}

// A command that gives no title of its own shows the one the dialog was last
// given, or the toolkit's own title when none ever was.
void TestPlatform::qtFileDialogKeepsTheLastTitle()
{
    QtCommonDialog dialog(nullptr);
    dialog.Filter = "AVIﾌｧｲﾙ(*.avi)|*.avi|";
    // With no title ever given the dialog still has a nonempty window title, the toolkit's own.
    QVERIFY(!dialog.buildFileDialog(QtCommonDialog::FileDialogKind::Open)->windowTitle().isEmpty());

    dialog.DialogTitle = "ﾘﾝｸするﾌｧｲﾙの指定";
    // DialogTitle stays in the object, so a later build that only changes Filter still shows it.
    dialog.buildFileDialog(QtCommonDialog::FileDialogKind::Open);
    dialog.Filter = "Shockwaveﾌｧｲﾙ(*.dcr)|*.dcr;*.dir;*.dxr|";
    const auto next = dialog.buildFileDialog(QtCommonDialog::FileDialogKind::Open);
    QCOMPARE(next->windowTitle(), QString("ﾘﾝｸするﾌｧｲﾙの指定"));
    QCOMPARE(next->nameFilters(), QStringList{"Shockwaveﾌｧｲﾙ(*.dcr) (*.dcr *.dir *.dxr)"});
}

void TestPlatform::messageBoxBuilt_data()
{
    // Each row maps a MsgIcon and MsgButtons to the Qt icon and standard buttons build must
    // produce; Exclamation maps to Warning, None to NoIcon.
    QTest::addColumn<MsgIcon>("icon");
    QTest::addColumn<MsgButtons>("buttons");
    QTest::addColumn<QMessageBox::Icon>("qtIcon");
    QTest::addColumn<QMessageBox::StandardButtons>("qtButtons");

    QTest::newRow("exclamation, OK")
        << MsgIcon::Exclamation << MsgButtons::OK << QMessageBox::Warning
        << QMessageBox::StandardButtons(QMessageBox::Ok);
    QTest::newRow("question, yes/no/cancel")
        << MsgIcon::Question << MsgButtons::YesNoCancel << QMessageBox::Question
        << (QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    QTest::newRow("information, OK/cancel")
        << MsgIcon::Information << MsgButtons::OKCancel << QMessageBox::Information
        << (QMessageBox::Ok | QMessageBox::Cancel);
    QTest::newRow("critical, yes/no")
        << MsgIcon::Critical << MsgButtons::YesNo << QMessageBox::Critical
        << (QMessageBox::Yes | QMessageBox::No);
    QTest::newRow("no icon") << MsgIcon::None << MsgButtons::OK << QMessageBox::NoIcon
                             << QMessageBox::StandardButtons(QMessageBox::Ok);
}

void TestPlatform::messageBoxBuilt()
{
    QFETCH(MsgIcon, icon);
    QFETCH(MsgButtons, buttons);
    QFETCH(QMessageBox::Icon, qtIcon);
    QFETCH(QMessageBox::StandardButtons, qtButtons);

    // build returns the box without showing it, with the given title as its window title.
    const auto box =
        QtMessageBox::build("ブラウザの設定が正しくありません。", icon, buttons, kProgramTitle);
    QCOMPARE(box->text(), QString("ブラウザの設定が正しくありません。"));
    QCOMPARE(box->windowTitle(), QString("Kelvara ver1.0"));
    QCOMPARE(box->icon(), qtIcon);
    QCOMPARE(box->standardButtons(), qtButtons);
    // Enter presses the first button.
    const QMessageBox::StandardButton first =
        qtButtons.testFlag(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok;
    QCOMPARE(static_cast<QAbstractButton *>(box->defaultButton()), box->button(first));

    // answerOf turns each standard button back into a MsgAnswer; any button that is not OK, Yes or
    // No is expected to count as Cancel.
    for (QAbstractButton *button : box->buttons()) {
        const auto standard = box->standardButton(button);
        const MsgAnswer expected = standard == QMessageBox::Ok    ? MsgAnswer::OK
                                   : standard == QMessageBox::Yes ? MsgAnswer::Yes
                                   : standard == QMessageBox::No  ? MsgAnswer::No
                                                                  : MsgAnswer::Cancel;
        QCOMPARE(QtMessageBox::answerOf(standard), expected);
    }
}

void TestPlatform::scriptedMessageBoxDefaults()
{
    ScriptedMessageBox box;
    // One queued answer: the first show returns No, and the later shows find the queue empty.
    box.answer(MsgAnswer::No);
    MessageBoxService &service = box;
    QCOMPARE(service.show("a", MsgIcon::Exclamation, MsgButtons::YesNoCancel), MsgAnswer::No);
    // With an empty queue and no default set, the answer is the first button of the set: Yes for
    // YesNo, OK when buttons are omitted.
    QCOMPARE(service.show("b", MsgIcon::Question, MsgButtons::YesNo, "t"), MsgAnswer::Yes);
    QCOMPARE(service.show("c"), MsgAnswer::OK);
    // Setting defaultAnswer overrides that rule: the next show with an empty queue returns Cancel.
    box.defaultAnswer = MsgAnswer::Cancel;
    QCOMPARE(service.show("d", MsgIcon::None, MsgButtons::YesNoCancel), MsgAnswer::Cancel);

    // Every show is recorded; a call without a title records kProgramTitle, one with a title
    // records that title.
    QCOMPARE(box.boxes.size(), size_t(4));
    QCOMPARE(box.boxes[0].icon, MsgIcon::Exclamation);
    QCOMPARE(box.boxes[0].title, kProgramTitle);
    QCOMPARE(box.boxes[1].title, QString("t"));
    QCOMPARE(box.boxes[1].buttons, MsgButtons::YesNo);
    QCOMPARE(box.boxes[2].text, QString("c"));
}

void TestPlatform::settingsFilePlaceAndKeys()
{
    // The application name is the test executable's name, and the file path below is built from
    // it.
    QCOMPARE(settingsAppName(), QString("tst_platform"));
    const QString app = settingsAppName();
    // The store writes GenericConfigLocation/<app>/<app>.ini; removing that file first makes
    // GetSetting return its default "none".
    const QString iniPath =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + '/' + app + '/' +
        app + ".ini";
    QFile::remove(iniPath);

    QtSettingsStore store;
    QCOMPARE(store.GetSetting(app, "Internet", "Browser", "none"), QString("none"));
    store.SaveSetting(app, "Internet", "Browser", "/usr/bin/firefox");

    // QVERIFY2 prints the expected path when the file is missing.
    QVERIFY2(QFile::exists(iniPath), qPrintable(iniPath));
    const QSettings ini(iniPath, QSettings::IniFormat);
    // The section argument becomes an INI group and the key a value inside it, read back as
    // Internet/Browser.
    QCOMPARE(ini.childGroups(), QStringList{"Internet"});
    QCOMPARE(ini.value("Internet/Browser").toString(), QString("/usr/bin/firefox"));
    // No "Unknown Organization" folder may appear, the folder QSettings uses when no organization
    // name is set.
    QVERIFY(!QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
                 .exists("Unknown Organization"));
}

void TestPlatform::settingsRoundTrip_data()
{
    // Values an INI file has to escape or quote: empty, blanks inside and at both ends, commas,
    // semicolons, hashes and equals signs, backslashes and quotes, and non-ASCII text.
    QTest::addColumn<QString>("value");
    QTest::newRow("empty") << "";
    QTest::newRow("spaces") << "/opt/my browser/run --new-window";
    QTest::newRow("comma") << "/usr/bin/b,c";
    QTest::newRow("japanese") << "/home/利用者/ブラウザ";
    QTest::newRow("backslashes and quotes") << "C:\\Program Files\\x.exe \"%1\"";
    QTest::newRow("leading and trailing blanks") << "  /a;b#c=d  ";
}

void TestPlatform::settingsRoundTrip()
{
    QFETCH(QString, value);
    const QString app = settingsAppName();
    QtSettingsStore().SaveSetting(app, "Internet", "Browser", value);
    // A new store, as at the next start of the program.
    QCOMPARE(QtSettingsStore().GetSetting(app, "Internet", "Browser", "missing"), value);
}

void TestPlatform::processStartedWithoutShell()
{
    QTemporaryDir dir;
    // The name holds blanks, a semicolon, a command substitution and both kinds of quote; a shell
    // would split or expand it, so one file with exactly this name shows the argument reached the
    // program unchanged.
    const QString odd = "a b;c$(x)'\"";
    QtProcessStarter starter;
    QVERIFY(starter.startDetached("touch", {dir.filePath(odd)}));
    // QTRY_VERIFY because startDetached returns before touch has run.
    QTRY_VERIFY(QFile::exists(dir.filePath(odd)));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{odd});

    RecordingProcessStarter twin;
    // RecordingProcessStarter returns its result field and records the program and arguments of
    // each call.
    twin.result = false;
    QVERIFY(!twin.startDetached("/usr/bin/x", {"--a", "b c"}));
    QCOMPARE(twin.starts.size(), size_t(1));
    QCOMPARE(twin.starts[0].program, QString("/usr/bin/x"));
    QCOMPARE(twin.starts[0].arguments, (QStringList{"--a", "b c"}));
}

void TestPlatform::processStartFailures()
{
    QtProcessStarter starter;
    // An empty program and a path that does not exist both make startDetached return false.
    QVERIFY(!starter.startDetached("", {"x"}));
    QVERIFY(!starter.startDetached("/nonexistent/kelvara-browser", {}));
}

void TestPlatform::helpViewerRefusesMissingFile()
{
    QTemporaryDir dir;
    HelpWindowViewer viewer;
    // showContents refuses both a missing file and a folder, and no window exists after either
    // refusal.
    QVERIFY(!viewer.showContents(dir.filePath("Kelvara-Help.html")));
    QVERIFY(!viewer.showContents(dir.path())); // a folder is no help file
    QVERIFY(!viewer.window());
}

void TestPlatform::fontFamiliesWithoutFoundries()
{
    // Names that differ only by a foundry in brackets collapse into one family, kept at the place
    // of its first appearance; other names pass unchanged.
    const QStringList database{
        QStringLiteral("Nimbus Sans Narrow [UKWN]"), QStringLiteral("DejaVu Sans"),
        QStringLiteral("Nimbus Sans Narrow [URW]"), QStringLiteral("Noto Sans CJK JP"),
        QStringLiteral("DejaVu Sans [PfEd]")};
    QCOMPARE(QtFontList::familyNames(database),
             QStringList({QStringLiteral("Nimbus Sans Narrow"), QStringLiteral("DejaVu Sans"),
                          QStringLiteral("Noto Sans CJK JP")}));

    // What the machine's font database gives goes out the same way.
    const QStringList screen = QtFontList().screenFonts();
    // The machine's own list has no duplicates and no name ending in a bracketed foundry.
    QCOMPARE(QSet<QString>(screen.begin(), screen.end()).size(), screen.size());
    for (const QString &name : screen)
        QVERIFY2(!name.endsWith(u']'), qPrintable(name));
}

QTEST_MAIN(TestPlatform)
namespace
{

// The progress dialog shown now, if any.
QProgressDialog *shownProgressDialog()
{
    // Takes the first visible QProgressDialog among the top-level widgets; a dialog that exists
    // but is hidden does not count.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *dialog = qobject_cast<QProgressDialog *>(widget);
        if (dialog && dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

} // namespace

void TestPlatform::progressQuickWorkShowsNoDialog()
{
    QtProgressService progress;
    bool ran = false;
    bool dialogSeen = false;
    QTimer watch;
    // Polls every 5 ms while the work runs, since inBackground runs the event loop while it waits;
    // any visible dialog in that time fails the test.
    connect(&watch, &QTimer::timeout, this,
            [&] { dialogSeen = dialogSeen || shownProgressDialog(); });
    watch.start(5);
    ProgressScope scope(progress, QStringLiteral("label"));
    // Work that ends at once makes inBackground return true, and neither it nor betweenSteps after
    // it brings up a dialog.
    QVERIFY(scope.inBackground(true, [&ran] { ran = true; }));
    for (int step = 0; step < 3; ++step)
        scope.betweenSteps();
    QVERIFY(ran);
    QVERIFY(!dialogSeen);
}

void TestPlatform::progressDialogForLongWork_data()
{
    QTest::addColumn<bool>("cancellable");
    QTest::newRow("open: cancellable") << true;
    QTest::newRow("save: runs to its end") << false;
}

// Work that lasts shows a busy dialog; Cancel returns at once and leaves the
// work to end on its own thread.
void TestPlatform::progressDialogForLongWork()
{
    QFETCH(bool, cancellable);
    QtProgressService progress;
    // Both flags are shared pointers copied into the work's lambda, since cancelled work keeps
    // running on its thread after this function's locals are gone.
    auto release = std::make_shared<std::atomic_bool>(false);
    auto ended = std::make_shared<std::atomic_bool>(false);
    // A failure must not leave the work waiting: the program waits for it.
    const auto releaseAtLast = qScopeGuard([release] { *release = true; });
    bool seen = false;
    QTimer watch;
    // The checks run once, on the first tick that finds a visible dialog; seen keeps the click or
    // the release from repeating.
    connect(&watch, &QTimer::timeout, this, [&] {
        QProgressDialog *dialog = shownProgressDialog();
        if (!dialog || seen)
            return;
        seen = true;
        QCOMPARE(dialog->labelText(), QStringLiteral("ファイルを開いています..."));
        QCOMPARE(dialog->windowTitle(), kProgramTitle);
        const auto buttons = dialog->findChildren<QPushButton *>();
        // A cancellable dialog has one push button, Cancel; a dialog for work that must run to its
        // end has none.
        QCOMPARE(buttons.size(), cancellable ? 1 : 0);
        if (cancellable) {
            QCOMPARE(buttons.front()->text(), QStringLiteral("キャンセル"));
            // Clicking Cancel makes inBackground return false at once while the work stays blocked
            // on release; without a cancel, setting release lets the work end and inBackground
            // return true.
            buttons.front()->click();
        } else {
            *release = true;
        }
    });
    watch.start(20);
    QElapsedTimer clock;
    clock.start();
    ProgressScope scope(progress, QStringLiteral("ファイルを開いています..."));
    const bool completed = scope.inBackground(cancellable, [release, ended] {
        while (!*release)
            QThread::msleep(5);
        *ended = true;
    });
    // The call returns only after the dialog was seen, and the dialog comes up only once the work
    // has lasted a while, so the call takes at least half a second in both rows.
    QVERIFY(clock.elapsed() >= 500);
    QVERIFY(seen);
    QCOMPARE(completed, !cancellable);
    // ended is still false after a cancel, which shows the call did not wait for the work.
    QCOMPARE(bool(*ended), !cancellable);
    *release = true;
    // Releasing now lets the cancelled work end on its own thread, which is waited for here.
    QTRY_VERIFY(*ended);
    if (!cancellable) {
        // Work on the window thread after it keeps the dialog up.
        scope.betweenSteps();
        QVERIFY(shownProgressDialog());
    }
    // end() hides the dialog in both rows.
    scope.end();
    QVERIFY(!shownProgressDialog());
}

#include "tst_platform.moc"
