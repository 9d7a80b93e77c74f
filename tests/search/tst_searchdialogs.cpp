/*
 * Drives the find and replace dialogs through the real main window, shown offscreen with scripted
 * platform services, and checks what a user would see. Window builds a Form1 whose message box
 * service is a RecordingMessageBox, so each message is appended to a list and answered OK instead
 * of blocking. Tests then compare that list, the document text and its selection. Dialogs are
 * opened by triggering the same menu actions or toolbar slots a user would, and are reached
 * through form.search afterwards. Each data-driven slot has a _data function whose columns it
 * fetches by name.
 */
#include "app/Form1.h"
#include "editor/TextBox.h"
#include "platform/MessageBox.h"
#include "platform/scripted/ScriptedServices.h"
#include "search/Form7.h"
#include "search/SearchCommands.h"
#include "search/frmFind.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace
{

// Records every message box and answers OK, as a user pressing Enter would.
class RecordingMessageBox : public MessageBoxService
{
public:
    // One shown message. The buttons argument is not kept, since every box gets the same answer.
    struct Box {
        QString text;
        MsgIcon icon;
        QString title;
    };
    // Boxes in the order shown. Tests count them to tell a found match, which adds no box, from an
    // end message, which adds one.
    QList<Box> boxes;

    // Returns OK whatever buttons were asked for, so a caller that branches on the answer always
    // takes the OK branch.
    MsgAnswer show(const QString &text, MsgIcon icon, MsgButtons, const QString &title) override
    {
        boxes.append({text, icon, title});
        return MsgAnswer::OK;
    }
};

// Expected texts are compared exactly. kNoSearchText goes with the Critical icon, and the other
// two with Information.
const QString kFindDone = QStringLiteral("文書の検索が終わりました。");
const QString kReplaceDone = QStringLiteral("文書の置換が終わりました。");
const QString kNoSearchText = QStringLiteral("検索する文字が入っていません。");

// Keeps every scripted service but swaps in the given message box, so only messages are recorded.
Services withMessages(std::shared_ptr<MessageBoxService> messages)
{
    Services services = ScriptedServices().services();
    services.messageBox = std::move(messages);
    return services;
}

// The main window, shown offscreen, with a document and recorded messages.
struct Window {
    // Declared before form because form is built from it, and members initialise in declaration
    // order.
    std::shared_ptr<RecordingMessageBox> messages = std::make_shared<RecordingMessageBox>();
    Form1 form{withMessages(messages)};
    // Reference into the form's own text box. It stays valid as long as form, which this struct
    // owns.
    TextBox &document = *form.Text1;

    // Shows the form first, then sets the text and selection, so a dialog opened afterwards loads
    // this selection.
    explicit Window(const QString &text, int selStart = 0, int selLength = 0)
    {
        form.show();
        document.setWholeText(text);
        document.setSelection(selStart, selLength);
    }

    // The pointer is read only after the trigger, because triggering the action is what opens or
    // raises the dialog.
    frmFind &openFind()
    {
        form.action(QStringLiteral("mniFind"))->trigger();
        return *form.search->findDialog();
    }

    Form7 &openReplace()
    {
        form.action(QStringLiteral("mniTikan"))->trigger();
        return *form.search->replaceDialog();
    }

    // Packs start and length into a QPoint so it compares directly with the Selection alias.
    QPoint selection() const { return {document.selStart(), document.selLength()}; }
};

using Selection = QPoint; // start, length

} // namespace

class TestSearchDialogs : public QObject
{
    Q_OBJECT

private slots:
    // Test mode sends standard paths to test locations, so settings the form touches do not reach
    // the user's real ones.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void openedByMenuAndToolbar_data();
    void openedByMenuAndToolbar();
    void loadTakesTheSelection_data();
    void loadTakesTheSelection();
    void reopening_data();
    void reopening();
    void emptySearchText_data();
    void emptySearchText();

    void findClicks_data();
    void findClicks();
    void findFromAfterSelection();
    void checkingCheck2AgainSearchesFromTop();

    void replaceStep_data();
    void replaceStep();
    void replaceAll_data();
    void replaceAll();

    void keyboardReturnsToTheDocument_data();
    void keyboardReturnsToTheDocument();
};

void TestSearchDialogs::openedByMenuAndToolbar_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("toolbarSlot");
    QTest::addColumn<QString>("dialogName");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("size");

    // A toolbarSlot of 0 means the menu item is triggered. A nonzero slot goes to
    // Toolbar1_ButtonClick, and the empty item is then unused.
    QTest::newRow("find, menu") << "mniFind" << 0 << "frmFind"
                                << "検索" << QSize(369, 80);
    QTest::newRow("find, toolbar") << "" << 12 << "frmFind"
                                   << "検索" << QSize(369, 80);
    QTest::newRow("replace, menu") << "mniTikan" << 0 << "Form7"
                                   << "文字列の置換" << QSize(358, 95);
    QTest::newRow("replace, toolbar") << "" << 13 << "Form7"
                                      << "文字列の置換" << QSize(358, 95);
}

void TestSearchDialogs::openedByMenuAndToolbar()
{
    QFETCH(QString, item);
    QFETCH(int, toolbarSlot);
    QFETCH(QString, dialogName);
    QFETCH(QString, caption);
    QFETCH(QSize, size);

    Window window(QStringLiteral("abc"));
    if (toolbarSlot)
        window.form.Toolbar1_ButtonClick(toolbarSlot);
    else
        window.form.action(item)->trigger();

    // Looking the dialog up by object name among the form's children also shows that it was
    // created under the form.
    auto *dialog = window.form.findChild<QDialog *>(dialogName);
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    // The dialog is not modal, so the document must still accept edits, as checked at the end.
    QVERIFY(!dialog->isModal());
    QCOMPARE(dialog->parentWidget(), &window.form);
    QCOMPARE(dialog->windowTitle(), caption);
    QCOMPARE(dialog->size(), size);
    // Command1 is the default button, so pressing Enter in the dialog presses it.
    QVERIFY(dialog->findChild<QPushButton *>(QStringLiteral("Command1"))->isDefault());

    // The document stays editable while the dialog is open.
    window.document.setCaret(3);
    // With the caret after the third character, inserting d appends it, so abc becomes abcd.
    window.document.replaceSelection(QStringLiteral("d"));
    QCOMPARE(window.document.wholeText(), QStringLiteral("abcd"));
}

void TestSearchDialogs::loadTakesTheSelection_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Selection>("selection");
    QTest::addColumn<QString>("expected");

    // Each row is added once per dialog. The find dialog's search field is Text1, and the replace
    // dialog's is txtSerch.
    for (const auto &[item, field] : {std::pair{"mniFind", "Text1"}, {"mniTikan", "txtSerch"}}) {
        // Selection (3, 2) in <p>タグ</p> covers the two characters after <p>.
        QTest::addRow("%s word", item)
            << item << field << "<p>タグ</p>" << Selection(3, 2) << "タグ";
        QTest::addRow("%s nothing selected", item)
            << item << field << "abc" << Selection(1, 0) << "";
        // Selection (0, 4) of a\r\nb\r\nc covers a, CR, LF and b, so line breaks must reach the
        // field unchanged.
        QTest::addRow("%s lines", item)
            << item << field << "a\r\nb\r\nc" << Selection(0, 4) << "a\r\nb";
        // A 40000-character selection must be taken whole, not cut short.
        const QString longText(40000, u'x');
        QTest::addRow("%s long", item)
            << item << field << longText << Selection(0, 40000) << longText;
    }
}

void TestSearchDialogs::loadTakesTheSelection()
{
    QFETCH(QString, item);
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(Selection, selection);
    QFETCH(QString, expected);

    Window window(text, selection.x(), selection.y());
    window.form.action(item)->trigger();

    // Both dialog types are held as QWidget only so findChild can be called on either.
    QWidget *dialog = item == QLatin1String("mniFind")
                          ? static_cast<QWidget *>(window.form.search->findDialog())
                          : window.form.search->replaceDialog();
    auto *edit = dialog->findChild<QLineEdit *>(field);
    QCOMPARE(edit->text(), expected);
    // The loaded text is also fully selected, so typing replaces it.
    QCOMPARE(edit->selectedText(), expected);
    // These lookups search the whole form, so each check runs only when that dialog's child
    // exists. Check2 must start checked, and txtReplace must start empty.
    if (auto *check2 = window.form.findChild<QCheckBox *>(QStringLiteral("Check2")))
        QVERIFY(check2->isChecked());
    if (auto *replacement = window.form.findChild<QLineEdit *>(QStringLiteral("txtReplace")))
        QCOMPARE(replacement->text(), QString());
}

void TestSearchDialogs::reopening_data()
{
    QTest::addColumn<bool>("replace");
    QTest::addColumn<QString>("closeBy");

    // Six rows: each dialog is closed by its close button, by Escape, or by the window close.
    for (const bool replace : {false, true}) {
        for (const char *closeBy : {"button", "Esc", "close box"})
            QTest::addRow("%s, %s", replace ? "replace" : "find", closeBy) << replace << closeBy;
    }
}

// Opening again while open only brings the dialog forward; closing it by
// any way unloads it, so the next Open starts from the load step.
void TestSearchDialogs::reopening()
{
    QFETCH(bool, replace);
    QFETCH(QString, closeBy);

    // abc, the first three characters, is selected so the first load takes it.
    Window window(QStringLiteral("abc def"), 0, 3);
    const auto open = [&]() -> QDialog * {
        if (replace)
            return &window.openReplace();
        return &window.openFind();
    };
    QDialog *dialog = open();
    const auto field = [&](const char *name) {
        return dialog->findChild<QLineEdit *>(QString::fromUtf8(name));
    };
    const auto check = [&](const char *name) {
        return dialog->findChild<QCheckBox *>(QString::fromUtf8(name));
    };
    // Edits made here must survive a second open but not a close.
    QLineEdit *search = field(replace ? "txtSerch" : "Text1");
    search->setText(QStringLiteral("typed"));
    if (replace) {
        field("txtReplace")->setText(QStringLiteral("other"));
    } else {
        check("Check1")->click();
        check("Check2")->click();
    }
    // Moving the selection to def shows whether an open reloads from the document. The second open
    // must not reload, but the open after closing must.
    window.document.setSelection(4, 3);

    // Getting the same pointer shows that opening again raised the existing dialog instead of
    // creating a new one.
    QCOMPARE(open(), dialog);
    QCOMPARE(search->text(), QStringLiteral("typed"));
    if (replace) {
        QCOMPARE(field("txtReplace")->text(), QStringLiteral("other"));
    } else {
        QVERIFY(check("Check1")->isChecked());
        QVERIFY(!check("Check2")->isChecked());
    }

    // The QPointer becomes null once the dialog is deleted, which is how unloading is detected.
    QPointer<QDialog> closing = dialog;
    // The close button is Command3 on the replace dialog and Command2 on the find dialog.
    if (closeBy == u"button")
        dialog->findChild<QPushButton *>(replace ? "Command3" : "Command2")->click();
    else if (closeBy == u"Esc")
        QTest::keyClick(dialog, Qt::Key_Escape);
    else
        dialog->close();
    // QTRY_VERIFY polls while running the event loop, so a deletion that happens after the close
    // call returns is still seen.
    QTRY_VERIFY(!closing);

    // The new dialog loads the current selection, def, and its other controls start from their
    // defaults.
    dialog = open();
    QCOMPARE(field(replace ? "txtSerch" : "Text1")->text(), QStringLiteral("def"));
    if (replace) {
        QCOMPARE(field("txtReplace")->text(), QString());
        // bFound starts false on a freshly loaded replace dialog.
        QCOMPARE(static_cast<Form7 *>(dialog)->bFound, false);
    } else {
        QVERIFY(!check("Check1")->isChecked());
        QVERIFY(check("Check2")->isChecked());
    }
}

void TestSearchDialogs::emptySearchText_data()
{
    QTest::addColumn<bool>("replace");
    QTest::addColumn<QString>("button");

    // Command1 is the step button in both dialogs. Command2 on the replace dialog replaces all.
    QTest::newRow("find") << false << "Command1";
    QTest::newRow("replace step") << true << "Command1";
    QTest::newRow("replace all") << true << "Command2";
}

void TestSearchDialogs::emptySearchText()
{
    QFETCH(bool, replace);
    QFETCH(QString, button);

    // With the caret at 1 and nothing selected, the search field loads empty.
    Window window(QStringLiteral("abc"), 1, 0);
    QDialog *dialog = replace ? static_cast<QDialog *>(&window.openReplace())
                              : static_cast<QDialog *>(&window.openFind());
    // A selection set after opening must come through the failed click unchanged.
    window.document.setSelection(1, 1);
    dialog->findChild<QPushButton *>(button)->click();

    // Exactly one box is expected: the empty-field check stops the click before any search or
    // replacement.
    QCOMPARE(window.messages->boxes.size(), 1);
    QCOMPARE(window.messages->boxes[0].text, kNoSearchText);
    QCOMPARE(window.messages->boxes[0].icon, MsgIcon::Critical);
    QCOMPARE(window.messages->boxes[0].title, QStringLiteral("検索"));
    QCOMPARE(window.document.wholeText(), QStringLiteral("abc"));
    QCOMPARE(window.selection(), Selection(1, 1));
    // Check2 is still checked because no search ran.
    if (!replace)
        QVERIFY(window.form.findChild<QCheckBox *>(QStringLiteral("Check2"))->isChecked());
}

void TestSearchDialogs::findClicks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<bool>("exact");
    // The start of the selection after each click; -1 for the end message.
    QTest::addColumn<QList<int>>("found");

    // bc in abcabc is found at 1, then at 4. The third click finds none and shows the end message.
    QTest::newRow("each next") << "abcabc"
                               << "bc" << false << QList{1, 4, -1};
    // After the end message the selection stays at 3. Further clicks repeat the message instead of
    // wrapping round to 0.
    QTest::newRow("no wrap, message repeated") << "abcabc"
                                               << "abc" << false << QList{0, 3, -1, -1, -1};
    // Overlaps are skipped: after aa at 0 the next search starts at 2, where only one a is left.
    QTest::newRow("overlapping") << "aaa"
                                 << "aa" << false << QList{0, -1, -1};
    QTest::newRow("not found") << "abc"
                               << "x" << false << QList{-1, -1};
    // CR and LF count as one position each, so the second a\r\nb starts at 5.
    QTest::newRow("line break") << "a\r\nb a\r\nb"
                                << "a\r\nb" << true << QList{0, 5, -1};
    // Positions are in UTF-16 units. The emoji takes two, so the second emoji starts at 3.
    QTest::newRow("surrogates") << "😀x😀"
                                << "😀" << true << QList{0, 3, -1};

    // Each pair finds the folded form at 1, after the x. With Check1 set for an exact match, it
    // finds nothing.
    const auto both = [](const char *name, const QString &text, const QString &pattern) {
        QTest::addRow("folded %s", name) << text << pattern << false << QList{1, -1};
        QTest::addRow("exact %s", name) << text << pattern << true << QList{-1};
    };
    both("ABC finds abc", "xabc", "ABC");
    both("katakana finds hiragana", "xあいう", "アイウ");
    both("half-width finds katakana", "xア", "ｱ");
    both("full-width finds ASCII", "x<p>", "＜Ｐ＞");
    both("upper case full-width finds lower case", "xｂ", "B");
}

// Clicks "検索(&F)" again and again on a dialog opened with nothing selected.
void TestSearchDialogs::findClicks()
{
    QFETCH(QString, text);
    QFETCH(QString, pattern);
    QFETCH(bool, exact);
    QFETCH(QList<int>, found);

    Window window(text);
    frmFind &dialog = window.openFind();
    dialog.Text1->setText(pattern);
    dialog.Check1->setChecked(exact);

    // Nothing is selected until the first match. After an end message the selection keeps its last
    // value.
    Selection expected(0, 0);
    qsizetype messages = 0;
    for (const int start : found) {
        dialog.Command1->click();
        if (start < 0) {
            ++messages;
            QCOMPARE(window.messages->boxes.size(), messages);
            QCOMPARE(window.messages->boxes.last().text, kFindDone);
            QCOMPARE(window.messages->boxes.last().icon, MsgIcon::Information);
            QCOMPARE(window.messages->boxes.last().title, QStringLiteral("検索"));
        } else {
            // A match selects exactly the pattern's length in UTF-16 units.
            expected = Selection(start, int(pattern.size()));
        }
        QCOMPARE(window.selection(), expected);
        QCOMPARE(window.messages->boxes.size(), messages);
        // Check2 is cleared after every click, so later clicks continue after the selection
        // instead of starting over.
        QVERIFY(!dialog.Check2->isChecked());
        // Focus returns to the document after every click, including the ones that end with a
        // message.
        QCOMPARE(window.form.focusWidget(), window.form.Text1);
    }
    // Find never edits the text.
    QCOMPARE(window.document.wholeText(), text);
}

// With "ファイルの先頭から検索(&T)" cleared the search starts after the
// selection, or at the caret.
void TestSearchDialogs::findFromAfterSelection()
{
    Window window(QStringLiteral("ab ab ab ab"));
    frmFind &dialog = window.openFind();
    dialog.Text1->setText(QStringLiteral("ab"));
    // With Check2 cleared, the search starts from the selection or caret instead of from the top.
    dialog.Check2->setChecked(false);

    // Selection (3, 2) covers the second ab, so the search starts at 5 and finds the ab at 6.
    window.document.setSelection(3, 2);
    dialog.Command1->click();
    QCOMPARE(window.selection(), Selection(6, 2));

    // A caret at 4, inside the second ab, starts the search there, so the next match is again at
    // 6.
    window.document.setSelection(4, 0);
    dialog.Command1->click();
    QCOMPARE(window.selection(), Selection(6, 2));
    QVERIFY(window.messages->boxes.isEmpty());
}

void TestSearchDialogs::checkingCheck2AgainSearchesFromTop()
{
    // The caret is at 3, the end of aXa, but Check2 starts checked, so the first click searches
    // from the top.
    Window window(QStringLiteral("aXa"), 3);
    frmFind &dialog = window.openFind();
    dialog.Text1->setText(QStringLiteral("a"));
    // The clicks find 0, then 2, then nothing. The third click shows the only end message and
    // leaves 2 selected.
    for (int click = 0; click < 3; ++click)
        dialog.Command1->click();
    QCOMPARE(window.messages->boxes.size(), 1);
    QCOMPARE(window.selection(), Selection(2, 1));

    // Checking Check2 again makes the next click start from the top and find 0. That click clears
    // Check2 once more.
    dialog.Check2->click();
    dialog.Command1->click();
    QCOMPARE(window.selection(), Selection(0, 1));
    QVERIFY(!dialog.Check2->isChecked());
}

void TestSearchDialogs::replaceStep_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Selection>("selection");
    QTest::addColumn<QString>("search");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<QString>("expectedText");
    // The selection afterwards; after the end message, the caret.
    QTest::addColumn<Selection>("expectedSelection");
    QTest::addColumn<bool>("found");

    // The selected cat becomes cow, and then the next cat, at 8, is selected.
    QTest::newRow("selection is search text") << "cat dog cat" << Selection(0, 3) << "cat"
                                              << "cow"
                                              << "cow dog cat" << Selection(8, 3) << true;
    // Replacing the last cat leaves the caret after cow at 11, shows the end message and sets
    // bFound to false.
    QTest::newRow("last occurrence") << "cat dog cat" << Selection(8, 3) << "cat"
                                     << "cow"
                                     << "cat dog cow" << Selection(11, 0) << false;
    // A selection that is not the search text is left alone, and only the next match is selected.
    QTest::newRow("selection is other text") << "cat dog cat" << Selection(4, 3) << "cat"
                                             << "cow"
                                             << "cat dog cat" << Selection(8, 3) << true;
    // A selection inside cat does not count. The search starts after it, at 2, so the cat at 0 is
    // passed and the one at 8 is selected.
    QTest::newRow("selection inside occurrence") << "cat dog cat" << Selection(1, 1) << "cat"
                                                 << "cow"
                                                 << "cat dog cat" << Selection(8, 3) << true;
    // With only a caret, the first step selects the cat at 0 without replacing anything.
    QTest::newRow("caret at occurrence") << "cat dog cat" << Selection(0, 0) << "cat"
                                         << "cow"
                                         << "cat dog cat" << Selection(0, 3) << true;
    // Deleting the selected - at 1 gives ab-c, and the next -, now at 2, is selected.
    QTest::newRow("empty replacement") << "a-b-c" << Selection(1, 1) << "-"
                                       << ""
                                       << "ab-c" << Selection(2, 1) << true;
    // Replacing the first a with aa gives aaa. The search resumes after the inserted text, at 2,
    // so the inserted a is not matched again.
    QTest::newRow("replacement holds search") << "aa" << Selection(0, 1) << "a"
                                              << "aa"
                                              << "aaa" << Selection(2, 1) << true;
    // The step compares exactly, so ABC is kept and the abc at 4 is selected.
    QTest::newRow("selection differs in case") << "ABC abc" << Selection(0, 3) << "abc"
                                               << "x"
                                               << "ABC abc" << Selection(4, 3) << true;
    QTest::newRow("ABC does not match abc") << "abc" << Selection(0, 0) << "ABC"
                                            << "x"
                                            << "abc" << Selection(0, 0) << false;
    QTest::newRow("kana differs") << "あい" << Selection(0, 0) << "ア"
                                  << "x"
                                  << "あい" << Selection(0, 0) << false;
    // a\r\nb becomes X, giving X a\r\nb, and the next occurrence is at 2.
    QTest::newRow("line break") << "a\r\nb a\r\nb" << Selection(0, 4) << "a\r\nb"
                                << "X"
                                << "X a\r\nb" << Selection(2, 4) << true;
}

void TestSearchDialogs::replaceStep()
{
    QFETCH(QString, text);
    QFETCH(Selection, selection);
    QFETCH(QString, search);
    QFETCH(QString, replacement);
    QFETCH(QString, expectedText);
    QFETCH(Selection, expectedSelection);
    QFETCH(bool, found);

    Window window(text, selection.x(), selection.y());
    Form7 &dialog = window.openReplace();
    dialog.txtSerch->setText(search);
    dialog.txtReplace->setText(replacement);
    // Command1 runs one replace step.
    dialog.Command1->click();

    QCOMPARE(window.document.wholeText(), expectedText);
    QCOMPARE(window.selection(), expectedSelection);
    QCOMPARE(dialog.bFound, found);
    // A box appears only when no next match is left.
    QCOMPARE(window.messages->boxes.size(), found ? 0 : 1);
    if (!found) {
        QCOMPARE(window.messages->boxes[0].text, kReplaceDone);
        QCOMPARE(window.messages->boxes[0].icon, MsgIcon::Information);
        QCOMPARE(window.messages->boxes[0].title, QStringLiteral("置換の終了"));
    }
    QCOMPARE(window.form.focusWidget(), window.form.Text1);
}

void TestSearchDialogs::replaceAll_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Selection>("selection");
    QTest::addColumn<QString>("search");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<QString>("expectedText");
    QTest::addColumn<int>("expectedCaret");

    // expectedCaret is just after the last replacement in the new text, or 0 when nothing was
    // replaced.
    QTest::newRow("every one") << "aaaa" << Selection(0, 0) << "a"
                               << "b"
                               << "bbbb" << 4;
    QTest::newRow("replacement holds search") << "aa" << Selection(0, 0) << "a"
                                              << "aa"
                                              << "aaaa" << 4;
    QTest::newRow("empty replacement") << "a-b-c" << Selection(0, 0) << "-"
                                       << ""
                                       << "abc" << 2;
    // Overlaps count once: the aa at 0 and the aa at 2 each become b, and the last a stays.
    QTest::newRow("overlapping") << "aaaaa" << Selection(0, 0) << "aa"
                                 << "b"
                                 << "bba" << 2;
    QTest::newRow("not found") << "abc" << Selection(1, 1) << "d"
                               << "e"
                               << "abc" << 0;
    QTest::newRow("exact") << "ABC abc アあ" << Selection(0, 0) << "abc"
                           << "x"
                           << "ABC x アあ" << 5;
    // Replace all ignores the selection at 4 and starts at 0, so both x become yy and the caret
    // ends at 7.
    QTest::newRow("from the top, whatever the selection") << "x a x a" << Selection(4, 1) << "x"
                                                          << "yy"
                                                          << "yy a yy a" << 7;
    QTest::newRow("line breaks") << "a\r\nb\r\n"
                                 << Selection(0, 0) << "\r\n"
                                 << "<br>\r\n"
                                 << "a<br>\r\nb<br>\r\n"
                                 << 14;
    QTest::newRow("everything deleted") << "aaa" << Selection(0, 0) << "a"
                                        << ""
                                        << "" << 0;
    QTest::newRow("text after the last") << "<b>x</b> y" << Selection(0, 0) << "b>"
                                         << "strong>"
                                         << "<strong>x</strong> y" << 18;
    // Occurrences far apart are replaced one by one, close ones in one go.
    const QString far(5000, u'-');
    QTest::newRow("far apart") << "a" + far + "a\r\n"
                               << Selection(0, 0) << "a"
                               << "bb"
                               << "bb" + far + "bb\r\n"
                               << 5004;
}

void TestSearchDialogs::replaceAll()
{
    QFETCH(QString, text);
    QFETCH(Selection, selection);
    QFETCH(QString, search);
    QFETCH(QString, replacement);
    QFETCH(QString, expectedText);
    QFETCH(int, expectedCaret);

    Window window(text, selection.x(), selection.y());
    // Cleared first, so the later check shows that replace all set the flag itself.
    window.form.module1().bModified = false;
    Form7 &dialog = window.openReplace();
    dialog.txtSerch->setText(search);
    dialog.txtReplace->setText(replacement);
    // Command2 replaces all occurrences in one click.
    dialog.Command2->click();

    QCOMPARE(window.document.wholeText(), expectedText);
    QCOMPARE(window.selection(), Selection(expectedCaret, 0));
    QCOMPARE(window.document.caret(), expectedCaret);
    // bFound is false after replace all, as it is after a step that finds no next match.
    QVERIFY(!dialog.bFound);
    QCOMPARE(window.messages->boxes.size(), 1);
    QCOMPARE(window.messages->boxes[0].text, kReplaceDone);
    QCOMPARE(window.messages->boxes[0].icon, MsgIcon::Information);
    QCOMPARE(window.messages->boxes[0].title, QStringLiteral("置換の終了"));
    QCOMPARE(window.form.focusWidget(), window.form.Text1);
    // The main window hears of the change.
    QCOMPARE(window.form.module1().bModified, text != expectedText);
    // mniAll is enabled only while the document has text, so the everything deleted row turns it
    // off.
    QCOMPARE(window.form.action(QStringLiteral("mniAll"))->isEnabled(), !expectedText.isEmpty());

    // One undo step takes the whole replacement back.
    QCOMPARE(window.document.isUndoAvailable(), text != expectedText);
    // Undo is called even when nothing changed, and the text must then stay as it was.
    window.document.undo();
    QCOMPARE(window.document.wholeText(), text);
}

void TestSearchDialogs::keyboardReturnsToTheDocument_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("find") << "find";
    QTest::newRow("replace") << "replace";
    QTest::newRow("replace all") << "replace all";
}

// After a click in the modeless dialog the main window is active again, so
// the next key typed goes into the document, not into the dialog.
void TestSearchDialogs::keyboardReturnsToTheDocument()
{
    QFETCH(QString, button);
    Window window(QStringLiteral("ab ab"));
    QWidget *dialog = nullptr;
    QPushButton *command = nullptr;
    if (button == u"find") {
        frmFind &find = window.openFind();
        find.Text1->setText(QStringLiteral("ab"));
        dialog = &find;
        command = find.Command1;
    } else {
        Form7 &replace = window.openReplace();
        replace.txtSerch->setText(QStringLiteral("ab"));
        replace.txtReplace->setText(QStringLiteral("x"));
        dialog = &replace;
        command = button == u"replace" ? replace.Command1 : replace.Command2;
    }
    // The dialog is made active first, so the return of activation to the form after the click can
    // be observed.
    dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dialog));

    command->click();
    // QTRY_COMPARE waits, because activation changes arrive through the event loop.
    QTRY_COMPARE(QApplication::activeWindow(), &window.form);
    QCOMPARE(QApplication::focusWidget(), window.form.Text1);
}

// Needs a full QApplication, because real widgets are shown.
QTEST_MAIN(TestSearchDialogs)
#include "tst_searchdialogs.moc"
