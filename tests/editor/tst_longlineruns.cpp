/*
 * Tests LineRuns, which splits a long line's bytes into short runs styled from LineRuns::kStyles,
 * and tests how TextBox with HtmlColouring uses those runs. The first tests call LineRuns::style
 * and LineRuns::findLongLines directly and check run lengths, character boundaries, neighbouring
 * styles and line spans. The editor tests load a long line into a TextBox and edit it through
 * Scintilla messages. They then compare each byte's style, read back by stylesOf, with what
 * LineRuns::style gives for each long line styled from its start. runsOf turns a style string back
 * into runs for these checks.
 */
#include "editor/HtmlColouring.h"
#include "editor/LongLineRuns.h"
#include "editor/TextBox.h"

#include <QtTest>

#include <algorithm>
#include <vector>

class TestLongLineRuns : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void runs_data();
    void runs();
    void runsComeBackAfterAnEdit();
    void findLongLines_data();
    void findLongLines();
    void longLinesAreInRunsBeforeTheyAreLaidOut();
    void editsRestyleAsIfFromTheLineStart_data();
    void editsRestyleAsIfFromTheLineStart();
    void typingJoinsTheRunsOncePaused();
};

namespace
{

// One copy of markup that mixes ASCII tags with three-byte Japanese text, repeated to whatever
// length a test needs. Its multi-byte characters give the runs character boundaries to respect.
QByteArray htmlLine(int repeats)
{
    return QByteArray("<div class=\"item\"><a href=\"/page/1.html\">ページへ移動</a>; "
                      "長い日本語の文章が区切りなしで続く場合もある</div>")
        .repeated(repeats);
}

// A maximal stretch of bytes that share one style: its start offset, its byte count and the style
// value.
struct Run {
    std::size_t start;
    std::size_t length;
    int style;
};

// Groups neighbouring equal style bytes into runs. For example, styles "\x05\x05\x07" give {0,2,5}
// and {2,1,7}. Reading each byte through unsigned char keeps styles above 127 positive, so they
// can match kStyles.
std::vector<Run> runsOf(const std::string &styles)
{
    std::vector<Run> runs;
    for (std::size_t at = 0; at < styles.size(); ++at) {
        const int style = static_cast<unsigned char>(styles[at]);
        if (runs.empty() || runs.back().style != style)
            runs.push_back({at, 0, style});
        ++runs.back().length;
    }
    return runs;
}

bool isRunStyle(int style)
{
    return std::find(std::begin(LineRuns::kStyles), std::end(LineRuns::kStyles), style) !=
           std::end(LineRuns::kStyles);
}

// Reads the style of each byte in [from, to) with one Scintilla call per byte and keeps the low
// eight bits as a char.
std::string stylesOf(const TextBox &box, long from, long to)
{
    std::string styles;
    for (long at = from; at < to; ++at)
        styles += char(box.SendScintilla(TextBox::SCI_GETSTYLEAT, at));
    return styles;
}

} // namespace

void TestLongLineRuns::runs_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("tags") << htmlLine(20);
    QTest::newRow("Japanese without a break") << QByteArray("日本語の文章").repeated(100);
    // Four-byte characters mixed with ASCII check that a run never ends inside a long UTF-8
    // sequence.
    QTest::newRow("characters of four bytes") << QByteArray("😀a𠮷").repeated(50);
    QTest::newRow("spaces only") << QByteArray(300, ' ');
    // Inputs shorter than one run must still get a style for every byte.
    QTest::newRow("shorter than a run") << QByteArray("abc");
    QTest::newRow("one byte") << QByteArray("x");
}

// Every run is short enough for the editor to remember its widths, ends on
// a character boundary and differs in style from its neighbours.
void TestLongLineRuns::runs()
{
    QFETCH(QByteArray, line);
    std::string styles;
    // -1 means there is no run before the line, so the first run may take any style.
    LineRuns::style({line.constData(), std::size_t(line.size())}, -1, styles);
    QCOMPARE(styles.size(), std::size_t(line.size()));
    const std::vector<Run> runs = runsOf(styles);
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const Run &run = runs[i];
        QVERIFY(isRunStyle(run.style));
        // Each run must be shorter than 30 bytes; the failure message gives the offending length.
        QVERIFY2(run.length < 30, qPrintable(QString::number(run.length)));
        const std::size_t end = run.start + run.length;
        // Only runs followed by another run must meet the boundary, minimum-length and
        // style-change rules, so the last run may be shorter than kShortestRun.
        if (end < std::size_t(line.size())) {
            // The byte after a run must not be a UTF-8 continuation byte (10xxxxxx), so each run
            // ends where a character ends.
            QVERIFY((static_cast<unsigned char>(line[qsizetype(end)]) & 0xC0) != 0x80);
            QVERIFY(run.length >= LineRuns::kShortestRun);
            QVERIFY(runs[i + 1].style != run.style);
        }
    }
    // The run before the line counts as a neighbour too.
    std::string after;
    // Styled again with the first run's style given as the previous run, the line must start in a
    // different style.
    LineRuns::style({line.constData(), std::size_t(line.size())}, runs.front().style, after);
    QVERIFY(static_cast<unsigned char>(after.front()) != runs.front().style);
}

// An edit near the start of a long line changes only the runs around it:
// further on, the same bytes get the same runs, so the editor finds their
// widths remembered.
void TestLongLineRuns::runsComeBackAfterAnEdit()
{
    const QByteArray before = htmlLine(50);
    QByteArray edited = before;
    // Inserts one byte at offset 40, near the start of the line.
    edited.insert(40, "x");
    std::string oldStyles;
    std::string newStyles;
    LineRuns::style({before.constData(), std::size_t(before.size())}, -1, oldStyles);
    LineRuns::style({edited.constData(), std::size_t(edited.size())}, -1, newStyles);
    // The tail is everything past the first 400 bytes of the old line. Comparing from the ends
    // lines up the same bytes despite the one-byte shift.
    const std::size_t tail = std::size_t(before.size()) - 400;
    QCOMPARE(newStyles.substr(newStyles.size() - tail), oldStyles.substr(oldStyles.size() - tail));
}

void TestLongLineRuns::findLongLines_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QList<int>>("spans");
    // Each pair in spans is the start and end byte of a line longer than the limit, ending at its
    // line break. A line of exactly the limit is not reported.
    QTest::newRow("empty") << QByteArray() << 4 << QList<int>{};
    QTest::newRow("exactly the limit") << QByteArray("abcd") << 4 << QList<int>{};
    QTest::newRow("one more") << QByteArray("abcde") << 4 << QList<int>{0, 5};
    QTest::newRow("CR LF lines") << QByteArray("abcd\r\nabcd\r\nab") << 4 << QList<int>{};
    QTest::newRow("long, CR LF, long")
        << QByteArray("abcdef\r\nab\r\nabcdefg") << 4 << QList<int>{0, 6, 12, 19};
    QTest::newRow("CR and LF alone")
        << QByteArray("ab\rabcdefgh\nab\rabcde\r") << 4 << QList<int>{3, 11, 15, 20};
    // 500 ten-byte lines fill bytes 0 to 4999, so the nine-byte line starts at 5000 and is the
    // only line longer than 8.
    QTest::newRow("among many short lines")
        << QByteArray("<p>x</p>\r\n").repeated(500) + "<p>xx</p>\r\n" +
               QByteArray("<p>x</p>\r\n").repeated(500)
        << 8 << QList<int>{5000, 5009};
}

void TestLongLineRuns::findLongLines()
{
    QFETCH(QByteArray, text);
    QFETCH(int, limit);
    QFETCH(QList<int>, spans);
    QList<int> found;
    // The callback is called once per long line, in text order, and the lambda appends each start
    // and end to found.
    LineRuns::findLongLines(
        {text.constData(), std::size_t(text.size())}, std::size_t(limit),
        [&found](std::size_t start, std::size_t end) { found << int(start) << int(end); });
    QCOMPARE(found, spans);
}

// A new text's long lines are in runs as soon as it is in, before the caret
// moves and the editor lays the line out, and the runs look like the rest.
void TestLongLineRuns::longLinesAreInRunsBeforeTheyAreLaidOut()
{
    TextBox box;
    HtmlColouring colouring(box);
    colouring.setEnabled(true);
    const QByteArray longLine = htmlLine(int(HtmlColouring::kLongestColouredLine / 100));
    const QByteArray text = "<p>\r\n" + longLine + "\r\n<p>";
    long longLineStyle = -1;
    // The style is read inside the wholeTextReplaced handler, before any layout, at byte 5, the
    // first byte after "<p>\r\n". The & 0xFF keeps only the style byte.
    connect(&box, &TextBox::wholeTextReplaced, &box,
            [&] { longLineStyle = box.SendScintilla(TextBox::SCI_GETSTYLEAT, 5L) & 0xFF; });
    box.setWholeUtf8(text);
    QVERIFY(isRunStyle(int(longLineStyle)));
    // No colouring pass may still be running once the text is loaded.
    QVERIFY(!colouring.isColouring());

    const std::string styles = stylesOf(box, 0, text.size());
    // The short first and last lines, five bytes each, stay in style 0.
    QCOMPARE(styles.substr(0, 5), std::string(5, '\0'));
    QCOMPARE(styles.substr(styles.size() - 5), std::string(5, '\0'));
    std::string expected;
    LineRuns::style({longLine.constData(), std::size_t(longLine.size())}, -1, expected);
    QCOMPARE(styles.substr(5, expected.size()), expected);

    // Every run style must match style 0 in size, colours, weight, italics and font, so the change
    // of style between runs does not show.
    for (const int style : LineRuns::kStyles) {
        for (const int property :
             {TextBox::SCI_STYLEGETSIZEFRACTIONAL, TextBox::SCI_STYLEGETFORE,
              TextBox::SCI_STYLEGETBACK, TextBox::SCI_STYLEGETWEIGHT, TextBox::SCI_STYLEGETITALIC})
            QCOMPARE(box.SendScintilla(property, style), box.SendScintilla(property, 0L));
        QByteArray font(256, '\0');
        QByteArray defaultFont(256, '\0');
        // SCI_STYLEGETFONT writes the font name into a zeroed 256-byte buffer, so the two buffers
        // are equal only when the names are.
        box.SendScintilla(TextBox::SCI_STYLEGETFONT, style, font.data());
        box.SendScintilla(TextBox::SCI_STYLEGETFONT, 0UL, defaultFont.data());
        QCOMPARE(font, defaultFont);
    }
}

void TestLongLineRuns::editsRestyleAsIfFromTheLineStart_data()
{
    QTest::addColumn<int>("at");
    QTest::addColumn<QByteArray>("typed");
    QTest::addColumn<bool>("colouringEnabled");
    // -1 stands for the end of the long line; other values are byte offsets into it, counted after
    // the five bytes of "<p>\r\n".
    QTest::newRow("at the end") << -1 << QByteArray("a") << true;
    QTest::newRow("in the middle") << 3000 << QByteArray("長い") << true;
    QTest::newRow("near the start") << 2 << QByteArray("<b>") << false;
    // The paste splits the long line and adds a new long line between fresh line breaks, so the
    // long lines must be found again afterwards.
    QTest::newRow("a paste with line breaks")
        << 6000 << QByteArray("x\r\n") + htmlLine(60) + "\r\ny" << false;
}

// However the styling restarts after an edit, a long line ends up in the
// runs a styling from its start gives, and short lines in the default style.
void TestLongLineRuns::editsRestyleAsIfFromTheLineStart()
{
    QFETCH(int, at);
    QFETCH(QByteArray, typed);
    QFETCH(bool, colouringEnabled);
    TextBox box;
    HtmlColouring colouring(box);
    colouring.setEnabled(colouringEnabled);
    // Long enough to be plain text while colouring is on.
    box.setWholeUtf8("<p>\r\n" + htmlLine(int(HtmlColouring::kLongestColouredLine / 100)) +
                     "\r\n<p>");
    QVERIFY(!colouring.isColouring());
    const long length = box.SendScintilla(TextBox::SCI_GETLENGTH);
    // For -1 the caret goes five bytes before the end, just before "\r\n<p>", which is the end of
    // the long line.
    const long bytePosition = at < 0 ? length - 5 : 5 + at;
    box.SendScintilla(TextBox::SCI_SETSEL, bytePosition, bytePosition);
    box.SendScintilla(TextBox::SCI_REPLACESEL, 0UL, typed.constData());
    // Styles the whole document, so the comparison does not depend on which part the editor had
    // styled already.
    box.SendScintilla(TextBox::SCI_COLOURISE, 0L, -1L);

    const QByteArrayView text = box.wholeUtf8();
    const std::string styles = stylesOf(box, 0, long(text.size()));
    // Every byte starts as style 0. Each line that findLongLines reports for kShortestLongLine is
    // then overwritten with the runs LineRuns::style gives from that line's start, with no run
    // before it.
    std::string expected(std::size_t(text.size()), '\0');
    LineRuns::findLongLines({text.data(), std::size_t(text.size())},
                            LongLineRuns::kShortestLongLine,
                            [&](std::size_t start, std::size_t end) {
                                std::string line;
                                LineRuns::style({text.data() + start, end - start}, -1, line);
                                expected.replace(start, line.size(), line);
                            });
    QCOMPARE(styles, expected);
}

// Typed text stays in the default style while typing goes on, so that the
// editor lays the line out once per keystroke, and joins the runs after.
void TestLongLineRuns::typingJoinsTheRunsOncePaused()
{
    TextBox box;
    HtmlColouring colouring(box);
    const QByteArray line = htmlLine(100);
    box.setWholeUtf8(line);
    const long end = long(line.size());
    box.SendScintilla(TextBox::SCI_SETSEL, end, end);
    box.SendScintilla(TextBox::SCI_REPLACESEL, 0UL, "ab");
    // As before a paint: the editor asks for the rest of the line.
    box.SendScintilla(TextBox::SCI_COLOURISE, box.SendScintilla(TextBox::SCI_GETENDSTYLED), -1L);
    // The two typed bytes stay in style 0 and the end of styling moves past them.
    QCOMPARE(stylesOf(box, end, end + 2), std::string(2, '\0'));
    QCOMPARE(box.SendScintilla(TextBox::SCI_GETENDSTYLED), end + 2);

    std::string expected;
    LineRuns::style({box.wholeUtf8().data(), std::size_t(end + 2)}, -1, expected);
    // QTRY_COMPARE runs the event loop until the whole line, typed bytes included, carries the
    // runs of a fresh styling, or until it times out.
    QTRY_COMPARE(stylesOf(box, 0, end + 2), expected);
}

QTEST_MAIN(TestLongLineRuns)
#include "tst_longlineruns.moc"
