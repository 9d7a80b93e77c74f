/*
 * Tests for TextBox, an editing box driven through Scintilla messages. They cover positions
 * counted in UTF-16 units, line ends and NUL kept verbatim, paste and drop, the change signal and
 * undo steps. They also cover what the input method sees and how compositions and commits are
 * placed, the accessible text interface, loading into a document aside, and the layout cache. Most
 * tests share the `box` member and reseed it with setWholeText. Tests that need a shown, focused
 * window and a simulated input method build a local TextBox and FcitxStyleInput, using the helpers
 * composition, clickLineStart, showFocused and settle.
 */
#include "../FcitxStyleInput.h"
#include "editor/PreeditFormats.h"
#include "editor/TextBox.h"
#include "editor/TextLoader.h"

#include <QAccessible>
#include <QClipboard>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTextCharFormat>
#include <QtTest>

// Delivers a drop as the toolkit would once a drag ends over the box.
class DroppableBox : public TextBox
{
public:
    // Reaches the protected dropEvent so a test can deliver a QDropEvent directly, with no drag
    // session.
    void drop(QDropEvent *event) { dropEvent(event); }
};

class TestTextBox : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void keepsTheLayoutsOfTheLinesShown();
    void loaderFillsADocumentAside();
    void positionsCountUtf16Units_data();
    void positionsCountUtf16Units();
    void caretInsideSurrogatePairSnapsToItsStart();
    void keepsLineEndsAndNulExactly();
    void lineEndStyleIsThatOfTheFirstBreak_data();
    void lineEndStyleIsThatOfTheFirstBreak();
    void returnTypesTheDocumentsBreak();
    void pasteAndDropInsertVerbatim();
    void changeSignalTellsWhenTheTextEmpties();
    void wholeTextReplacementIsOneUndoStep();
    void loadingForgetsUndoHistory();
    void inputMethodCountsCharactersOfTheLine();
    void inputMethodCommitReplacesItsRange();
    void compositionShowsItsCurrentSegment();
    void clickCommitsTheComposition();
    void commitIsOneUndoStepAndTheCompositionNone();
    void commitReplacesAsQtBoxesDo_data();
    void commitReplacesAsQtBoxesDo();
    void reconversionReplacesTheSelection_data();
    void reconversionReplacesTheSelection();
    void undoCommitTakesTheWordBack();
    void clickCommitsTheCompositionOnce_data();
    void clickCommitsTheCompositionOnce();
    void inputMethodHearsOfEveryChangeWithoutTheComposition();
    void inputMethodIsToldAroundTheCaretOfALongLine();
    void accessibleTextCountsCharacters();

private:
    // Shared by the test slots, which QtTest runs one after another on this object, so each test
    // first resets the text with setWholeText; that load also clears undo history and puts the
    // caret at 0.
    DroppableBox box;
};

// "a", CR LF, "b", U+1F600 (two units), "c", Japanese, U+0000
static const QString kMixed = QStringLiteral("a\r\nb") + QString::fromUcs4(U"\U0001F600") +
                              QStringLiteral("c日本") + QChar(0) + QStringLiteral("z");

void TestTextBox::positionsCountUtf16Units_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("selected");
    // Unit offsets in kMixed: a=0, CR=1, LF=2, b=3, the pair 4..5, c=6, 日=7, 本=8, NUL=9, z=10, for
    // 11 units in all.
    QTest::newRow("crlf counts two") << 1 << 2 << QStringLiteral("\r\n");
    QTest::newRow("after crlf") << 3 << 1 << QStringLiteral("b");
    QTest::newRow("surrogate pair") << 4 << 2 << QString::fromUcs4(U"\U0001F600");
    QTest::newRow("after pair") << 6 << 3 << QStringLiteral("c日本");
    QTest::newRow("nul") << 9 << 2 << QString(QChar(0)) + QStringLiteral("z");
    // Start 10 with length 50 runs past the 11 units, so only "z" is selected; the test checks one
    // unit, not 50.
    QTest::newRow("past the end clamps") << 10 << 50 << QStringLiteral("z");
}

void TestTextBox::positionsCountUtf16Units()
{
    QFETCH(int, start);
    QFETCH(int, length);
    QFETCH(QString, selected);
    box.setWholeText(kMixed);
    QCOMPARE(box.textLength(), kMixed.size());
    box.setSelection(start, length);
    QCOMPARE(box.selStart(), start);
    // Checked against the expected text's size rather than `length`, so the clamping row expects
    // 1.
    QCOMPARE(box.selLength(), selected.size());
    QCOMPARE(box.selText(), selected);
}

void TestTextBox::caretInsideSurrogatePairSnapsToItsStart()
{
    box.setWholeText(kMixed);
    // Offset 5 falls between the two halves of U+1F600 at 4..5; the caret moves back to 4. An
    // offset past the end clamps to 11.
    box.setCaret(5);
    QCOMPARE(box.caret(), 4);
    box.setCaret(1000);
    QCOMPARE(box.caret(), kMixed.size());
}

void TestTextBox::keepsLineEndsAndNulExactly()
{
    // Holds a lone CR, a lone LF, a CR LF, an LF CR and a trailing NUL; all must come back exactly
    // as set.
    const QString text = QStringLiteral("a\rb\nc\r\nd\n\re") + QChar(0);
    box.setWholeText(text);
    QCOMPARE(box.wholeText(), text);
    box.setSelection(1, 0);
    // Inserts three units at offset 1, so the caret lands at 1 + 3 = 4, after the inserted CR LF.
    box.replaceSelection(QString(QChar(0)) + QStringLiteral("\r\n"));
    QCOMPARE(box.wholeText(), text.left(1) + QChar(0) + QStringLiteral("\r\n") + text.mid(1));
    QCOMPARE(box.caret(), 4);
}

void TestTextBox::lineEndStyleIsThatOfTheFirstBreak_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("style");
    // Only the first break decides: "a\r\nb\nc" starts with CR LF, so CrLf, though an LF follows.
    QTest::newRow("crlf") << QStringLiteral("a\r\nb\nc") << int(TextBox::LineEnd::CrLf);
    QTest::newRow("lf") << QStringLiteral("a\nb\r\nc") << int(TextBox::LineEnd::Lf);
    QTest::newRow("cr") << QStringLiteral("a\rb\r\nc") << int(TextBox::LineEnd::Cr);
    // A CR at the very end still counts as Cr, even with nothing after it that could make a CR LF.
    QTest::newRow("cr at end") << QStringLiteral("abc\r") << int(TextBox::LineEnd::Cr);
    // With no break at all, and for empty text, the style falls back to CrLf.
    QTest::newRow("none") << QStringLiteral("abc") << int(TextBox::LineEnd::CrLf);
    QTest::newRow("empty") << QString() << int(TextBox::LineEnd::CrLf);
}

void TestTextBox::lineEndStyleIsThatOfTheFirstBreak()
{
    QFETCH(QString, text);
    QFETCH(int, style);
    box.setWholeText(text);
    QCOMPARE(int(box.lineEnd()), style);
}

void TestTextBox::returnTypesTheDocumentsBreak()
{
    box.setWholeText(QStringLiteral("a\nb"));
    // Offset 3 is the end of "a\nb"; Return there must add LF, the document's break, not the
    // platform's.
    box.setCaret(3);
    QTest::keyClick(&box, Qt::Key_Return);
    QCOMPARE(box.wholeText(), QStringLiteral("a\nb\n"));
    box.setWholeText(QStringLiteral("a\r\nb"));
    // Offset 4 is the end of "a\r\nb"; here Return adds CR LF.
    box.setCaret(4);
    QTest::keyClick(&box, Qt::Key_Return);
    QCOMPARE(box.wholeText(), QStringLiteral("a\r\nb\r\n"));
}

void TestTextBox::pasteAndDropInsertVerbatim()
{
    // CR LF, LF, CR and NUL together; paste, Ctrl+V and drop must each insert them with no
    // line-end conversion.
    const QString mixed = QStringLiteral("x\r\ny\nz\r") + QChar(0);
    QApplication::clipboard()->setText(mixed);

    box.setWholeText(QStringLiteral("a\nb"));
    box.setCaret(1);
    box.paste();
    QCOMPARE(box.wholeText(), QStringLiteral("a") + mixed + QStringLiteral("\nb"));

    box.setWholeText(QStringLiteral("a\nb"));
    // The selected "a" is replaced by the pasted text rather than kept.
    box.setSelection(0, 1);
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(box.wholeText(), mixed + QStringLiteral("\nb"));

    box.setWholeText(QStringLiteral("ab"));
    // Gives the viewport an area, so that the drop point (1, 1) maps to the start of the text and
    // the dropped text lands before "ab".
    box.resize(400, 200);
    QMimeData data;
    data.setText(mixed);
    QDropEvent drop(QPointF(1, 1), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    box.drop(&drop);
    QCOMPARE(box.wholeText(), mixed + QStringLiteral("ab"));
}

void TestTextBox::changeSignalTellsWhenTheTextEmpties()
{
    box.setWholeText(QStringLiteral("ab"));
    // contentChanged carries a bool that is true only when the edit left the text empty. Each edit
    // below must emit exactly one signal.
    QSignalSpy changes(&box, &TextBox::contentChanged);
    box.setSelection(0, 1);
    box.replaceSelection(QString());
    QCOMPARE(changes.size(), 1);
    // Deleting "a" of "ab" leaves "b", so false.
    QCOMPARE(changes.takeFirst().at(0).toBool(), false);
    box.setCaret(1);
    // Backspace at offset 1 removes the last "b", so true.
    QTest::keyClick(&box, Qt::Key_Backspace);
    QCOMPARE(box.wholeText(), QString());
    QCOMPARE(changes.size(), 1);
    QCOMPARE(changes.takeFirst().at(0).toBool(), true);
    QTest::keyClick(&box, Qt::Key_A);
    // Typing into the empty box makes it non-empty again, so false.
    QCOMPARE(changes.takeFirst().at(0).toBool(), false);
}

void TestTextBox::wholeTextReplacementIsOneUndoStep()
{
    // Mixed case with a trailing surrogate pair, so toUpper changes much of the text.
    const QString before =
        QStringLiteral("<p>abc</p>\r\n<P>ABC</P>") + QString::fromUcs4(U"\U0001F600");
    box.setWholeText(before);
    box.setCaret(5);
    // Replaces all the text and puts the caret at 0, whatever the caret was before.
    box.replaceWholeText(before.toUpper());
    QCOMPARE(box.wholeText(), before.toUpper());
    QCOMPARE(box.caret(), 0);
    box.undo();
    QCOMPARE(box.wholeText(), before);
    // Only the replacement was an undo step; the earlier setWholeText load left none.
    QVERIFY(!box.isUndoAvailable());
}

void TestTextBox::loadingForgetsUndoHistory()
{
    box.setWholeText(QStringLiteral("a"));
    // An edit after a load makes undo available, so the next load can be seen to clear it.
    box.replaceSelection(QStringLiteral("b"));
    QVERIFY(box.isUndoAvailable());
    box.setWholeText(QStringLiteral("c"));
    QVERIFY(!box.isUndoAvailable());
    QCOMPARE(box.caret(), 0);
}

void TestTextBox::inputMethodCountsCharactersOfTheLine()
{
    // "一行目\r\n" is 5 units, so 7..9 selects "語テ" on the second line.
    box.setWholeText(QStringLiteral("一行目\r\n日本語テキスト"));
    box.setSelection(7, 2);
    // The input method sees only the caret's line, with positions relative to its start: anchor 7
    // − 5 = 2, caret 9 − 5 = 4.
    QCOMPARE(static_cast<QWidget &>(box).inputMethodQuery(Qt::ImSurroundingText).toString(),
             QStringLiteral("日本語テキスト"));
    QCOMPARE(static_cast<QWidget &>(box).inputMethodQuery(Qt::ImAnchorPosition).toInt(), 2);
    QCOMPARE(static_cast<QWidget &>(box).inputMethodQuery(Qt::ImCursorPosition).toInt(), 4);
    QCOMPARE(static_cast<QWidget &>(box).inputMethodQuery(Qt::ImCurrentSelection).toString(),
             QStringLiteral("語テ"));
}

void TestTextBox::inputMethodCommitReplacesItsRange()
{
    box.setWholeText(QStringLiteral("にほんご"));
    box.setCaret(4);
    QInputMethodEvent event;
    // Replacement start −4 and length 4 are relative to the caret at 4, so the commit replaces all
    // four kana; the caret ends after "日本語", at 3.
    event.setCommitString(QStringLiteral("日本語"), -4, 4);
    QApplication::sendEvent(&box, &event);
    QCOMPARE(box.wholeText(), QStringLiteral("日本語"));
    QCOMPARE(box.caret(), 3);
}

namespace
{

// A composition as an input method sends it: the whole phrase underlined,
// the segment being converted also highlighted, the cursor at its start.
QInputMethodEvent composition(const QString &text, int segmentStart, int segmentLength)
{
    QTextCharFormat underlined;
    underlined.setUnderlineStyle(QTextCharFormat::SingleUnderline);
    QTextCharFormat current = underlined;
    current.setBackground(Qt::darkBlue);
    current.setForeground(Qt::white);
    using Attribute = QInputMethodEvent::Attribute;
    // Three attributes: an underline over the whole text, a highlight over the segment on top of
    // it, and the cursor at the segment's start with length 1, which shows it.
    const QList<Attribute> attributes{
        Attribute(QInputMethodEvent::TextFormat, 0, int(text.size()), underlined),
        Attribute(QInputMethodEvent::TextFormat, segmentStart, segmentLength, current),
        Attribute(QInputMethodEvent::Cursor, segmentStart, 1)};
    return QInputMethodEvent(text, attributes);
}

// Clicks at the start of `line`, as a user puts the caret there.
void clickLineStart(TextBox &box, long line)
{
    // Turns the line into a document position, then into pixel coordinates in the view.
    const long start = box.SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, line);
    // The +2 moves the point below the top edge of the line, so the click falls inside it rather
    // than on the line above.
    const QPoint at(int(box.SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0L, start)),
                    int(box.SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0L, start)) +
                        2);
    // Clicks the viewport, which receives the mouse events of a scroll area.
    QTest::mouseClick(box.viewport(), Qt::LeftButton, {}, at);
}

} // namespace

void TestTextBox::compositionShowsItsCurrentSegment()
{
    box.setWholeText(QStringLiteral("<p></p>"));
    // Offset 3 is between "<p>" and "</p>".
    box.setCaret(3);
    // "日本" + "語を": the second segment is being converted; then the first.
    for (const int segment : {2, 0}) {
        QInputMethodEvent event = composition(QStringLiteral("日本語を"), segment, 2);
        QApplication::sendEvent(&box, &event);
        // The composition is held in the document itself, between the tags.
        QCOMPARE(box.wholeText(), QStringLiteral("<p>日本語を</p>"));
        for (int character = 0; character < 4; ++character) {
            // Indicators are looked up by byte position, so each character offset is converted
            // first.
            const long byte = box.bytePosition(3 + character);
            const auto at = [&](int indicator) {
                return box.SendScintilla(QsciScintillaBase::SCI_INDICATORVALUEAT, indicator,
                                         byte) != 0;
            };
            // Only the two characters of the current segment carry the highlight; every character
            // carries the underline.
            const bool current = character >= segment && character < segment + 2;
            QVERIFY(at(kPreeditUnderline));
            QCOMPARE(at(kPreeditBackground), current);
            QCOMPARE(at(kPreeditForeground), current);
        }
        // The caret follows the Cursor attribute, at the segment's start.
        QCOMPARE(box.caret(), 3 + segment);
    }
    QInputMethodEvent done;
    done.setCommitString(QStringLiteral("日本語を"));
    QApplication::sendEvent(&box, &done);
    // Committing the same string leaves the text as composed, with no second copy.
    QCOMPARE(box.wholeText(), QStringLiteral("<p>日本語を</p>"));
}

// The unfinished text stays where it was typed, committed, and the click
// then places the caret as usual; the next composition starts there.
void TestTextBox::clickCommitsTheComposition()
{
    // The box must be shown and exposed so the mouse click maps onto real pixel positions.
    box.resize(400, 200);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    box.setWholeText(QStringLiteral("abc"));
    box.setCaret(3);
    QInputMethodEvent typing = composition(QStringLiteral("にほん"), 0, 3);
    QApplication::sendEvent(&box, &typing);

    // The click goes to offset 0, before "abc"; the unfinished kana stay at offset 3, now
    // committed.
    clickLineStart(box, 0);
    QCOMPARE(box.wholeText(), QStringLiteral("abcにほん"));
    QCOMPARE(box.caret(), 0);

    QInputMethodEvent next = composition(QStringLiteral("x"), 0, 1);
    QApplication::sendEvent(&box, &next);
    // The next composition starts at the clicked place, offset 0.
    QCOMPARE(box.wholeText(), QStringLiteral("xabcにほん"));
    box.hide();
}

namespace
{

// A box shown with the keyboard focus, as the input method finds it.
void showFocused(TextBox &box, const QString &text)
{
    box.resize(500, 200);
    box.show();
    // The window must be active and the box focused before the text is set, as the input method
    // expects to find it.
    box.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&box));
    box.setFocus();
    box.setWholeText(text);
    // Lets the show, activation and focus events be handled before the test continues.
    QApplication::processEvents();
}

// Lets the box paint, and with it tell the input method what changed.
void settle()
{
    QApplication::processEvents();
}

} // namespace

// "nihongo", Space, Enter: the stages of the composition leave no trace in
// the undo history, and one undo takes the word back out.
void TestTextBox::commitIsOneUndoStepAndTheCompositionNone()
{
    // A local box and input method, so the shared member's state plays no part.
    TextBox box;
    FcitxStyleInput input;
    showFocused(box, QStringLiteral("<p></p>"));
    box.setCaret(3);
    input.typeKana(QStringLiteral("にほんご"));
    QCOMPARE(box.wholeText(), QStringLiteral("<p>にほんご</p>"));
    input.compose(QStringLiteral("日本語"), 0, 3);
    QVERIFY(box.isComposing());
    // The kana and the conversion stages were shown in the document, yet none of them is in the
    // undo history.
    QVERIFY(!box.isUndoAvailable());
    input.commitString(QStringLiteral("日本語"));
    QVERIFY(!box.isComposing());
    QCOMPARE(box.wholeText(), QStringLiteral("<p>日本語</p>"));
    // The caret is 3 + 3, after the committed word.
    QCOMPARE(box.caret(), 6);

    box.undo();
    // One undo removes the whole word, leaving nothing more to undo.
    QCOMPARE(box.wholeText(), QStringLiteral("<p></p>"));
    QVERIFY(!box.isUndoAvailable());
    box.redo();
    QCOMPARE(box.wholeText(), QStringLiteral("<p>日本語</p>"));
}

// A commit with a replacement range, sent to this box and to a plain Qt
// text box holding the same text and selection, leaves both alike; one undo
// takes all of it back.
void TestTextBox::commitReplacesAsQtBoxesDo_data()
{
    QTest::addColumn<int>("anchor");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("commit");
    QTest::addColumn<int>("replacementStart");
    QTest::addColumn<int>("replacementLength");
    QTest::newRow("before the caret") << 4 << 4 << "語" << -2 << 2;
    QTest::newRow("after the caret") << 4 << 4 << "語" << 0 << 2;
    QTest::newRow("deletion only") << 4 << 4 << "" << -1 << 1;
    QTest::newRow("selection left to right") << 2 << 5 << "X" << -1 << 1;
    QTest::newRow("selection right to left") << 5 << 2 << "X" << 0 << 1;
    QTest::newRow("selection, deletion only") << 2 << 5 << "" << -2 << 2;
    // From the caret at 6, the end of the six kana, a range of 5 runs past the end of the text.
    QTest::newRow("range past the end") << 6 << 6 << "X" << 0 << 5;
}

void TestTextBox::commitReplacesAsQtBoxesDo()
{
    QFETCH(int, anchor);
    QFETCH(int, caret);
    QFETCH(QString, commit);
    QFETCH(int, replacementStart);
    QFETCH(int, replacementLength);
    const QString text = QStringLiteral("あいうえおか");
    QInputMethodEvent event;
    event.setCommitString(commit, replacementStart, replacementLength);

    // A QPlainTextEdit with the same text and selection serves as the reference for what the
    // commit should do.
    QPlainTextEdit plain(text);
    QTextCursor cursor = plain.textCursor();
    cursor.setPosition(anchor);
    cursor.setPosition(caret, QTextCursor::KeepAnchor);
    plain.setTextCursor(cursor);
    QApplication::sendEvent(&plain, &event);

    box.setWholeText(text);
    // SCI_SETSEL takes anchor and caret in bytes, so the character offsets are converted; an
    // anchor after the caret makes a right-to-left selection.
    box.SendScintilla(QsciScintillaBase::SCI_SETSEL, long(box.bytePosition(anchor)),
                      long(box.bytePosition(caret)));
    // The same event object goes to both boxes.
    QApplication::sendEvent(&box, &event);
    QCOMPARE(box.wholeText(), plain.toPlainText());
    QCOMPARE(box.caret(), plain.textCursor().position());
    // One undo takes back both the deletion and the insertion of the commit.
    box.undo();
    QCOMPARE(box.wholeText(), text);
}

// Henkan on a selection made either way, on any line of a freshly shown
// box: the selection is what is converted and what the candidate replaces.
void TestTextBox::reconversionReplacesTheSelection_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<bool>("leftToRight");
    QTest::newRow("first line, left to right") << 0 << true;
    QTest::newRow("first line, right to left") << 0 << false;
    QTest::newRow("another line, left to right") << 1 << true;
    QTest::newRow("another line, right to left") << 1 << false;
}

void TestTextBox::reconversionReplacesTheSelection()
{
    QFETCH(int, line);
    QFETCH(bool, leftToRight);
    // Lines joined with CR LF are 3 + 2 = 5 units each, so line * 5 is the start of a line.
    QStringList lines{QStringLiteral("日本語"), QStringLiteral("日本語"), QStringLiteral("終わり")};
    TextBox box;
    FcitxStyleInput input;
    showFocused(box, lines.join(QStringLiteral("\r\n")));
    box.setCaret(line * 5);
    // Home, Shift+End (or End, Shift+Home), as a user selects the word.
    QTest::keyClick(&box, leftToRight ? Qt::Key_Home : Qt::Key_End);
    QTest::keyClick(&box, leftToRight ? Qt::Key_End : Qt::Key_Home, Qt::ShiftModifier);
    settle();
    // After the selection the input method has been told that the whole selected line is the
    // surrounding text.
    QCOMPARE(input.surrounding, QStringLiteral("日本語"));

    // The candidate replaces the selection at once, before any commit.
    QVERIFY(input.reconvert(QStringLiteral("二本語")));
    lines[line] = QStringLiteral("二本語");
    QCOMPARE(box.wholeText(), lines.join(QStringLiteral("\r\n")));
    // Committing the candidate leaves the text as it was; the caret goes after it, at line * 5 +
    // 3.
    input.commitString(QStringLiteral("二本語"));
    QCOMPARE(box.wholeText(), lines.join(QStringLiteral("\r\n")));
    QCOMPARE(box.caret(), line * 5 + 3);

    box.undo();
    // One undo restores the original word.
    QCOMPARE(box.wholeText(), QStringLiteral("日本語\r\n日本語\r\n終わり"));
}

// Committed at the start of a line, the word is taken back by the input
// method's undo-commit key and stands there once, unfinished again.
void TestTextBox::undoCommitTakesTheWordBack()
{
    TextBox box;
    FcitxStyleInput input;
    showFocused(box, QStringLiteral("一行目\r\nです"));
    // Offset 5 is the start of the second line.
    box.setCaret(5);
    settle();
    input.typeKana(QStringLiteral("にほんご"));
    input.compose(QStringLiteral("日本語"), 0, 3);
    input.commitString(QStringLiteral("日本語"));
    settle();
    // The input method sees the second line only, with the caret 3 units in, after the committed
    // word.
    QCOMPARE(input.surrounding, QStringLiteral("日本語です"));
    QCOMPARE(input.cursor, 3);

    // Swaps the committed word for its kana, unfinished again, in the same place.
    input.undoCommit(QStringLiteral("日本語"), QStringLiteral("にほんご"));
    QCOMPARE(box.wholeText(), QStringLiteral("一行目\r\nにほんごです"));
    input.commitString(QStringLiteral("にほんご"));
    QCOMPARE(box.wholeText(), QStringLiteral("一行目\r\nにほんごです"));
    // One undo takes out the kana, leaving the second line as it first was.
    box.undo();
    QCOMPARE(box.wholeText(), QStringLiteral("一行目\r\nです"));
}

// "nihongo", a click on another line, "kanji": whether the input method
// commits when asked to, only when reset, or not at all, the word goes in
// once, where it was typed.
void TestTextBox::clickCommitsTheCompositionOnce_data()
{
    using Finish = FcitxStyleInput::Finish;
    QTest::addColumn<int>("finish");
    QTest::newRow("commits on reset") << int(Finish::OnReset);
    QTest::newRow("commits on commit") << int(Finish::OnCommit);
    QTest::newRow("forgets") << int(Finish::Forgets);
}

void TestTextBox::clickCommitsTheCompositionOnce()
{
    QFETCH(int, finish);
    TextBox box;
    FcitxStyleInput input{FcitxStyleInput::Finish(finish)};
    showFocused(box, QStringLiteral("abc\r\nxyz"));
    // Offset 3 is the end of "abc", where the kana are typed.
    box.setCaret(3);
    input.typeKana(QStringLiteral("にほんご"));

    // The click lands before "xyz", while the kana are still unfinished.
    clickLineStart(box, 1);
    input.typeKana(QStringLiteral("かんじ"));
    input.commitString(QStringLiteral("かんじ"));
    // In every Finish mode the kana stand once, at offset 3, and the later word stands where the
    // click put the caret.
    QCOMPARE(box.wholeText(), QStringLiteral("abcにほんご\r\nかんじxyz"));
    box.undo();
    // Undo removes only the later word; the kana committed by the click stay.
    QCOMPARE(box.wholeText(), QStringLiteral("abcにほんご\r\nxyz"));
}

// Every caret move, selection and edit is told, with the composition left
// out and the caret where it began.
void TestTextBox::inputMethodHearsOfEveryChangeWithoutTheComposition()
{
    TextBox box;
    FcitxStyleInput input;
    showFocused(box, QStringLiteral("一行目\r\n日本語テキスト"));
    // Offset 8 is 5 + 3, three units into the second line.
    box.setCaret(8);
    settle();
    QCOMPARE(input.surrounding, QStringLiteral("日本語テキスト"));
    QCOMPARE(input.cursor, 3);

    input.typeKana(QStringLiteral("にほ"));
    settle();
    // During the composition the surrounding text leaves out the kana, and caret and anchor stay
    // where the composition began.
    QCOMPARE(input.surrounding, QStringLiteral("日本語テキスト"));
    QCOMPARE(input.cursor, 3);
    QCOMPARE(input.anchor, 3);
    QCOMPARE(static_cast<QWidget &>(box).inputMethodQuery(Qt::ImCurrentSelection).toString(),
             QString());

    input.commitString(QStringLiteral("二歩"));
    settle();
    // After the commit the word is part of the surrounding text, and the caret is 3 + 2 = 5.
    QCOMPARE(input.surrounding, QStringLiteral("日本語二歩テキスト"));
    QCOMPARE(input.cursor, 5);

    QTest::keyClick(&box, Qt::Key_Left, Qt::ShiftModifier);
    settle();
    // Shift+Left moves the caret to 4 and leaves the anchor at 5.
    QCOMPARE(input.cursor, 4);
    QCOMPARE(input.anchor, 5);

    const int told = input.updates;
    QTest::keyClick(&box, Qt::Key_Up);
    settle();
    // Moving to another line must send at least one more update, now about the first line.
    QVERIFY(input.updates > told);
    QCOMPARE(input.surrounding, QStringLiteral("一行目"));
}

// On a long line the input method hears of the characters around the caret
// only, counted from there.
void TestTextBox::inputMethodIsToldAroundTheCaretOfALongLine()
{
    const QString line = QStringLiteral("あいうえお").repeated(2000);
    // "前\r\n" is 3 units, so the caret at 3 + 5003 is 5003 units into a line of 10000.
    box.setWholeText(QStringLiteral("前\r\n") + line + QStringLiteral("\r\n後"));
    box.setCaret(3 + 5003);
    const QString surrounding =
        static_cast<QWidget &>(box).inputMethodQuery(Qt::ImSurroundingText).toString();
    // A window of 2048 units is sent, starting 1024 before the caret, with the caret reported at
    // 1024 within it.
    QCOMPARE(surrounding, line.mid(5003 - 1024, 2048));
    QCOMPARE(static_cast<QWidget &>(box).inputMethodQuery(Qt::ImCursorPosition).toInt(), 1024);
}

void TestTextBox::accessibleTextCountsCharacters()
{
    // Offsets: "一行目\r\n" 0..4, "日本語" 5..7, a space at 8, "テキスト" 9..12, CR LF 13..14, the pair
    // 15..16, "末" 17.
    box.setWholeText(QStringLiteral("一行目\r\n日本語 テキスト\r\n") +
                     QString::fromUcs4(U"\U0001F600") + QStringLiteral("末"));
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(&box);
    QVERIFY(accessible);
    QAccessibleTextInterface *text = accessible->textInterface();
    QVERIFY(text);
    QCOMPARE(text->characterCount(), box.textLength());
    QCOMPARE(text->text(5, 8), QStringLiteral("日本語"));

    int start = -1;
    int end = -1;
    // A line includes its CR LF and starts at 5.
    QCOMPARE(text->textAtOffset(6, QAccessible::LineBoundary, &start, &end),
             QStringLiteral("日本語 テキスト\r\n"));
    QCOMPARE(start, 5);
    QCOMPARE(text->textAtOffset(10, QAccessible::WordBoundary, &start, &end),
             QStringLiteral("テキスト"));
    QCOMPARE(start, 9);
    QCOMPARE(text->textAfterOffset(6, QAccessible::LineBoundary, &start, &end),
             QString::fromUcs4(U"\U0001F600") + QStringLiteral("末"));

    // Selection 0 is set to 5..8, which the box shows as its own selection.
    text->setSelection(0, 5, 8);
    QCOMPARE(box.selText(), QStringLiteral("日本語"));
    QCOMPARE(text->selectionCount(), 1);
    // "日本語" at 5..8 becomes "英", so the space moves to 6 and the caret follows the inserted unit,
    // at 6.
    accessible->editableTextInterface()->replaceText(5, 8, QStringLiteral("英"));
    QCOMPARE(box.wholeText().mid(5, 2), QStringLiteral("英 "));
    QCOMPARE(text->cursorPosition(), 6);
}

// A loader's document is made aside: the document shown meanwhile keeps its
// view, every line in reach. Adopted, the loaded text shows with the index
// counted as it came.
void TestTextBox::loaderFillsADocumentAside()
{
    TextBox box;
    box.setWholeText(QStringLiteral("<p>行</p>\r\n").repeated(300));
    const std::shared_ptr<TextLoader> loader = box.loaderForFile(100);
    QVERIFY(loader);
    box.SendScintilla(TextBox::SCI_SETFIRSTVISIBLELINE, 250L);
    // The view of the shown document is unchanged while the loader exists and fills its own
    // document.
    QCOMPARE(box.SendScintilla(TextBox::SCI_GETFIRSTVISIBLELINE), 250L);

    const QByteArray first("日本"), second("\xF0\x9F\x98\x80x\r\n");
    PositionIndex index;
    for (const QByteArray &piece : {first, second}) {
        QVERIFY(loader->add(piece));
        // The index is built from the same pieces, in the same order, as the text given to the
        // loader.
        index.append(std::string_view(piece.constData(), piece.size()));
    }
    // The index goes to the loader before adoption, so the adopted text converts between bytes and
    // positions with it.
    loader->setIndex(std::move(index));
    box.adoptLoadedText(*loader);
    QVERIFY(box.wholeUtf8() == first + second);
    QCOMPARE(box.textLength(), 7);
    QCOMPARE(box.lines(), 2);
    // The byte offset just past the first piece plus 4 more bytes maps to position 4.
    QCOMPARE(box.position(int(first.size()) + 4), 4);
}

// Unwrapped, a repaint lays out again only the lines that changed: the
// layouts of all the lines shown are kept, whatever wrapping was before.
void TestTextBox::keepsTheLayoutsOfTheLinesShown()
{
    TextBox box;
    // Unwrapped, the layout cache holds the page shown.
    QCOMPARE(box.SendScintilla(TextBox::SCI_GETLAYOUTCACHE), long(TextBox::SC_CACHE_PAGE));
    box.setWrapMode(QsciScintilla::WrapCharacter);
    // Wrapped, the layout cache holds the whole document; turning wrapping off again brings back
    // the page cache.
    QCOMPARE(box.SendScintilla(TextBox::SCI_GETLAYOUTCACHE), long(TextBox::SC_CACHE_DOCUMENT));
    box.setWrapMode(QsciScintilla::WrapNone);
    QCOMPARE(box.SendScintilla(TextBox::SCI_GETLAYOUTCACHE), long(TextBox::SC_CACHE_PAGE));
}

QTEST_MAIN(TestTextBox)
#include "tst_textbox.moc"
