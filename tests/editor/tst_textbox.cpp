#include "editor/PreeditFormats.h"
#include "editor/TextBox.h"

#include <QAccessible>
#include <QClipboard>
#include <QMimeData>
#include <QSignalSpy>
#include <QTextCharFormat>
#include <QtTest>

// Delivers a drop as the toolkit would once a drag ends over the box.
class DroppableBox : public TextBox
{
public:
    void drop(QDropEvent *event) { dropEvent(event); }
};

class TestTextBox : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void bigTextGoesInInPieces_data();
    void bigTextGoesInInPieces();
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
    void accessibleTextCountsCharacters();

private:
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
    QTest::newRow("crlf counts two") << 1 << 2 << QStringLiteral("\r\n");
    QTest::newRow("after crlf") << 3 << 1 << QStringLiteral("b");
    QTest::newRow("surrogate pair") << 4 << 2 << QString::fromUcs4(U"\U0001F600");
    QTest::newRow("after pair") << 6 << 3 << QStringLiteral("c日本");
    QTest::newRow("nul") << 9 << 2 << QString(QChar(0)) + QStringLiteral("z");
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
    QCOMPARE(box.selLength(), selected.size());
    QCOMPARE(box.selText(), selected);
}

void TestTextBox::caretInsideSurrogatePairSnapsToItsStart()
{
    box.setWholeText(kMixed);
    box.setCaret(5);
    QCOMPARE(box.caret(), 4);
    box.setCaret(1000);
    QCOMPARE(box.caret(), kMixed.size());
}

void TestTextBox::keepsLineEndsAndNulExactly()
{
    const QString text = QStringLiteral("a\rb\nc\r\nd\n\re") + QChar(0);
    box.setWholeText(text);
    QCOMPARE(box.wholeText(), text);
    box.setSelection(1, 0);
    box.replaceSelection(QString(QChar(0)) + QStringLiteral("\r\n"));
    QCOMPARE(box.wholeText(), text.left(1) + QChar(0) + QStringLiteral("\r\n") + text.mid(1));
    QCOMPARE(box.caret(), 4);
}

void TestTextBox::lineEndStyleIsThatOfTheFirstBreak_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("style");
    QTest::newRow("crlf") << QStringLiteral("a\r\nb\nc") << int(TextBox::LineEnd::CrLf);
    QTest::newRow("lf") << QStringLiteral("a\nb\r\nc") << int(TextBox::LineEnd::Lf);
    QTest::newRow("cr") << QStringLiteral("a\rb\r\nc") << int(TextBox::LineEnd::Cr);
    QTest::newRow("cr at end") << QStringLiteral("abc\r") << int(TextBox::LineEnd::Cr);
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
    box.setCaret(3);
    QTest::keyClick(&box, Qt::Key_Return);
    QCOMPARE(box.wholeText(), QStringLiteral("a\nb\n"));
    box.setWholeText(QStringLiteral("a\r\nb"));
    box.setCaret(4);
    QTest::keyClick(&box, Qt::Key_Return);
    QCOMPARE(box.wholeText(), QStringLiteral("a\r\nb\r\n"));
}

void TestTextBox::pasteAndDropInsertVerbatim()
{
    const QString mixed = QStringLiteral("x\r\ny\nz\r") + QChar(0);
    QApplication::clipboard()->setText(mixed);

    box.setWholeText(QStringLiteral("a\nb"));
    box.setCaret(1);
    box.paste();
    QCOMPARE(box.wholeText(), QStringLiteral("a") + mixed + QStringLiteral("\nb"));

    box.setWholeText(QStringLiteral("a\nb"));
    box.setSelection(0, 1);
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(box.wholeText(), mixed + QStringLiteral("\nb"));

    box.setWholeText(QStringLiteral("ab"));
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
    QSignalSpy changes(&box, &TextBox::contentChanged);
    box.setSelection(0, 1);
    box.replaceSelection(QString());
    QCOMPARE(changes.size(), 1);
    QCOMPARE(changes.takeFirst().at(0).toBool(), false);
    box.setCaret(1);
    QTest::keyClick(&box, Qt::Key_Backspace);
    QCOMPARE(box.wholeText(), QString());
    QCOMPARE(changes.size(), 1);
    QCOMPARE(changes.takeFirst().at(0).toBool(), true);
    QTest::keyClick(&box, Qt::Key_A);
    QCOMPARE(changes.takeFirst().at(0).toBool(), false);
}

void TestTextBox::wholeTextReplacementIsOneUndoStep()
{
    const QString before =
        QStringLiteral("<p>abc</p>\r\n<P>ABC</P>") + QString::fromUcs4(U"\U0001F600");
    box.setWholeText(before);
    box.setCaret(5);
    box.replaceWholeText(before.toUpper());
    QCOMPARE(box.wholeText(), before.toUpper());
    QCOMPARE(box.caret(), 0);
    box.undo();
    QCOMPARE(box.wholeText(), before);
    QVERIFY(!box.isUndoAvailable());
}

void TestTextBox::loadingForgetsUndoHistory()
{
    box.setWholeText(QStringLiteral("a"));
    box.replaceSelection(QStringLiteral("b"));
    QVERIFY(box.isUndoAvailable());
    box.setWholeText(QStringLiteral("c"));
    QVERIFY(!box.isUndoAvailable());
    QCOMPARE(box.caret(), 0);
}

void TestTextBox::inputMethodCountsCharactersOfTheLine()
{
    box.setWholeText(QStringLiteral("一行目\r\n日本語テキスト"));
    box.setSelection(7, 2);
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
    const QList<Attribute> attributes{
        Attribute(QInputMethodEvent::TextFormat, 0, int(text.size()), underlined),
        Attribute(QInputMethodEvent::TextFormat, segmentStart, segmentLength, current),
        Attribute(QInputMethodEvent::Cursor, segmentStart, 1)};
    return QInputMethodEvent(text, attributes);
}

} // namespace

void TestTextBox::compositionShowsItsCurrentSegment()
{
    box.setWholeText(QStringLiteral("<p></p>"));
    box.setCaret(3);
    // "日本" + "語を": the second segment is being converted; then the first.
    for (const int segment : {2, 0}) {
        QInputMethodEvent event = composition(QStringLiteral("日本語を"), segment, 2);
        QApplication::sendEvent(&box, &event);
        QCOMPARE(box.wholeText(), QStringLiteral("<p>日本語を</p>"));
        for (int character = 0; character < 4; ++character) {
            const long byte = box.bytePosition(3 + character);
            const auto at = [&](int indicator) {
                return box.SendScintilla(QsciScintillaBase::SCI_INDICATORVALUEAT, indicator,
                                         byte) != 0;
            };
            const bool current = character >= segment && character < segment + 2;
            QVERIFY(at(kPreeditUnderline));
            QCOMPARE(at(kPreeditBackground), current);
            QCOMPARE(at(kPreeditForeground), current);
        }
        QCOMPARE(box.caret(), 3 + segment);
    }
    QInputMethodEvent done;
    done.setCommitString(QStringLiteral("日本語を"));
    QApplication::sendEvent(&box, &done);
    QCOMPARE(box.wholeText(), QStringLiteral("<p>日本語を</p>"));
}

// The unfinished text stays where it was typed, committed, and the click
// then places the caret as usual; the next composition starts there.
void TestTextBox::clickCommitsTheComposition()
{
    box.resize(400, 200);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    box.setWholeText(QStringLiteral("abc"));
    box.setCaret(3);
    QInputMethodEvent typing = composition(QStringLiteral("にほん"), 0, 3);
    QApplication::sendEvent(&box, &typing);

    const long start = box.SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, 0L);
    const QPoint first(
        int(box.SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0L, start)),
        int(box.SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0L, start)) + 2);
    QTest::mouseClick(box.viewport(), Qt::LeftButton, {}, first);
    QCOMPARE(box.wholeText(), QStringLiteral("abcにほん"));
    QCOMPARE(box.caret(), 0);

    QInputMethodEvent next = composition(QStringLiteral("x"), 0, 1);
    QApplication::sendEvent(&box, &next);
    QCOMPARE(box.wholeText(), QStringLiteral("xabcにほん"));
    box.hide();
}

void TestTextBox::accessibleTextCountsCharacters()
{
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
    QCOMPARE(text->textAtOffset(6, QAccessible::LineBoundary, &start, &end),
             QStringLiteral("日本語 テキスト\r\n"));
    QCOMPARE(start, 5);
    QCOMPARE(text->textAtOffset(10, QAccessible::WordBoundary, &start, &end),
             QStringLiteral("テキスト"));
    QCOMPARE(start, 9);
    QCOMPARE(text->textAfterOffset(6, QAccessible::LineBoundary, &start, &end),
             QString::fromUcs4(U"\U0001F600") + QStringLiteral("末"));

    text->setSelection(0, 5, 8);
    QCOMPARE(box.selText(), QStringLiteral("日本語"));
    QCOMPARE(text->selectionCount(), 1);
    accessible->editableTextInterface()->replaceText(5, 8, QStringLiteral("英"));
    QCOMPARE(box.wholeText().mid(5, 2), QStringLiteral("英 "));
    QCOMPARE(text->cursorPosition(), 6);
}

void TestTextBox::bigTextGoesInInPieces_data()
{
    QTest::addColumn<QByteArray>("text");
    const qsizetype size = 17 << 20;
    QTest::newRow("CR LF lines") << QByteArray("<p>あいう</p>\r\n").repeated(size / 16);
    QTest::newRow("one line, a piece ending inside a character")
        << QByteArray("日本語").repeated(size / 9);
    QTest::newRow("CR lines") << QByteArray("<p>x</p>\r").repeated(size / 9);
}

// Loaded in pieces, the text is the same to the byte, lines and positions
// counted as for a text put in at once.
void TestTextBox::bigTextGoesInInPieces()
{
    QFETCH(QByteArray, text);
    TextBox whole;
    whole.setWholeUtf8(text);
    TextBox box;
    int pieces = 1;
    box.setWholeUtf8(text, [&pieces] { ++pieces; });
    QCOMPARE(pieces, 2);
    QVERIFY(box.wholeUtf8() == QByteArrayView(text));
    QCOMPARE(box.lines(), whole.lines());
    QCOMPARE(box.textLength(), whole.textLength());
    QVERIFY(box.viewport()->updatesEnabled());
}

QTEST_MAIN(TestTextBox)
#include "tst_textbox.moc"
