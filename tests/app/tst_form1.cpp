/*
 * Runs the main editor window through Qt Test. Before each test a new Form1 is built from scripted
 * services. Each test then reads the form's menus, toolbar, tab pages, text box and layout, or
 * triggers actions and checks the resulting text, caret and modified flag. Each data-driven test
 * has a _data function that adds named rows and a body that reads them back with QFETCH. Layout
 * tests show and resize the window and wait with QTRY or the window-exposed helpers until the new
 * geometry has arrived. Expected coordinates are written as a number divided by 15, so the pixels
 * are integer quotients, for example 450 / 15 = 30.
 */
#include "app/Form1.h"
#include "editor/TextBox.h"
#include "platform/scripted/ScriptedServices.h"

#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QtTest>
#include <memory>

// Private slots are test functions to Qt Test; it calls init before each one and cleanup after it.
class TestForm1 : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void startsWithTheTemplateUntitledAndUnchanged();
    void menusHoldTheirItemsInOrder_data();
    void menusHoldTheirItemsInOrder();
    void viewItemsAndShortcut();
    void toolbarSlotsRunTheirMenuItems_data();
    void toolbarSlotsRunTheirMenuItems();
    void toolbarSeparatorSlotsDoNothing();
    void tabsShowTheirPages();
    void toolbarToggleMovesControls();
    void tagTabToggleWidensTheTextBox();
    void resizeFollowsTheWindowHeight();
    void pagesScrollInALowWindow();
    void toolbarSpansTheWindow();
    void changeTrackingMarksAndDisablesSelectAll();
    void structureMenuWrapsOrInserts_data();
    void structureMenuWrapsOrInserts();

private:
    void showInTheUsualWidth();
    QPoint placeOf(QWidget *page) const;

    // The form under test; it owns the window, and resetting it destroys all its child widgets.
    std::unique_ptr<Form1> form;
};

void TestForm1::init()
{
    // A new form for every test, so settings made by one test, such as hidden bars or edited text,
    // never reach the next.
    form = std::make_unique<Form1>(ScriptedServices().services());
}

void TestForm1::cleanup()
{
    // Destroys the window before the next init, so only one form exists at a time.
    form.reset();
}

void TestForm1::startsWithTheTemplateUntitledAndUnchanged()
{
    // The expected starting document, with CRLF line breaks; both the stored template and the text
    // box must equal it exactly.
    const QString strHead = QStringLiteral(
        "<html>\r\n<head>\r\n<title></title>\r\n</head>\r\n<body bgcolor=\"#FFFFFF\">\r\n\r\n"
        "<!--本文を書き込んで下さい-->\r\n\r\n</body>\r\n</html>");
    QCOMPARE(form->strHead, strHead);
    QCOMPARE(form->Text1->wholeText(), strHead);
    QCOMPARE(form->windowTitle(), QStringLiteral("Kelvara - [無題]"));
    QCOMPARE(form->module1().bModified, false);
    QVERIFY(form->action("mniAll")->isEnabled());
    // Loading the template must not leave an undo step behind.
    QVERIFY(!form->Text1->isUndoAvailable());
    // Every colour history cell starts at 255.
    QVERIFY(std::all_of(form->module1().ColorHistory.begin(), form->module1().ColorHistory.end(),
                        [](int cell) { return cell == 255; }));
    QCOMPARE(form->findChild<TextBox *>("Text1"), form->Text1);
    // The text box starts at y 30 (450 / 15) with width 441 (6615 / 15), the same layout the
    // toolbar tests expect while the toolbar is shown.
    QCOMPARE(form->Text1->geometry(), QRect(0, 30, 441, form->Text1->height()));
}

void TestForm1::menusHoldTheirItemsInOrder_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("items");
    // Each row gives a menu's object name, its title, and the object names of its actions in
    // display order, submenus included.
    QTest::newRow("file") << "mnuFile"
                          << "ﾌｧｲﾙ(&F)"
                          << QStringList{"mniNew",      "mniOpen", "mniBar1",  "mniSave",
                                         "mniNameSave", "mniBar2", "mniPrint", "mnuRecent",
                                         "mniBar3",     "mniExit", "mniBar13"};
    QTest::newRow("edit") << "mnuHenshu"
                          << "編集(&E)"
                          << QStringList{"mniUndo",   "mniBar4",  "mniCut",      "mniCopy",
                                         "mniPest",   "mniFail",  "mniElase",    "mniBar5",
                                         "mniFind",   "mniTikan", "mniGrep",     "mnuHenkan",
                                         "mniBar6",   "mniAll",   "mniNow",      "mniHakusi",
                                         "mniBar12",  "mniRedo",  "mniFindNext", "mniBar16",
                                         "mniEditTag"};
    QTest::newRow("conversions") << "mnuHenkan"
                                 << "文字列一括変換(&H)"
                                 << QStringList{"mnuHenkanKomozi", "mnuHenkanOomozi",
                                                "mnuHenkanHira",   "mnuHenkanKana",
                                                "mnuHenkanHan",    "mnuHenkanZen"};
    QTest::newRow("structure") << "mniBunsyo"
                               << "文書構造(&W)" << QStringList{"mniHTML",  "mniBar7", "mniHEAD",
                                                                "mniTitle", "mniBar8", "mniBODY"};
    QTest::newRow("view") << "mniHyouzi"
                          << "表示(&V)"
                          << QStringList{"mniT",         "mniTag",  "mniColor", "mniLineNumber",
                                         "mniStatusBar", "mniWrap", "mniWide",  "mniTagMatch",
                                         "mniSitePanel", "mniBar9", "mniWWW",   "mnuBar11",
                                         "mnuWWWOption"};
    QTest::newRow("tool") << "mnuTool"
                          << "ツール(&T)"
                          << QStringList{"mniComplete",   "mniAutoClose",     "mniLinkedRename",
                                         "mniBar14",      "mniToEntity",      "mniFromEntity",
                                         "mniEditColour", "mniRelativeLinks", "mniBar15",
                                         "mniCheck",      "mniSiteCheck",     "mniLivePreview"};
    QTest::newRow("help") << "mnuHelp"
                          << "ﾍﾙﾌﾟ(&H)"
                          << QStringList{"mniHelp", "mnuHomePage", "mniBar10", "mniBarzyon"};
}

void TestForm1::menusHoldTheirItemsInOrder()
{
    QFETCH(QString, menu);
    QFETCH(QString, caption);
    QFETCH(QStringList, items);
    auto *qmenu = form->findChild<QMenu *>(menu);
    QVERIFY(qmenu);
    QCOMPARE(qmenu->title(), caption);
    QStringList names;
    for (QAction *item : qmenu->actions()) {
        names << item->objectName();
        // Separators are the items whose names end in Bar followed by digits; this includes
        // mnuBar11, so an item must be a separator exactly when its name matches.
        QCOMPARE(item->isSeparator(), item->objectName().contains(QRegularExpression("Bar\\d+$")));
    }
    QCOMPARE(names, items);
}

void TestForm1::viewItemsAndShortcut()
{
    QCOMPARE(form->action("mniWWW")->shortcut(), QKeySequence(Qt::Key_F5));
    QCOMPARE(form->action("mniWWW")->text(), QStringLiteral("WWWプレビュ-"));
    QCOMPARE(form->action("mniHelp")->text(), QStringLiteral("Kelvaraのヘルプ（&H）"));
    QVERIFY(form->action("mniT")->isChecked());
    QVERIFY(form->action("mniTag")->isChecked());
}

void TestForm1::toolbarSlotsRunTheirMenuItems_data()
{
    // Toolbar slots are numbered from 1; slots 4, 11, 14 and 17 are separators and are left out
    // here.
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("tooltip");
    QTest::addColumn<QString>("item");
    const struct {
        int slot;
        const char *tooltip;
        const char *item;
    } rows[] = {{1, "新規作成", "mniNew"},
                {2, "開く", "mniOpen"},
                {3, "保存", "mniSave"},
                {5, "切り取り", "mniCut"},
                {6, "コピ－", "mniCopy"},
                {7, "貼り付け", "mniPest"},
                {8, "ファイルから貼り付け", "mniFail"},
                {9, "削除", "mniElase"},
                {10, "元に戻す", "mniUndo"},
                {12, "検索", "mniFind"},
                {13, "置換", "mniTikan"},
                {15, "日付と時刻", "mniNow"},
                {16, "白紙", "mniHakusi"},
                {18, "プレビュ－", "mniWWW"}};
    for (const auto &row : rows)
        QTest::addRow("%d", row.slot)
            << row.slot << QString::fromUtf8(row.tooltip) << QString::fromUtf8(row.item);
}

void TestForm1::toolbarSlotsRunTheirMenuItems()
{
    QFETCH(int, slot);
    QFETCH(QString, tooltip);
    QFETCH(QString, item);
    // Toolbar buttons are actions named with the slot in parentheses, for example Toolbar1(3).
    QAction *button = form->action(QStringLiteral("Toolbar1(%1)").arg(slot));
    QVERIFY(button);
    QCOMPARE(button->toolTip(), tooltip);
    QVERIFY(!button->icon().isNull());
    // The button must reach the menu item by triggering its action: a single click has to produce
    // exactly one triggered signal on the menu action.
    QSignalSpy runs(form->action(item), &QAction::triggered);
    button->trigger();
    QCOMPARE(runs.size(), 1);
}

void TestForm1::toolbarSeparatorSlotsDoNothing()
{
    const QList<QAction *> buttons = form->Toolbar1->actions();
    // Slot n is the action at index n - 1, so the 18 actions cover slots 1 to 18.
    QCOMPARE(buttons.size(), 18);
    for (int slot : {4, 11, 14, 17}) {
        QVERIFY(buttons[slot - 1]->isSeparator());
        // A separator slot must do nothing when clicked.
        form->Toolbar1_ButtonClick(slot);
    }
    // Slots 0 and 19 fall outside 1 to 18; the call must ignore them rather than index past the
    // list.
    form->Toolbar1_ButtonClick(0);
    form->Toolbar1_ButtonClick(19);
    // None of the clicks above may change the document or mark it modified.
    QCOMPARE(form->Text1->wholeText(), form->strHead);
    QCOMPARE(form->module1().bModified, false);
}

void TestForm1::tabsShowTheirPages()
{
    const QStringList captions{"基本", "ﾌｫ-ﾑ＆ﾃｰﾌﾞﾙ", "ｽﾀｲﾙ", "IE＆NN", "その他"};
    const QStringList tooltips{"基本タブ", "フォ-ムタブ", "スタイルタブ", "IEとNNタブ",
                               "その他タブ"};
    // The page for each tab, in tab order; the inner loop expects only the page of the current tab
    // to be visible.
    const QList<QWidget *> pages{form->Picture1, form->Picture2, form->Picture9, form->picNN,
                                 form->Picture18};
    QCOMPARE(form->TabStrip1->count(), 5);
    for (int tab = 0; tab < 5; ++tab) {
        QCOMPARE(form->TabStrip1->tabText(tab), captions[tab]);
        QCOMPARE(form->TabStrip1->tabToolTip(tab), tooltips[tab]);
        form->TabStrip1->setCurrentIndex(tab);
        // isVisibleTo works before the form is shown, so the test needs no window on screen.
        for (int page = 0; page < 5; ++page)
            QCOMPARE(pages[page]->isVisibleTo(form.get()), page == tab);
    }
    QCOMPARE(form->Frame1[9]->title(), QStringLiteral("スタイルシ－トに関するタグ"));
    QCOMPARE(form->Frame1[9]->parentWidget(), form->Picture9);
    // Frame1 entries also carry indexed object names, so findChild finds the same group box.
    QCOMPARE(form->findChild<QGroupBox *>("Frame1(5)"), form->Frame1[5]);
}

// Shown in a window as wide as the usual layout and taller than it, where
// every control stands in its usual place.
void TestForm1::showInTheUsualWidth()
{
    form->show();
    // 11940 / 15 = 796 pixels wide; the height of 900 leaves the pages room, so none of them has
    // to scroll.
    form->resize(11940 / 15, 900);
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    // The resize is applied asynchronously, so the test waits until the client area reaches 796
    // before it measures anything.
    QTRY_COMPARE(form->centralWidget()->width(), 11940 / 15);
}

// Where a page stands in the client area while it is not scrolled: at the
// top left of the scroll area that holds it.
QPoint TestForm1::placeOf(QWidget *page) const
{
    const auto all =
        std::array{form->Picture1, form->Picture2, form->Picture9, form->picNN, form->Picture18};
    // The position of the page in this list selects its scroll area, so pageAreas must keep the
    // same order.
    const auto index = std::size_t(std::find(all.begin(), all.end(), page) - all.begin());
    return form->pageAreas.at(index)->pos();
}

// The controls move with the toolbar and the text box fits the window at
// once: it ends where the resize rule puts it and takes the toolbar's room.
void TestForm1::toolbarToggleMovesControls()
{
    showInTheUsualWidth();
    // The text box ends 3 pixels (50 / 15) above the bottom of the client area, whether the
    // toolbar is shown or hidden.
    const int bottom = form->centralWidget()->height() - 50 / 15;
    form->action("mniT")->trigger();
    QVERIFY(!form->action("mniT")->isChecked());
    QVERIFY(!form->Toolbar1->isVisibleTo(form.get()));
    // With the toolbar hidden, the tab strip moves up to y 5 (75 / 15). Four pages sit at y 30
    // (450 / 15), and Picture18 sits at y 25 (375 / 15).
    QCOMPARE(form->TabStrip1->y(), 75 / 15);
    for (QWidget *page : {form->Picture1, form->Picture2, form->Picture9, form->picNN})
        QCOMPARE(placeOf(page).y(), 450 / 15);
    QCOMPARE(placeOf(form->Picture18).y(), 375 / 15);
    // The text box then starts at y 5 and grows by the 25 pixels the toolbar gave up.
    QCOMPARE(form->Text1->geometry(), QRect(0, 75 / 15, 6615 / 15, bottom - 75 / 15));

    form->action("mniT")->trigger();
    QVERIFY(form->action("mniT")->isChecked());
    QVERIFY(form->Toolbar1->isVisibleTo(form.get()));
    // With the toolbar shown again, the tab strip is at y 30 and every page at y 55 (825 / 15).
    QCOMPARE(form->TabStrip1->y(), 450 / 15);
    for (QWidget *page :
         {form->Picture1, form->Picture2, form->Picture9, form->picNN, form->Picture18})
        QCOMPARE(placeOf(page).y(), 825 / 15);
    QCOMPARE(form->Text1->geometry(), QRect(0, 450 / 15, 6615 / 15, bottom - 450 / 15));
    // This height is bottom - 30 = height - 3 - 30 = height - 33, which agrees with 500 / 15 = 33.
    QCOMPARE(form->Text1->height(), form->centralWidget()->height() - 500 / 15);
}

void TestForm1::tagTabToggleWidensTheTextBox()
{
    showInTheUsualWidth();
    const int height = form->Text1->height();
    // Tab 3 (picNN) is chosen first, so the test can later check that the current tab is restored.
    form->TabStrip1->setCurrentIndex(3);
    form->action("mniTag")->trigger();
    QVERIFY(!form->action("mniTag")->isChecked());
    QVERIFY(!form->TabStrip1->isVisibleTo(form.get()));
    for (QWidget *page :
         {form->Picture1, form->Picture2, form->Picture9, form->picNN, form->Picture18})
        QVERIFY(!page->isVisibleTo(form.get()));
    // With the tab area hidden, the text box takes the full width of 796 and keeps its height.
    QCOMPARE(form->Text1->width(), 11940 / 15);
    QCOMPARE(form->Text1->height(), height);

    form->action("mniTag")->trigger();
    QVERIFY(form->TabStrip1->isVisibleTo(form.get()));
    // When the tab area comes back, only the page of the tab chosen earlier shows again, not the
    // first page.
    QVERIFY(form->picNN->isVisibleTo(form.get()));
    QVERIFY(!form->Picture1->isVisibleTo(form.get()));
    // The width returns to 441 pixels (6615 / 15).
    QCOMPARE(form->Text1->width(), 6615 / 15);
    QCOMPARE(form->Text1->height(), height);
}

void TestForm1::resizeFollowsTheWindowHeight()
{
    form->show();
    form->resize(900, 700);
    // At each window height the text box fills the client area less 33 pixels (500 / 15).
    QTRY_COMPARE(form->Text1->height(), form->centralWidget()->height() - 500 / 15);
    const QRect tabs = form->TabStrip1->geometry();
    form->resize(900, 800);
    QTRY_COMPARE(form->Text1->height(), form->centralWidget()->height() - 500 / 15);
    // The tab strip does not move or grow when only the window height changes.
    QCOMPARE(form->TabStrip1->geometry(), tabs);
    form->resize(700, 20);
    // A window 20 pixels tall leaves less room than the 33-pixel margin; the text box height must
    // stay at zero or above.
    QVERIFY(form->Text1->height() >= 0);
}

// In the restored window the pages are taller than the client area: each
// scrolls, ends above the status bar, keeps all its width beside the scroll
// bar, and brings its lowest control into view when it takes the keyboard.
// The tab strip keeps its right edge; the text box gives up the bar's width.
void TestForm1::pagesScrollInALowWindow()
{
    form->show();
    // 792 by 551 pixels (11880 / 15 by 8265 / 15), which is lower than the pages are tall.
    form->resize(11880 / 15, 8265 / 15);
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    // The test waits until the client area fills the space between its top and the status bar
    // before it measures the pages.
    QTRY_COMPARE(form->centralWidget()->height(),
                 form->statusBar()->y() - form->centralWidget()->y());
    const int clientHeight = form->centralWidget()->height();
    for (int tab = 0; tab < 5; ++tab) {
        form->TabStrip1->setCurrentIndex(tab);
        QScrollArea &area = *form->pageAreas[std::size_t(tab)];
        QVERIFY(area.isVisible());
        QVERIFY(area.geometry().bottom() < clientHeight);
        QVERIFY(area.verticalScrollBar()->isVisible());
        // The viewport must be at least as wide as the page, so the vertical bar does not cause
        // horizontal scrolling.
        QVERIFY(area.viewport()->width() >= area.widget()->width());
        QWidget *lowest = nullptr;
        // Finds the visible control that takes Tab focus and sits lowest on the page, by comparing
        // the y of each control's top left corner in page coordinates.
        for (QWidget *control : area.widget()->findChildren<QWidget *>())
            if (control->isVisible() && control->focusPolicy() & Qt::TabFocus &&
                (!lowest || control->mapTo(area.widget(), QPoint()).y() >
                                lowest->mapTo(area.widget(), QPoint()).y()))
                lowest = control;
        QVERIFY(lowest);
        lowest->setFocus();
        // After focusing it, the scroll area must bring the whole control inside the viewport; the
        // scroll may arrive later, so QTRY retries.
        QTRY_VERIFY(area.viewport()->rect().contains(
            QRect(lowest->mapTo(area.viewport(), QPoint()), lowest->size())));
    }
    // The tab strip's right edge stays at 795 (796 - 1), as in the usual layout.
    QCOMPARE(form->TabStrip1->geometry().right(), 11940 / 15 - 1);
    // The text box ends 4 pixels (60 / 15) left of the tab strip. For example, with the strip at x
    // 445, the box's right edge is 440.
    QCOMPARE(form->Text1->geometry().right() + 1 + 60 / 15, form->TabStrip1->x());
}

// Docked at the top, the toolbar spans the window at any width.
void TestForm1::toolbarSpansTheWindow()
{
    form->show();
    for (const int width : {1400, 700}) {
        form->resize(width, 700);
        QTRY_COMPARE(form->centralWidget()->width(), width);
        // For each width, the toolbar starts at the top left, spans the full width, and is 28
        // pixels high (420 / 15).
        QCOMPARE(form->Toolbar1->geometry(), QRect(0, 0, width, 420 / 15));
    }
}

void TestForm1::changeTrackingMarksAndDisablesSelectAll()
{
    TextBox &text = *form->Text1;
    text.setWholeText(QStringLiteral("x"));
    // The flag is cleared after the text is set, so the assertion below proves that the keystroke
    // marked the document.
    form->module1().bModified = false;
    text.setCaret(1);
    QTest::keyClick(&text, Qt::Key_Backspace);
    // Backspace after the only character empties the document. Select All must then be disabled,
    // and typing a character enables it again.
    QCOMPARE(text.wholeText(), QString());
    QVERIFY(!form->action("mniAll")->isEnabled());
    QVERIFY(form->module1().bModified);
    QTest::keyClick(&text, Qt::Key_Z);
    QVERIFY(form->action("mniAll")->isEnabled());
}

void TestForm1::structureMenuWrapsOrInserts_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("caret");
    // Document "AB" with B selected, or the caret after A.
    QTest::newRow("html") << "mniHTML" << false << "A<html></html>B" << 7;
    QTest::newRow("head") << "mniHEAD" << false << "A<head></head>B" << 7;
    QTest::newRow("title") << "mniTitle" << false << "A<title></title>B" << 8;
    QTest::newRow("body") << "mniBODY" << false << "A<body></body>B" << 7;
    // With B selected, the tags wrap it and the caret lands after the wrapped text. For example,
    // A<html>B is 8 characters, so the caret is at 8.
    QTest::newRow("html sel") << "mniHTML" << true << "A<html>B</html>" << 8;
    QTest::newRow("title sel") << "mniTitle" << true << "A<title>B</title>" << 9;
    QTest::newRow("body sel") << "mniBODY" << true << "A<body>B</body>" << 8;
}

void TestForm1::structureMenuWrapsOrInserts()
{
    QFETCH(QString, item);
    QFETCH(bool, selected);
    QFETCH(QString, expected);
    QFETCH(int, caret);
    TextBox &text = *form->Text1;
    text.setWholeText(QStringLiteral("AB"));
    // Starts at offset 1 with a length of 1 when selected, which covers B, or 0, which is a plain
    // caret after A.
    text.setSelection(1, selected ? 1 : 0);
    form->action(item)->trigger();
    QCOMPARE(text.wholeText(), expected);
    QCOMPARE(text.caret(), caret);
    // Inserting or wrapping must mark the document modified.
    QVERIFY(form->module1().bModified);
}

// Creates the application object and runs every private slot of TestForm1 as a test.
QTEST_MAIN(TestForm1)
#include "tst_form1.moc"
