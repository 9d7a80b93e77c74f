// Edit > ファイルから検索 through the window: the dialog, the results dock,
// opening a result, and replacing across files on disk and in an open
// document.
#include "../ModalDialogs.h"
#include "app/Form1.h"
#include "app/GrepCommands.h"
#include "editor/TextBox.h"
#include "platform/scripted/ScriptedServices.h"
#include "search/GrepReplaceDialog.h"
#include "search/GrepResultModel.h"
#include "search/GrepResults.h"
#include "search/GrepRun.h"
#include "search/frmGrep.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest>

namespace
{

// Writes the bytes exactly as given, with no text-mode translation. A file that cannot be opened,
// or a write that comes up short, aborts the whole run through qFatal, so a test never goes on
// against a half-written fixture.
void writeFile(const QString &path, QByteArrayView bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes.data(), bytes.size()) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// Returns the raw bytes, so the comparisons below are byte for byte. Like writeFile, it aborts the
// run on failure instead of returning an empty array that a comparison could mistake for an
// emptied file.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    return file.readAll();
}

// Acts on the modal dialog of that object name once it is open, however
// long the window takes to open it.
void whenModal(const QString &name, std::function<void(QDialog &)> action)
{
    // The timer has no parent and polls every 10 ms, so it keeps firing while a nested loop such
    // as a QTRY wait is spinning. It checks both that a modal dialog is up and that its object
    // name matches, so the search dialog opened first is passed over.
    auto *poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, name, action] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog || dialog->objectName() != name)
            return;
        // Stopping and scheduling deletion before the action runs makes the action fire exactly
        // once, even if it presses a button that opens a further modal loop in which the timer
        // would otherwise fire again.
        poll->stop();
        poll->deleteLater();
        action(*dialog);
    });
    poll->start();
}

// Fills the dialog and presses one of its buttons.
void searchFor(QDialog &dialog, const QString &text, const QString &folder, const QString &button,
               bool loose = false)
{
    // All three option boxes are set to the loose argument, checked when true and cleared when
    // false, so each search starts from a known state whatever the dialog opened with. The button
    // named last decides whether the dialog searches or goes on to replacing.
    control<QLineEdit>(dialog, "GrepText")->setText(text);
    control<QComboBox>(dialog, "GrepFolder")->setEditText(folder);
    for (const char *box : {"GrepCase", "GrepKana", "GrepWidth"})
        control<QCheckBox>(dialog, box)->setChecked(loose);
    click(dialog, button);
}

} // namespace

// init gives each test fresh scripted services, a new main window and an empty temporary folder.
// cleanup destroys the window, so no search run or results dock carries over to the next test.
class TestGrep : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void opensItsDialogFromTheEditMenu();
    void tellsAnInvalidSearchInTheDialog();
    void listsMatchesAndOpensTheChosenOne();
    void replacesOnlyWhatWasCheckedByteForByte();
    void replacesInAnOpenDocumentAsOneUndoStep();
    void writesNothingWhenCancelled();

private:
    // Looks up the window's GrepCommands child on every call and dereferences it unchecked.
    GrepCommands &grep() { return *form->findChild<GrepCommands *>(); }
    void waitForSearch();

    ScriptedServices services;
    std::unique_ptr<Form1> form;
    std::unique_ptr<QTemporaryDir> dir;
};

void TestGrep::init()
{
    // Test mode points QStandardPaths at test locations, so nothing saved here reaches the user's
    // real configuration.
    QStandardPaths::setTestModeEnabled(true);
    // Replacing the services drops the message boxes and settings recorded by the previous test,
    // which the boxes.empty() and stored-folder checks depend on.
    services = ScriptedServices();
    form = std::make_unique<Form1>(services.services());
    // Replacing the pointer destroys the previous QTemporaryDir, which removes its folder, so each
    // test searches only the files it wrote.
    dir = std::make_unique<QTemporaryDir>();
}

void TestGrep::cleanup()
{
    form.reset();
}

void TestGrep::waitForSearch()
{
    // Passes only once a run exists and has finished. run() stays null until a search starts, and
    // the search is still going when mniGrep_Click returns.
    QTRY_VERIFY_WITH_TIMEOUT(grep().run() && !grep().run()->isRunning(), 20000);
}

void TestGrep::opensItsDialogFromTheEditMenu()
{
    QAction *item = form->action(QStringLiteral("mniGrep"));
    QVERIFY(item);
    QCOMPARE(item->text(), QStringLiteral("ファイルから検索(&G)"));
    QCOMPARE(item->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F));
    const QList<QAction *> items = form->findChild<QMenu *>("mnuHenshu")->actions();
    // The item must sit directly after mniTikan in the Edit menu.
    QCOMPARE(items.indexOf(item), items.indexOf(form->action(QStringLiteral("mniTikan"))) + 1);

    // The document's folder comes first; the kept folders are listed.
    const QString page = dir->filePath(QStringLiteral("page.html"));
    // Opening a file is what makes its folder the dialog's starting folder, checked below against
    // dir->path().
    writeFile(page, "<p>x</p>");
    form->openFile(page);
    // The kept folder fills the list's first entry while the edit text shows the document's
    // folder, so the list and the current text are checked separately.
    services.settings->SaveSetting(settingsAppName(), QStringLiteral("Grep"),
                                   QStringLiteral("Folder1"), QStringLiteral("/srv/www"));
    bool checked = false;
    onNextModal([&](QDialog &dialog) {
        QCOMPARE(dialog.objectName(), QStringLiteral("frmGrep"));
        QCOMPARE(control<QComboBox>(dialog, "GrepFolder")->currentText(), dir->path());
        QCOMPARE(control<QComboBox>(dialog, "GrepFolder")->itemText(0), QStringLiteral("/srv/www"));
        QCOMPARE(control<QLineEdit>(dialog, "GrepFiles")->text(),
                 QStringLiteral("*.html;*.htm;*.shtml;*.css;*.js;*.txt"));
        QVERIFY(control<QCheckBox>(dialog, "GrepSubfolders")->isChecked());
        // Only the lookups matter here; the returned widgets are discarded.
        for (const char *name : {"GrepText", "GrepCase", "GrepKana", "GrepWidth", "GrepRegex",
                                 "GrepFind", "GrepReplace"})
            control<QWidget>(dialog, name);
        checked = true;
        dialog.reject();
    });
    item->trigger();
    QVERIFY(checked);
}

void TestGrep::tellsAnInvalidSearchInTheDialog()
{
    bool checked = false;
    onNextModal([&](QDialog &dialog) {
        control<QCheckBox>(dialog, "GrepRegex")->setChecked(true);
        // With the regex box checked, the unbalanced parenthesis is an invalid pattern. The dialog
        // must stay open and show the error in GrepError instead of closing.
        searchFor(dialog, QStringLiteral("(電話"), dir->path(), "GrepFind");
        auto *error = control<QLabel>(dialog, "GrepError");
        QVERIFY(dialog.isVisible());
        QVERIFY(error->text().startsWith(QStringLiteral("正規表現が正しくありません")));
        // The second attempt uses a valid pattern in a folder that does not exist, and the same
        // label reports that instead.
        searchFor(dialog, QStringLiteral("電話"), dir->filePath("none"), "GrepFind");
        QCOMPARE(error->text(), QStringLiteral("フォルダーが見つかりません。"));
        checked = true;
        dialog.reject();
    });
    grep().mniGrep_Click();
    QVERIFY(checked);
    // Neither failed attempt may start a search, so no run object exists afterwards.
    QVERIFY(!grep().run());
}

void TestGrep::listsMatchesAndOpensTheChosenOne()
{
    // a.html has no charset declaration and CR LF line ends, b.html declares utf-8 with LF ends,
    // and c.html holds no match, so only the first two files should be listed.
    writeFile(dir->filePath("a.html"), "<p>\x93\x64\x98\x62</p>\r\n<p>03-1234</p>\r\n");
    writeFile(dir->filePath("b.html"), "<meta charset=\"utf-8\">\n\xe9\x9b\xbb\xe8\xa9\xb1\n");
    writeFile(dir->filePath("c.html"), "<p>none</p>");
    onNextModal([&](QDialog &dialog) {
        searchFor(dialog, QStringLiteral("電話"), dir->path(), "GrepFind");
    });
    grep().mniGrep_Click();
    waitForSearch();
    QVERIFY(grep().dock()->isVisibleTo(form.get()));
    GrepResultModel *model = grep().results()->model();
    // Each listed file takes one heading row plus one row per match: 2 × (1 + 1) = 4.
    QCOMPARE(model->rowCount(), 4); // two files, a match each
    QVERIFY(
        grep().results()->totalsLabel()->text().startsWith(QStringLiteral("2 件（2 ファイル）")));
    // A completed search keeps its folder under Grep/Folder1, the same key the dialog fills its
    // list from.
    QCOMPARE(services.settings->GetSetting(settingsAppName(), QStringLiteral("Grep"),
                                           QStringLiteral("Folder1"), QString()),
             dir->path());

    // Rows with a negative match index are skipped, so the loop keeps the row of a match in
    // a.html.
    int matchRow = -1;
    for (int row = 0; row < model->rowCount(); ++row) {
        const GrepResultModel::Place at = model->place(row);
        if (at.match >= 0 && model->files()[at.file].relativePath == "a.html")
            matchRow = row;
    }
    QVERIFY(matchRow >= 0);
    QListView *list = grep().results()->list();
    list->setCurrentIndex(model->index(matchRow));
    // Return on the current row opens that file and selects the match. The match follows "<p>" on
    // the first line, so the selection starts at character 3.
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(form->module1().sFileName, dir->filePath("a.html"));
    QCOMPARE(form->textBox().selText(), QStringLiteral("電話"));
    QCOMPARE(form->textBox().selStart(), 3);
}

void TestGrep::replacesOnlyWhatWasCheckedByteForByte()
{
    // CP932 with CR LF and a kept invalid byte, UTF-8 with a mark and LF,
    // EUC-JP with CR; one file changes on disk before 実行.
    writeFile(dir->filePath("sjis.html"), "\x81 <p>\x93\x64\x98\x62</p>\r\n\x93\x64\x98\x62\r\n");
    writeFile(dir->filePath("utf8.html"), "\xef\xbb\xbf\xe9\x9b\xbb\xe8\xa9\xb1\n\xff");
    writeFile(dir->filePath("euc.html"), "<meta charset=\"EUC-JP\">\r\xc5\xc5\xcf\xc3\r");
    // moved.html matches when searched, but the replace dialog's action rewrites it before 実行 is
    // pressed.
    writeFile(dir->filePath("moved.html"), "\xe9\x9b\xbb\xe8\xa9\xb1");
    onNextModal([&](QDialog &dialog) {
        searchFor(dialog, QStringLiteral("電話"), dir->path(), "GrepReplace");
    });
    bool replaced = false;
    // Registered before the menu click, because the replace dialog opens only after the search,
    // while waitForSearch is already waiting.
    whenModal("GrepReplaceDialog", [&](QDialog &dialog) {
        auto &replace = static_cast<GrepReplaceDialog &>(dialog);
        // Five rows: two matches in sjis.html and one in each of the other three files.
        QCOMPARE(replace.GrepReplaceRows->model()->rowCount(), 5);
        replace.GrepReplaceText->setText(QStringLiteral("ＴＥＬ"));
        // The second match of the Shift_JIS page stays.
        QAbstractItemModel *rows = replace.GrepReplaceRows->model();
        for (int row = 0; row < rows->rowCount(); ++row) {
            // Column 0 holds the file name and column 1 the line and column, so "2:1" is the match
            // at the start of the second line. Unchecking it leaves that match out of the
            // replacement.
            if (rows->index(row, 0).data().toString() == "sjis.html" &&
                rows->index(row, 1).data().toString() == "2:1")
                rows->setData(rows->index(row, 0), Qt::Unchecked, Qt::CheckStateRole);
            // Column 3 shows what the row becomes once replaced.
            if (rows->index(row, 0).data().toString() == "utf8.html")
                QCOMPARE(rows->index(row, 3).data().toString(), QStringLiteral("ＴＥＬ"));
        }
        QTest::qWait(20);
        writeFile(dir->filePath("moved.html"), "\xe9\x9b\xbb\xe8\xa9\xb1!");
        replaced = true;
        click(dialog, "GrepExecute");
    });
    grep().mniGrep_Click();
    waitForSearch();
    QTRY_VERIFY(replaced);
    // Only the checked first match changes. The leading lone byte, the CR LF ends and the
    // unchecked second-line match come back unchanged.
    QCOMPARE(readFile(dir->filePath("sjis.html")),
             QByteArray("\x81 <p>\x82\x73\x82\x64\x82\x6b</p>\r\n\x93\x64\x98\x62\r\n"));
    QCOMPARE(readFile(dir->filePath("utf8.html")),
             QByteArray("\xef\xbb\xbf\xef\xbc\xb4\xef\xbc\xa5\xef\xbc\xac\n\xff"));
    QCOMPARE(readFile(dir->filePath("euc.html")),
             QByteArray("<meta charset=\"EUC-JP\">\r\xa3\xd4\xa3\xc5\xa3\xcc\r"));
    // moved.html keeps only the test's own change.
    QCOMPARE(readFile(dir->filePath("moved.html")), QByteArray("\xe9\x9b\xbb\xe8\xa9\xb1!"));
    QVERIFY(!services.messageBox->boxes.empty());
    const QString summary = services.messageBox->boxes.back().text;
    // Three files with one replacement each: the CP932, UTF-8 and EUC-JP files. moved.html is left
    // out of the count and named in the summary instead.
    QVERIFY2(summary.startsWith(QStringLiteral("3 ファイルの 3 箇所を置換しました。")),
             qPrintable(summary));
    QVERIFY2(summary.contains(dir->filePath("moved.html")), qPrintable(summary));
}

void TestGrep::replacesInAnOpenDocumentAsOneUndoStep()
{
    const QString page = dir->filePath("open.html");
    writeFile(page, "<p>\x93\x64\x98\x62</p>\r\n");
    form->openFile(page);
    // An edit not yet saved is searched and replaced with the rest.
    form->textBox().setCaret(0);
    form->textBox().replaceSelection(QStringLiteral("電話 "));
    const QString edited = form->textBox().wholeText();
    onNextModal([&](QDialog &dialog) {
        searchFor(dialog, QStringLiteral("電話"), dir->path(), "GrepReplace");
    });
    whenModal("GrepReplaceDialog", [&](QDialog &dialog) {
        QCOMPARE(static_cast<GrepReplaceDialog &>(dialog).GrepReplaceRows->model()->rowCount(), 2);
        static_cast<GrepReplaceDialog &>(dialog).GrepReplaceText->setText(QStringLiteral("TEL"));
        click(dialog, "GrepExecute");
    });
    grep().mniGrep_Click();
    waitForSearch();
    // The open document is changed in the editor, not on disk. Both matches become TEL, the file
    // keeps its bytes, and the document is marked modified.
    QTRY_COMPARE(form->textBox().wholeText(), QStringLiteral("TEL <p>TEL</p>\r\n"));
    QCOMPARE(readFile(page), QByteArray("<p>\x93\x64\x98\x62</p>\r\n"));
    QVERIFY(form->module1().bModified);
    // A single undo restores the text from before replacing, so both replacements form one undo
    // step.
    form->textBox().undo();
    QCOMPARE(form->textBox().wholeText(), edited);
}

void TestGrep::writesNothingWhenCancelled()
{
    writeFile(dir->filePath("a.html"), "<p>Tel</p>");
    onNextModal([&](QDialog &dialog) {
        searchFor(dialog, QStringLiteral("ＴＥＬ"), dir->path(), "GrepReplace", true);
    });
    bool cancelled = false;
    whenModal("GrepReplaceDialog", [&](QDialog &dialog) {
        cancelled = true;
        // Cancelling must write nothing and show no summary box, both checked below.
        click(dialog, "GrepCancel");
    });
    grep().mniGrep_Click();
    waitForSearch();
    QTRY_VERIFY(cancelled);
    QCOMPARE(readFile(dir->filePath("a.html")), QByteArray("<p>Tel</p>"));
    QVERIFY(services.messageBox->boxes.empty());
}

QTEST_MAIN(TestGrep)
#include "tst_grep.moc"
