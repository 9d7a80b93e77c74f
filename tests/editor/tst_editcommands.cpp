/*
 * Drives a shown Form1 through its menu and toolbar actions by name, then checks the text, caret,
 * selection, clipboard, modified flag, undo history and focus. init builds a fresh window on the
 * scripted services before each test, and cleanup destroys it; the date tests set the scripted
 * clock first. load puts text into Text1 as an unmodified document and moves the focus to
 * TabStrip1, so every check can show whether a command brings the focus back. run looks the action
 * up by its item name and triggers it without a click.
 */
#include "../FcitxStyleInput.h"
#include "app/Form1.h"
#include "editor/LetterConversion.h"
#include "editor/TextBox.h"
#include "platform/scripted/ScriptedServices.h"

#include <QApplication>
#include <QClipboard>
#include <QStandardPaths>
#include <QTabWidget>
#include <QToolBar>
#include <QtTest>
#include <memory>

using namespace Qt::StringLiterals;

class TestEditCommands : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void editingCommandsActOnTheSelection_data();
    void editingCommandsActOnTheSelection();
    void undoReversesTheLastEdit_data();
    void undoReversesTheLastEdit();
    void selectAllTakesEverythingAndKeepsTheFocus();
    void dateAndTimeInsertsAtTheCaretOrOverTheSelection_data();
    void dateAndTimeInsertsAtTheCaretOrOverTheSelection();
    void toolbarCommandsFinishTheCompositionFirst_data();
    void toolbarCommandsFinishTheCompositionFirst();
    void conversionsReplaceTheWholeTextAsOneStep_data();
    void conversionsReplaceTheWholeTextAsOneStep();
    void conversionWithoutChangeLeavesTheDocumentUnmodified();
    void largeDocumentsConvertAsOneStep_data();
    void largeDocumentsConvertAsOneStep();

private:
    // Loads `text` as a freshly opened document, with the focus elsewhere.
    void load(const QString &text, int selStart = 0, int selLength = 0);
    void run(const QString &item);

    ScriptedServices scripted;
    std::unique_ptr<Form1> form;
};

void TestEditCommands::initTestCase()
{
    // Test mode keeps QStandardPaths off the user's real folders, and the Japanese default locale
    // is what makes the inserted date text match the strings below.
    QStandardPaths::setTestModeEnabled(true);
    QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
}

void TestEditCommands::init()
{
    // A new Form1 for every test, so undo history, the modified flag and the text never carry over
    // from one test to the next.
    form = std::make_unique<Form1>(scripted.services());
    form->show();
    // Waiting for activation lets the focus checks and the typed input below reach this window.
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
}

void TestEditCommands::cleanup()
{
    form.reset();
}

void TestEditCommands::load(const QString &text, int selStart, int selLength)
{
    form->Text1->setWholeText(text);
    form->Text1->setSelection(selStart, selLength);
    // Cleared after the text is set, so each test starts unmodified whatever setWholeText did to
    // the flag.
    form->module1().bModified = false;
    // With the focus elsewhere, a test can tell whether a command hands it back to Text1.
    form->TabStrip1->setFocus();
}

void TestEditCommands::run(const QString &item)
{
    form->action(item)->trigger();
}

void TestEditCommands::editingCommandsActOnTheSelection_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("selStart");
    QTest::addColumn<int>("selLength");
    QTest::addColumn<QString>("clipboard"); // null: an empty clipboard
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("expectedClipboard");
    QTest::addColumn<int>("caret");

    const QString old = u"old"_s;
    // In "ab\r\ncd" the selection 1,4 is "b\r\nc", the CR LF counting as two characters, so the
    // cut leaves "ad" with the caret at 1.
    QTest::newRow("cut") << "mniCut"
                         << "ab\r\ncd" << 1 << 4 << old << "ad"
                         << "b\r\nc" << 1;
    QTest::newRow("cut, toolbar") << "Toolbar1(5)"
                                  << "abcd" << 1 << 2 << old << "ad"
                                  << "bc" << 1;
    // With nothing selected, the clipboard keeps "old" and the text is unchanged.
    QTest::newRow("cut nothing") << "mniCut"
                                 << "abc" << 1 << 0 << old << "abc" << old << 1;
    QTest::newRow("copy") << "mniCopy"
                          << "aあ𠮷d" << 1 << 3 << old << "aあ𠮷d"
                          << "あ𠮷" << 4;
    QTest::newRow("copy, toolbar") << "Toolbar1(6)"
                                   << "abcd" << 1 << 2 << old << "abcd"
                                   << "bc" << 3;
    QTest::newRow("copy nothing") << "mniCopy"
                                  << "abc" << 2 << 0 << old << "abc" << old << 2;
    // Pasted line ends stay a mix of LF, CR and CR LF instead of taking the document's form; 3
    // plus the 7 pasted units puts the caret at 10.
    QTest::newRow("paste verbatim line ends") << "mniPest"
                                              << "a\r\nb" << 3 << 0 << "x\ny\rz\r\n"
                                              << "a\r\nx\ny\rz\r\nb"
                                              << "x\ny\rz\r\n"
                                              << 10;
    QTest::newRow("paste over the selection, toolbar") << "Toolbar1(7)"
                                                       << "abcd" << 1 << 2 << "XYZ"
                                                       << "aXYZd"
                                                       << "XYZ" << 4;
    // An empty clipboard pastes nothing: the selected "bc" stays, the clipboard reads as "" and
    // the caret is at 3, the end of the selection.
    QTest::newRow("paste from an empty clipboard") << "mniPest"
                                                   << "abcd" << 1 << 2 << QString() << "abcd"
                                                   << "" << 3;
    QTest::newRow("delete") << "mniElase"
                            << "abcd" << 1 << 2 << old << "ad" << old << 1;
    // Deleting the whole text leaves an empty document with the caret at 0.
    QTest::newRow("delete, toolbar") << "Toolbar1(9)"
                                     << "abcd" << 0 << 4 << old << "" << old << 0;
    QTest::newRow("delete nothing") << "mniElase"
                                    << "abc" << 1 << 0 << old << "abc" << old << 1;
}

void TestEditCommands::editingCommandsActOnTheSelection()
{
    QFETCH(QString, item);
    QFETCH(QString, text);
    QFETCH(int, selStart);
    QFETCH(int, selLength);
    QFETCH(QString, clipboard);
    QFETCH(QString, expected);
    QFETCH(QString, expectedClipboard);
    QFETCH(int, caret);

    // A null entry clears the clipboard so the paste row has nothing to paste.
    if (clipboard.isNull())
        QApplication::clipboard()->clear();
    else
        QApplication::clipboard()->setText(clipboard);
    load(text, selStart, selLength);

    run(item);

    QCOMPARE(form->Text1->wholeText(), expected);
    // The clipboard is checked for every row, so cut and copy must replace "old" and the other
    // commands must leave it.
    QCOMPARE(QApplication::clipboard()->text(), expectedClipboard);
    QCOMPARE(form->Text1->caret(), caret);
    // Rows that change nothing (empty selection, empty clipboard) must leave the flag cleared by
    // load.
    QCOMPARE(form->module1().bModified, expected != text);
    // load left the focus on TabStrip1; every editing command must hand it back to Text1.
    QCOMPARE(QApplication::focusWidget(), form->Text1);
}

void TestEditCommands::undoReversesTheLastEdit_data()
{
    QTest::addColumn<QString>("item");
    QTest::newRow("menu") << "mniUndo";
    QTest::newRow("toolbar") << "Toolbar1(10)";
}

void TestEditCommands::undoReversesTheLastEdit()
{
    QFETCH(QString, item);
    // Two edits: deleting "bc" gives "ad", then typing "X" gives "aXd"; each undo takes back
    // exactly one of them.
    load(u"abcd"_s, 1, 2);
    run(u"mniElase"_s);
    form->Text1->replaceSelection(u"X"_s);
    form->TabStrip1->setFocus();

    run(item);
    QCOMPARE(form->Text1->wholeText(), u"ad"_s);
    run(item);
    QCOMPARE(form->Text1->wholeText(), u"abcd"_s);
    // Undoing back to the loaded text still leaves the document marked modified.
    QVERIFY(form->module1().bModified);
    QCOMPARE(QApplication::focusWidget(), form->Text1);
}

void TestEditCommands::selectAllTakesEverythingAndKeepsTheFocus()
{
    QString text;
    // 2000 lines so that the selection reaches far beyond one screen.
    for (int line = 0; line < 2000; ++line)
        text += u"<p>行 %1</p>\r\n"_s.arg(line);
    text += u"最後"_s;
    load(text, 5, 0);
    QWidget *focus = QApplication::focusWidget();
    QVERIFY(focus != form->Text1);

    run(u"mniAll"_s);

    QCOMPARE(form->Text1->selStart(), 0);
    QCOMPARE(form->Text1->selLength(), text.size());
    QCOMPARE(form->Text1->selText(), text);
    // Unlike the editing commands, select all leaves the focus where it was.
    QCOMPARE(QApplication::focusWidget(), focus);
}

void TestEditCommands::dateAndTimeInsertsAtTheCaretOrOverTheSelection_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("selStart");
    QTest::addColumn<int>("selLength");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("caret");

    // The fixed clock gives 2026/12/12 9:05:07 in the Japanese default locale, 18 characters:
    // after "ab" the caret is at 2 + 18 = 20, over "bc" at 1 + 18 = 19, at the end at 4 + 18 = 22.
    QTest::newRow("at the caret") << "mniNow" << 2 << 0 << "ab2026/12/12 9:05:07cd" << 20;
    QTest::newRow("over the selection") << "mniNow" << 1 << 2 << "a2026/12/12 9:05:07d" << 19;
    QTest::newRow("toolbar, at the end")
        << "Toolbar1(15)" << 4 << 0 << "abcd2026/12/12 9:05:07" << 22;
}

void TestEditCommands::dateAndTimeInsertsAtTheCaretOrOverTheSelection()
{
    QFETCH(QString, item);
    QFETCH(int, selStart);
    QFETCH(int, selLength);
    QFETCH(QString, expected);
    QFETCH(int, caret);

    scripted.clock->time = QDateTime(QDate(2026, 12, 12), QTime(9, 5, 7));
    load(u"abcd"_s, selStart, selLength);

    run(item);

    QCOMPARE(form->Text1->wholeText(), expected);
    QCOMPARE(form->Text1->caret(), caret);
    // Inserting over a selection leaves nothing selected afterwards.
    QCOMPARE(form->Text1->selLength(), 0);
    QVERIFY(form->module1().bModified);
    QCOMPARE(QApplication::focusWidget(), form->Text1);
}

// "nihongo", a toolbar button, "ha": the button does not take the focus, so
// the composition is still open when its command runs; the command acts on
// the committed word and its edit stays.
void TestEditCommands::toolbarCommandsFinishTheCompositionFirst_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("expected");
    QTest::newRow("date and time") << "Toolbar1(15)"
                                   << "abにほんご2026/12/12 9:05:07は";
    QTest::newRow("paste") << "Toolbar1(7)"
                           << "abにほんごXは";
    QTest::newRow("undo") << "Toolbar1(10)"
                          << "abは";
}

void TestEditCommands::toolbarCommandsFinishTheCompositionFirst()
{
    QFETCH(QString, item);
    QFETCH(QString, expected);
    scripted.clock->time = QDateTime(QDate(2026, 12, 12), QTime(9, 5, 7));
    QApplication::clipboard()->setText(u"X"_s);
    FcitxStyleInput input;
    load(u"ab"_s, 2);
    form->Text1->setFocus();
    // Polls until the focus has reached Text1, so the kana typed next go to it.
    QTRY_COMPARE(QApplication::focusWidget(), form->Text1);

    input.typeKana(u"にほんご"_s);
    // A real mouse click on the button, not trigger(), so the button's focus behaviour takes part
    // while the composition is open.
    QTest::mouseClick(form->Toolbar1->widgetForAction(form->action(item)), Qt::LeftButton);
    // The click must leave the focus in Text1, so the second composition also goes there.
    QCOMPARE(QApplication::focusWidget(), form->Text1);
    input.typeKana(u"は"_s);
    // Only "は" is committed here; in the undo row the step taken back is the committed "にほんご",
    // leaving "abは".
    input.commitString(u"は"_s);
    QCOMPARE(form->Text1->wholeText(), expected);
}

void TestEditCommands::conversionsReplaceTheWholeTextAsOneStep_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    // Case changes reach full-width letters as well as ASCII ones, and line ends and quotes stay
    // as they are.
    QTest::newRow("lower") << "mnuHenkanKomozi"
                           << "<BR>\r\n<P ALIGN=\"CENTER\">Ａ</P>"
                           << "<br>\r\n<p align=\"center\">ａ</p>";
    QTest::newRow("upper") << "mnuHenkanOomozi"
                           << "<font color=\"red\">ｚ</font>\r\n"
                           << "<FONT COLOR=\"RED\">Ｚ</FONT>\r\n";
    // ヴ and the half-width ｶ are left alone by the hiragana conversion; the katakana row turns ゔ
    // into ヴ.
    QTest::newRow("hiragana") << "mnuHenkanHira"
                              << "<b>カーソル</b>ヴｶ"
                              << "<b>かーそる</b>ヴｶ";
    QTest::newRow("katakana") << "mnuHenkanKana"
                              << "<!--ひらがな-->\r\nゔ"
                              << "<!--ヒラガナ-->\r\nヴ";
    // ガ becomes the two characters ｶﾞ, the ideographic space a plain space, and 𠮷 stays; the
    // full-width row is the reverse.
    QTest::newRow("half-width") << "mnuHenkanHan"
                                << "＜ｂｒ＞ガイド　𠮷\r\n"
                                << "<br>ｶﾞｲﾄﾞ 𠮷\r\n";
    QTest::newRow("full-width") << "mnuHenkanZen"
                                << "<br>ｶﾞｲﾄﾞ 𠮷\r\n"
                                << "＜ｂｒ＞ガイド　𠮷\r\n";
}

void TestEditCommands::conversionsReplaceTheWholeTextAsOneStep()
{
    QFETCH(QString, item);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    // The selection 3,4 is there to show that each conversion drops it and puts the caret at 0.
    load(text, 3, 4);

    run(item);

    QCOMPARE(form->Text1->wholeText(), expected);
    QCOMPARE(form->Text1->caret(), 0);
    QCOMPARE(form->Text1->selLength(), 0);
    QVERIFY(form->module1().bModified);

    // A single undo restores the whole original text and leaves nothing more to undo, so the
    // conversion is one undo step.
    run(u"mniUndo"_s);
    QCOMPARE(form->Text1->wholeText(), text);
    QVERIFY(!form->Text1->isUndoAvailable());
}

void TestEditCommands::conversionWithoutChangeLeavesTheDocumentUnmodified()
{
    // Nothing to raise: the tags are already upper case and ＡＢＣ is full-width upper case.
    const QString text = u"<P>漢字とＡＢＣ</P>\r\n"_s;
    load(text, 2, 3);

    run(u"mnuHenkanOomozi"_s);

    QCOMPARE(form->Text1->wholeText(), text);
    // Even with no change, the caret goes to 0 and the selection is dropped.
    QCOMPARE(form->Text1->caret(), 0);
    QCOMPARE(form->Text1->selLength(), 0);
    // No change means no modified flag and no undo step.
    QVERIFY(!form->module1().bModified);
    QVERIFY(!form->Text1->isUndoAvailable());
}

// Megabytes of text go back in pieces: growing, shrinking, changed only at
// the end, with a piece stretched to the end of a long line.
void TestEditCommands::largeDocumentsConvertAsOneStep_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<LetterConversion>("conversion");
    QTest::addColumn<QString>("text");

    // Each line is 23 characters, so 100000 of them make 2.3 million; the expected result always
    // comes from convertLetters.
    const QString lines = u"<p>ｶﾞｲﾄﾞ and テキスト</p>\r\n"_s.repeated(100000);
    QTest::newRow("full-width grows") << "mnuHenkanZen" << LetterConversion::FullWidth << lines;
    QTest::newRow("half-width") << "mnuHenkanHan" << LetterConversion::HalfWidth
                                << convertLetters(lines, LetterConversion::FullWidth);
    // Lower-casing changes nothing but the final "END", so the only difference lies at the very
    // end.
    QTest::newRow("one change at the end")
        << "mnuHenkanKomozi" << LetterConversion::LowerCase << lines + u"END"_s;
    const QString shortLines = u"<p>ｶﾞ x</p>\r\n"_s.repeated(55000);
    // One line of 40000 × 5 = 200000 characters lies between two blocks of 55000 short lines.
    QTest::newRow("long line across a piece boundary")
        << "mnuHenkanOomozi" << LetterConversion::UpperCase
        << shortLines + u"abcかﾞ"_s.repeated(40000) + u"\r\n"_s + shortLines;
}

void TestEditCommands::largeDocumentsConvertAsOneStep()
{
    QFETCH(QString, item);
    QFETCH(LetterConversion, conversion);
    QFETCH(QString, text);
    // A caret at 10 rather than 0, so the reset to 0 is visible.
    load(text, 10, 0);

    run(item);

    const QString expected = convertLetters(text, conversion);
    // QVERIFY rather than QCOMPARE keeps a failure from printing megabytes of text.
    QVERIFY(form->Text1->wholeText() == expected);
    // The widget's length must agree with the expected text as well as its content.
    QCOMPARE(form->Text1->textLength(), expected.size());
    QCOMPARE(form->Text1->caret(), 0);
    // Reading back the last four characters by position checks that the end of the document lines
    // up.
    form->Text1->setSelection(expected.size() - 4, 4);
    QCOMPARE(form->Text1->selText(), expected.right(4));
    QVERIFY(form->module1().bModified);

    run(u"mniUndo"_s);
    QVERIFY(form->Text1->wholeText() == text);
    QVERIFY(!form->Text1->isUndoAvailable());
}

QTEST_MAIN(TestEditCommands)
#include "tst_editcommands.moc"
