// The window as a desktop program: shortcut keys, files from outside and
// several windows, the recent files.
#include "app/DocumentWindows.h"
#include "app/Form1.h"
#include "app/RecentFiles.h"
#include "app/DocumentCommands.h"
#include "editor/TextBox.h"
#include "platform/scripted/ScriptedServices.h"
#include "search/SearchCommands.h"
#include "search/frmFind.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace
{

QString fixture(const char *name)
{
    // Test files sit under the folder the build defines as KELVARA_FIXTURES.
    return QStringLiteral(KELVARA_FIXTURES "/") + QString::fromUtf8(name);
}

// Drags the files over the widget and drops them, as a file manager does.
void dropFiles(QWidget *target, const QStringList &paths)
{
    // One mime data object holding the files as local-file URLs serves both events; the test fails
    // if either the enter or the drop is refused.
    QMimeData data;
    QList<QUrl> urls;
    for (const QString &path : paths)
        urls << QUrl::fromLocalFile(path);
    data.setUrls(urls);
    const QPointF at(10, 10);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    QVERIFY(drop.isAccepted());
}

} // namespace

// Each test gets a fresh window on scripted services; any windows opened besides it are found
// among the top-level widgets and deleted in cleanup.
class TestDesktop : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Test mode points QStandardPaths at test locations instead of the user's own.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init();
    void cleanup();

    void shortcutsRunTheirItems_data();
    void shortcutsRunTheirItems();
    void redoTakesBackUndo_data();
    void redoTakesBackUndo();
    void findNextRepeatsTheLastSearch();
    void dropOfOneFileOpensItHereAfterThePrompt();
    void dropOfTwoFilesOpensTheSecondInANewWindow();
    void cancelledPromptKeepsTheDocumentAndOpensTheRest();
    void dropOfTextStillInsertsIt();
    void eachWindowHasItsOwnCloseCheck();
    void recentFilesListOpenedAndSavedFiles();
    void recentFileReopens();
    void missingRecentFileIsSaidAndRemoved();
    void saveAsAddsTheExtension_data();
    void saveAsAddsTheExtension();
    void fileDialogsStartInTheDocumentsFolder();

private:
    QList<Form1 *> otherWindows() const;
    void showActive();

    ScriptedServices twins;
    std::unique_ptr<Form1> form;
};

void TestDesktop::init()
{
    // Fresh scripted services for each test; a message box given no scripted answer gets No.
    twins = ScriptedServices();
    twins.messageBox->defaultAnswer = MsgAnswer::No;
    form = std::make_unique<Form1>(twins.services());
}

void TestDesktop::cleanup()
{
    // Windows opened during the test are deleted before the main one.
    qDeleteAll(otherWindows());
    form.reset();
}

QList<Form1 *> TestDesktop::otherWindows() const
{
    QList<Form1 *> windows;
    for (QWidget *window : QApplication::topLevelWidgets())
        if (auto *other = qobject_cast<Form1 *>(window); other && other != form.get())
            windows << other;
    return windows;
}

// Window shortcuts reach only the active window.
void TestDesktop::showActive()
{
    // Shortcuts need an active window and a focused text box, so the test waits for activation
    // before focusing Text1.
    form->show();
    QApplication::setActiveWindow(form.get());
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    form->Text1->setFocus();
}

void TestDesktop::shortcutsRunTheirItems_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QKeySequence>("keys");
    // mniRedo appears twice, once for each of its two shortcuts.
    const struct {
        const char *item;
        QKeySequence keys;
    } rows[] = {
        {"mniNew", QKeySequence(Qt::CTRL | Qt::Key_N)},
        {"mniOpen", QKeySequence(Qt::CTRL | Qt::Key_O)},
        {"mniSave", QKeySequence(Qt::CTRL | Qt::Key_S)},
        {"mniNameSave", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
        {"mniPrint", QKeySequence(Qt::CTRL | Qt::Key_P)},
        {"mniUndo", QKeySequence(Qt::CTRL | Qt::Key_Z)},
        {"mniRedo", QKeySequence(Qt::CTRL | Qt::Key_Y)},
        {"mniRedo", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)},
        {"mniCut", QKeySequence(Qt::CTRL | Qt::Key_X)},
        {"mniCopy", QKeySequence(Qt::CTRL | Qt::Key_C)},
        {"mniPest", QKeySequence(Qt::CTRL | Qt::Key_V)},
        {"mniAll", QKeySequence(Qt::CTRL | Qt::Key_A)},
        {"mniFind", QKeySequence(Qt::CTRL | Qt::Key_F)},
        {"mniTikan", QKeySequence(Qt::CTRL | Qt::Key_H)},
        {"mniFindNext", QKeySequence(Qt::Key_F3)},
        {"mniWWW", QKeySequence(Qt::Key_F5)},
    };
    // Row names join the item name with the key text, so the two mniRedo rows stay distinct.
    for (const auto &row : rows)
        QTest::addRow("%s %s", row.item, qPrintable(row.keys.toString()))
            << QString::fromUtf8(row.item) << row.keys;
}

// Pressed in the text box, each key runs its menu item, not the text box's
// own binding, and the item shows its key.
void TestDesktop::shortcutsRunTheirItems()
{
    QFETCH(QString, item);
    QFETCH(QKeySequence, keys);
    showActive();
    // The item must list the key among its shortcuts, and one key press must trigger it exactly
    // once.
    QAction *action = form->action(item);
    QVERIFY(action->shortcuts().contains(keys));
    QSignalSpy runs(action, &QAction::triggered);

    QTest::keySequence(form->Text1, keys);

    QCOMPARE(runs.size(), 1);
}

void TestDesktop::redoTakesBackUndo_data()
{
    QTest::addColumn<QKeySequence>("redo");
    QTest::newRow("Ctrl+Y") << QKeySequence(Qt::CTRL | Qt::Key_Y);
    QTest::newRow("Ctrl+Shift+Z") << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
}

void TestDesktop::redoTakesBackUndo()
{
    QFETCH(QKeySequence, redo);
    // The menu item's text is checked before any key is pressed.
    QCOMPARE(form->action("mniRedo")->text(), QStringLiteral("やり直し(&R)"));
    showActive();
    // One character is inserted at the start, so undo should bring back the starting text held in
    // strHead.
    form->Text1->setCaret(0);
    form->Text1->replaceSelection(QStringLiteral("あ"));
    const QString edited = form->Text1->wholeText();

    QTest::keySequence(form->Text1, QKeySequence(Qt::CTRL | Qt::Key_Z));
    QCOMPARE(form->Text1->wholeText(), form->strHead);
    QTest::keySequence(form->Text1, redo);
    QCOMPARE(form->Text1->wholeText(), edited);
    // A second redo has nothing left to take back.
    form->action("mniRedo")->trigger();
    QCOMPARE(form->Text1->wholeText(), edited);
}

void TestDesktop::findNextRepeatsTheLastSearch()
{
    // Lowercase abc stands at 4 and 12, after ABC at 0, with the katakana at 8 to 10.
    form->Text1->setWholeText(QStringLiteral("ABC abc アイウ abc"));
    // Nothing searched yet: F3 opens the find dialog.
    form->action("mniFindNext")->trigger();
    frmFind *dialog = form->search->findDialog();
    QVERIFY(dialog);
    dialog->Text1->setText(QStringLiteral("abc"));
    dialog->Command1_Click();
    // The dialog ignores case, so its first match is ABC at 0.
    QCOMPARE(form->Text1->selStart(), 0);
    dialog->close();
    // The dialog goes away after the event loop turns, so QTRY waits until the search object no
    // longer holds it.
    QTRY_VERIFY(!form->search->findDialog());

    // Case-insensitive as the dialog searched, from after the selection.
    form->action("mniFindNext")->trigger();
    // Searching from after the selection 0 to 3, the next abc is at 4, then at 12.
    QCOMPARE(form->Text1->selStart(), 4);
    form->action("mniFindNext")->trigger();
    QCOMPARE(form->Text1->selStart(), 12);
    QVERIFY(twins.messageBox->boxes.empty());
    // No wrap-around: the end is said and the selection stays.
    form->action("mniFindNext")->trigger();
    QCOMPARE(form->Text1->selStart(), 12);
    // Exactly one box, and no wrap back to 0.
    QCOMPARE(twins.messageBox->boxes.size(), size_t(1));
    QCOMPARE(twins.messageBox->boxes[0].text, QStringLiteral("文書の検索が終わりました。"));
}

void TestDesktop::dropOfOneFileOpensItHereAfterThePrompt()
{
    // One edit makes the document modified, so the drop must ask to save; No then discards the
    // edit.
    form->Text1->replaceSelection(QStringLiteral("x"));
    twins.messageBox->answer(MsgAnswer::No);

    // Dropped on the text box's viewport, where text drops also land.
    dropFiles(form->Text1->viewport(), {fixture("utf8.html")});

    // QTRY because the open may finish after the drop event returns.
    QTRY_COMPARE(form->windowTitle(), "Kelvara - [" + fixture("utf8.html") + "]");
    QCOMPARE(twins.messageBox->boxes.size(), size_t(1));
    QCOMPARE(twins.messageBox->boxes[0].text,
             QStringLiteral("ファイルの内容が変更されています。保存しますか？"));
    // The opened file is unmodified and opened in this window, with no new one.
    QVERIFY(!form->module1().bModified);
    QVERIFY(otherWindows().isEmpty());
}

void TestDesktop::dropOfTwoFilesOpensTheSecondInANewWindow()
{
    // Dropped on the window itself: the first file replaces the unchanged document, and the second
    // opens in a new window.
    dropFiles(form.get(), {fixture("utf8.html"), fixture("eucjp-meta.html")});

    QTRY_COMPARE(otherWindows().size(), 1);
    QCOMPARE(form->windowTitle(), "Kelvara - [" + fixture("utf8.html") + "]");
    Form1 *second = otherWindows().constFirst();
    QCOMPARE(second->windowTitle(), "Kelvara - [" + fixture("eucjp-meta.html") + "]");
    QCOMPARE(second->documents->format().encoding, TextEncoding::EucJp);
    // The new window deletes itself when closed, which the close-check test relies on.
    QVERIFY(second->testAttribute(Qt::WA_DeleteOnClose));
    QVERIFY(second->isVisible());
    // No prompt: neither document held changes.
    QVERIFY(twins.messageBox->boxes.empty());
}

void TestDesktop::cancelledPromptKeepsTheDocumentAndOpensTheRest()
{
    form->Text1->replaceSelection(QStringLiteral("x"));
    const QString text = form->Text1->wholeText();
    // With the prompt cancelled, the first file is not opened here, yet the second still gets its
    // own window.
    twins.messageBox->answer(MsgAnswer::Cancel);

    openFiles(*form, {fixture("utf8.html"), fixture("eucjp-meta.html")});

    QCOMPARE(form->Text1->wholeText(), text);
    QVERIFY(form->module1().bModified);
    QCOMPARE(otherWindows().size(), 1);
}

void TestDesktop::dropOfTextStillInsertsIt()
{
    // Plain text, not URLs, so the text box inserts it instead of opening a file.
    QMimeData data;
    data.setText(QStringLiteral("<b>"));
    form->resize(800, 600);
    const QPoint at(1, 1);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(form->Text1->viewport(), &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(form->Text1->viewport(), &drop);
    QVERIFY(form->Text1->wholeText().contains(QStringLiteral("<b>")));
    QVERIFY(otherWindows().isEmpty());
}

void TestDesktop::eachWindowHasItsOwnCloseCheck()
{
    // The QPointer turns null once the window is deleted, which is how the end of the test sees it
    // destroyed.
    Form1 *second = &form->openNewWindow();
    QPointer<Form1> watch(second);
    second->Text1->replaceSelection(QStringLiteral("x"));
    twins.messageBox->answer(MsgAnswer::Cancel);
    // Cancel at the prompt refuses the close, after one box.
    QVERIFY(!second->close());
    QCOMPARE(twins.messageBox->boxes.size(), size_t(1));
    QVERIFY(form->close()); // unchanged: closes without asking
    QCOMPARE(twins.messageBox->boxes.size(), size_t(1));

    // No discards the change and lets the window close.
    twins.messageBox->answer(MsgAnswer::No);
    QVERIFY(second->close());
    QTRY_VERIFY(!watch); // destroyed once closed
}

void TestDesktop::recentFilesListOpenedAndSavedFiles()
{
    QTemporaryDir folder;
    RecentFiles &recent = *form->recentFiles;
    // With an empty list, the menu is disabled.
    QVERIFY(recent.files().isEmpty());
    QVERIFY(!recent.menu()->isEnabled());
    QCOMPARE(recent.menu()->title(), QStringLiteral("最近使ったファイル"));
    // Above the separator before 終了.
    const QList<QAction *> fileItems = form->findChild<QMenu *>("mnuFile")->actions();
    // The recent-files submenu sits right before the mniBar3 item.
    QCOMPARE(fileItems.at(fileItems.indexOf(form->action("mniBar3")) - 1),
             recent.menu()->menuAction());

    form->openFile(fixture("utf8.html"));
    const QString saved = folder.filePath("saved.html");
    // The scripted dialog answers Save As with saved.html.
    twins.commonDialog->answerPath(saved);
    form->action("mniNameSave")->trigger();
    form->openFile(fixture("utf8.html")); // again: moves to the top, once

    // Most recent first: utf8.html is back at the top with saved.html below, and there is no
    // duplicate.
    QCOMPARE(recent.files(), (QStringList{fixture("utf8.html"), saved}));
    QCOMPARE(recent.menu()->actions().size(), 2);
    // Items are numbered with an accelerator, &2 for the second.
    QCOMPARE(recent.menu()->actions()[1]->text(), "&2 " + saved);
    // Kept in the settings store, so another window sees the same list.
    Form1 other(twins.services());
    QCOMPARE(other.recentFiles->files(), recent.files());

    // Twelve more adds overflow the list, so the oldest entries drop off and the last added,
    // f11.html, comes first.
    for (int i = 0; i < 12; ++i)
        recent.add(folder.filePath(QString("f%1.html").arg(i)));
    QCOMPARE(recent.files().size(), RecentFiles::kMaxFiles);
    QCOMPARE(recent.files().constFirst(), folder.filePath("f11.html"));
    QCOMPARE(recent.menu()->actions().size(), RecentFiles::kMaxFiles);
}

void TestDesktop::recentFileReopens()
{
    // Reopening from the menu goes through the same unsaved-changes prompt as any open.
    form->recentFiles->add(fixture("eucjp-meta.html"));
    form->Text1->replaceSelection(QStringLiteral("x"));
    twins.messageBox->answer(MsgAnswer::No);

    form->recentFiles->menu()->actions().constFirst()->trigger();

    QCOMPARE(twins.messageBox->boxes.size(), size_t(1)); // the unsaved-changes prompt
    QCOMPARE(form->windowTitle(), "Kelvara - [" + fixture("eucjp-meta.html") + "]");
    // The encoding is detected as for any open.
    QCOMPARE(form->documents->format().encoding, TextEncoding::EucJp);
}

void TestDesktop::missingRecentFileIsSaidAndRemoved()
{
    QTemporaryDir folder;
    // A path in a temporary folder that is never created.
    const QString gone = folder.filePath("gone.html");
    form->recentFiles->add(fixture("utf8.html"));
    // Added last, so gone.html is the first menu item.
    form->recentFiles->add(gone);
    const QString text = form->Text1->wholeText();

    form->recentFiles->menu()->actions().constFirst()->trigger();

    QCOMPARE(twins.messageBox->boxes.size(), size_t(1));
    QVERIFY(twins.messageBox->boxes[0].text.contains(gone));
    QCOMPARE(twins.messageBox->boxes[0].icon, MsgIcon::Exclamation);
    // The missing path leaves both the list and the menu, the other path stays, and the document
    // is untouched.
    QCOMPARE(form->recentFiles->files(), QStringList{fixture("utf8.html")});
    QCOMPARE(form->recentFiles->menu()->actions().size(), 1);
    QCOMPARE(form->Text1->wholeText(), text);
}

void TestDesktop::saveAsAddsTheExtension_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    // A name without an extension gets .html; .htm and even .txt are kept as typed.
    QTest::newRow("no extension") << "page"
                                  << "page.html";
    QTest::newRow(".htm") << "page.htm"
                          << "page.htm";
    QTest::newRow(".txt") << "page.txt"
                          << "page.txt";
}

void TestDesktop::saveAsAddsTheExtension()
{
    QFETCH(QString, typed);
    QFETCH(QString, written);
    QTemporaryDir folder;
    twins.commonDialog->answerPath(folder.filePath(typed));

    form->action("mniNameSave")->trigger();

    // The file on disk and the document's name both use the written name.
    QVERIFY(QFileInfo::exists(folder.filePath(written)));
    QCOMPARE(form->module1().sFileName, folder.filePath(written));
    // The filter is in the pipe-separated form the common-dialog service takes.
    QCOMPARE(twins.commonDialog->shows.back().Filter, QStringLiteral("HTML(*.html)|*.html;*.htm"));
}

void TestDesktop::fileDialogsStartInTheDocumentsFolder()
{
    // Nothing used yet: the home folder.
    form->action("mniOpen")->trigger();
    QCOMPARE(twins.commonDialog->shows.back().InitDir, QDir::homePath());

    form->openFile(fixture("utf8.html"));
    form->action("mniNameSave")->trigger();
    // After a fixture is opened, Save As starts in that file's folder.
    QCOMPARE(twins.commonDialog->shows.back().InitDir, QStringLiteral(KELVARA_FIXTURES));

    // A new window without a document starts where the last file was.
    QTemporaryDir folder;
    twins.commonDialog->answerPath(folder.filePath("x.html"));
    form->action("mniNameSave")->trigger();
    // mniFail in the new window shows the dialog starting in the folder of the last save.
    Form1 *other = &form->openNewWindow();
    other->action("mniFail")->trigger();
    QCOMPARE(twins.commonDialog->shows.back().InitDir, folder.path());
}

// QTEST_MAIN builds a QApplication, which the widgets and dialogs need.
QTEST_MAIN(TestDesktop)
#include "tst_desktop.moc"
