/*
 * Tests the HTML colouring of a TextBox: LongLineScan, which reports a line longer than a limit;
 * the styles, colours and fonts HtmlColouring sets; its switching off on long lines and when
 * disabled; lexing limited to the lines in view; and the StyleSheetText tokens and blocks shown as
 * indicators. Checks read Scintilla styles and indicators through SendScintilla at byte positions,
 * which bytePosition gives for a character index.
 */
#include "editor/HtmlColouring.h"
#include "editor/StyleSheetColouring.h"
#include "editor/TextBox.h"

#include <Qsci/qscilexerhtml.h>
#include <QtTest>

class TestHtmlColouring : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void longLineScan_data();
    void longLineScan();
    void longLineScanAcrossPieces();
    void coloursTagsAttributesCommentsAndScript_data();
    void coloursTagsAttributesCommentsAndScript();
    void coloursAreDarkOnWhite();
    void longLineStopsColouringUntilItIsGone();
    void disabledLeavesThePlainTextBox();
    void onlyTheLinesShownAreLexed();
    void styleSheetTokens_data();
    void styleSheetTokens();
    void styleSheetBlocks();
    void styleSheetsAreColouredOnTheLinesShown();
};

void TestHtmlColouring::longLineScan_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("limit");
    QTest::addColumn<bool>("found");
    QTest::newRow("empty") << QByteArray() << 4 << false;
    // A line exactly as long as the limit is not too long; one byte more is.
    QTest::newRow("exactly the limit") << QByteArray("abcd") << 4 << false;
    QTest::newRow("one more") << QByteArray("abcde") << 4 << true;
    // CR, LF and CR LF each end a line, so no line here passes 4.
    QTest::newRow("CR LF lines") << QByteArray("abcd\r\nabcd\r\nab") << 4 << false;
    QTest::newRow("CR lines") << QByteArray("abcd\rabcd\rabcd") << 4 << false;
    QTest::newRow("LF lines, long last") << QByteArray("ab\ncd\nabcde") << 4 << true;
    QTest::newRow("long line in the middle") << QByteArray("ab\r\nabcdefgh\r\nab") << 4 << true;
    // Each "<p>x</p>" is 8 bytes, the limit itself.
    QTest::newRow("many short lines") << QByteArray("<p>x</p>\r\n").repeated(10000) << 8 << false;
    // The long line is "<p>xx</p>" run straight into the next "<p>x</p>" with no break between
    // them, 17 bytes.
    QTest::newRow("many short lines, one long")
        << QByteArray("<p>x</p>\r\n").repeated(5000) + "<p>xx</p>" +
               QByteArray("<p>x</p>\r\n").repeated(5000)
        << 8 << true;
}

void TestHtmlColouring::longLineScan()
{
    QFETCH(QByteArray, text);
    QFETCH(int, limit);
    QFETCH(bool, found);
    LongLineScan scan(limit);
    scan.feed({text.constData(), std::size_t(text.size())});
    QCOMPARE(scan.found(), found);
}

void TestHtmlColouring::longLineScanAcrossPieces()
{
    // A line that runs on from one piece into the next counts whole.
    LongLineScan joined(6);
    // "abcd" and "efg" join across the pieces into a 7-byte line, over 6.
    joined.feed("ab\nabcd");
    joined.feed("efg\nab");
    QVERIFY(joined.found());
    LongLineScan split(6);
    // A CR LF split between pieces still ends "abc"; joined with "defg" it would be 7 bytes and
    // count as long.
    split.feed("ab\nabc\r");
    split.feed("\ndefg\n");
    QVERIFY(!split.found());
}

void TestHtmlColouring::coloursTagsAttributesCommentsAndScript_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("at");
    QTest::addColumn<int>("style");
    // Character positions in page: 1 is in "p", 4 in "class", 10 the x in quotes, 14 in "&amp;".
    const QString page =
        QStringLiteral("<p class=\"x\">&amp;本文<!--c--><script>var n = 1;</script></p>");
    QTest::newRow("tag") << page << 1 << int(QsciLexerHTML::Tag);
    QTest::newRow("attribute") << page << 4 << int(QsciLexerHTML::Attribute);
    QTest::newRow("value") << page << 10 << int(QsciLexerHTML::HTMLDoubleQuotedString);
    QTest::newRow("entity") << page << 14 << int(QsciLexerHTML::Entity);
    QTest::newRow("comment") << page << int(page.indexOf("c--")) << int(QsciLexerHTML::HTMLComment);
    QTest::newRow("script keyword")
        << page << int(page.indexOf("var")) << int(QsciLexerHTML::JavaScriptKeyword);
}

void TestHtmlColouring::coloursTagsAttributesCommentsAndScript()
{
    QFETCH(QString, text);
    QFETCH(int, at);
    QFETCH(int, style);
    TextBox box;
    HtmlColouring colouring(box);
    colouring.setEnabled(true);
    box.setWholeText(text);
    QVERIFY(colouring.isColouring());
    // Colourises the whole text first, so the styles read next are set.
    box.SendScintilla(TextBox::SCI_COLOURISE, 0L, -1L);
    // The character index is turned into the byte position SCI_GETSTYLEAT takes; 本文 makes the two
    // differ after it.
    QCOMPARE(int(box.SendScintilla(TextBox::SCI_GETSTYLEAT, long(box.bytePosition(at)))), style);
}

void TestHtmlColouring::coloursAreDarkOnWhite()
{
    TextBox box;
    HtmlColouring colouring(box);
    colouring.setEnabled(true);
    // Relative luminance of an sRGB colour, as WCAG defines it.
    const auto luminance = [](QColor c) {
        const auto channel = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) +
               0.0722 * channel(c.blueF());
    };
    QsciLexer &lexer = *box.lexer();
    for (int style = 0; style <= QsciScintillaBase::STYLE_MAX; ++style) {
        // Only styles the lexer describes are checked.
        if (lexer.description(style).isEmpty())
            continue;
        QCOMPARE(lexer.paper(style), QColor(Qt::white));
        // Contrast against white, whose luminance is 1: (1 + 0.05) / (L + 0.05); black gives 21,
        // and each style must reach 4.5.
        const double contrast = 1.05 / (luminance(lexer.color(style)) + 0.05);
        QVERIFY2(contrast >= 4.5, qPrintable(lexer.description(style)));
        // Every style keeps the box's own font.
        QCOMPARE(lexer.font(style), box.font());
    }
}

void TestHtmlColouring::longLineStopsColouringUntilItIsGone()
{
    TextBox box;
    HtmlColouring colouring(box);
    colouring.setEnabled(true);
    // One character over the longest line that is still coloured.
    const QString longLine(int(HtmlColouring::kLongestColouredLine) + 1, u'x');
    box.setWholeText(QStringLiteral("<p>\r\n") + longLine);
    // Polls, as the switch-off may only happen once events are processed; colouring stays enabled
    // throughout.
    QTRY_VERIFY(!colouring.isColouring());
    QVERIFY(colouring.isEnabled());
    // Typing into a short line does not bring colour back while the long one is there.
    box.setCaret(0);
    box.replaceSelection(QStringLiteral("<b>"));
    // Lets pending events run before checking that colour stayed off.
    QTest::qWait(1);
    QVERIFY(!colouring.isColouring());
    // A line break halves the long line.
    box.setCaret(box.textLength() - longLine.size() / 2);
    box.replaceSelection(QStringLiteral("\n"));
    QTRY_VERIFY(colouring.isColouring());
    // So does a paste that makes a line too long.
    box.setCaret(box.textLength());
    box.replaceSelection(longLine);
    QTRY_VERIFY(!colouring.isColouring());
}

void TestHtmlColouring::disabledLeavesThePlainTextBox()
{
    TextBox box;
    const QFont plain = box.font();
    HtmlColouring colouring(box);
    colouring.setEnabled(true);
    box.setWholeText(QStringLiteral("<p>x</p>"));
    box.SendScintilla(TextBox::SCI_COLOURISE, 0L, -1L);
    // Colouring is shown working first, so the zeros below prove that disabling undid it.
    QCOMPARE(box.SendScintilla(TextBox::SCI_GETSTYLEAT, 1L), long(QsciLexerHTML::Tag));
    colouring.setEnabled(false);
    QVERIFY(!colouring.isColouring());
    box.SendScintilla(TextBox::SCI_COLOURISE, 0L, -1L);
    // The 8 bytes of "<p>x</p>" are all back at style 0.
    for (long at = 0; at < 8; ++at)
        QCOMPARE(box.SendScintilla(TextBox::SCI_GETSTYLEAT, at), 0L);
    QCOMPARE(box.SendScintilla(TextBox::SCI_STYLEGETFORE, 0L), 0L);
    // Black text on white, 0xFFFFFF.
    QCOMPARE(box.SendScintilla(TextBox::SCI_STYLEGETBACK, 0L), 0xFFFFFFL);
    QCOMPARE(box.font(), plain);
}

// A jump to the end of a big document lexes the lines shown from a little
// above them, not the whole document; lines passed over are lexed once they
// come into view.
void TestHtmlColouring::onlyTheLinesShownAreLexed()
{
    TextBox box;
    box.resize(600, 400);
    HtmlColouring colouring(box);
    colouring.setEnabled(true);
    box.setWholeText(QStringLiteral("<p class=\"x\">テキスト</p>\r\n").repeated(50000));
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QVERIFY(colouring.isColouring());
    const auto styleOfLine = [&box](long line) {
        return box.SendScintilla(TextBox::SCI_GETSTYLEAT,
                                 box.SendScintilla(TextBox::SCI_POSITIONFROMLINE, line));
    };
    // The trailing CR LF leaves the last line empty, so lines - 2 is the last line of text.
    const long lines = box.SendScintilla(TextBox::SCI_GETLINECOUNT);
    const long middle = lines / 2;

    box.setCaret(box.textLength());
    // repaint() paints at once, so the lexing for the view is done before the styles are read.
    box.viewport()->repaint();
    QCOMPARE(styleOfLine(lines - 2), long(QsciLexerHTML::Tag));
    // The middle lies far above the view and was never lexed, so it still reads Default.
    QCOMPARE(styleOfLine(middle), long(QsciLexerHTML::Default));

    box.setFirstVisibleLine(int(middle));
    box.viewport()->repaint();
    QCOMPARE(styleOfLine(middle), long(QsciLexerHTML::Tag));
    // Scrolling to the middle lexed it, but not the lines a quarter of the way down.
    QCOMPARE(styleOfLine(middle / 2), long(QsciLexerHTML::Default));

    // An edit above lexes again from there, and still only down to the view.
    box.setCaret(0);
    box.replaceSelection(QStringLiteral("<!-- -->"));
    box.setFirstVisibleLine(int(middle / 2));
    box.viewport()->repaint();
    QCOMPARE(styleOfLine(middle / 2), long(QsciLexerHTML::Tag));
    QCOMPARE(styleOfLine(middle / 4), long(QsciLexerHTML::Default));
}

namespace
{

// The tokens as "kind:text" items, kinds by their first letter.
QStringList describe(std::string_view css, const std::vector<StyleSheetText::Token> &tokens)
{
    QStringList out;
    for (const StyleSheetText::Token &token : tokens) {
        // The letter is picked by the kind's integer value, so "SPVC" has to follow the order of
        // the Token kinds.
        const char kind = "SPVC"[int(token.kind)];
        // start and length are byte offsets into css; the piece is decoded as UTF-8.
        const std::string_view text = css.substr(token.start, token.length);
        out << QString(QChar(kind)) + u':' + QString::fromUtf8(text.data(), qsizetype(text.size()));
    }
    return out;
}

} // namespace

void TestHtmlColouring::styleSheetTokens_data()
{
    QTest::addColumn<QByteArray>("css");
    QTest::addColumn<QStringList>("tokens");
    QTest::newRow("rule") << QByteArray("p.note { color: red; margin: 0 }")
                          << QStringList{"S:p.note", "P:color", "V:red", "P:margin", "V:0"};
    QTest::newRow("comment and lines")
        << QByteArray("/* 見出し */\r\nh1 {\r\n  font-size: 120%;\r\n}\r\n")
        << QStringList{"C:/* 見出し */", "S:h1", "P:font-size", "V:120%"};
    // The brace inside quotes neither closes the rule nor ends the value.
    QTest::newRow("quoted brace") << QByteArray("a { content: \"}\"; }")
                                  << QStringList{"S:a", "P:content", "V:\"}\""};
    // An at-rule up to its semicolon comes out as one selector token.
    QTest::newRow("import") << QByteArray("@import url(x.css); b{}")
                            << QStringList{"S:@import url(x.css)", "S:b"};
}

void TestHtmlColouring::styleSheetTokens()
{
    QFETCH(QByteArray, css);
    QFETCH(QStringList, tokens);
    const std::string_view text(css.constData(), std::size_t(css.size()));
    QCOMPARE(describe(text, StyleSheetText::tokens(text)), tokens);
}

void TestHtmlColouring::styleSheetBlocks()
{
    using Blocks = std::vector<std::pair<std::size_t, std::size_t>>;
    const std::string_view page = "<STYLE type=x>a{}</style><p><style>b{}";
    // Pairs are start and end byte offsets of the text between the tags: "<STYLE type=x>" is 14
    // bytes, so "a{}" runs 14 to 17 whatever the tag's case; the second block has no close tag and
    // runs to the end, 35 to 38.
    QCOMPARE(StyleSheetText::blocks(page, false), (Blocks{{14, 17}, {35, 38}}));
    // With true the text starts inside a block, which "</style>" ends; "<styles>" opens no new
    // one.
    QCOMPARE(StyleSheetText::blocks("b{}</style><styles>", true), (Blocks{{0, 3}}));
}

void TestHtmlColouring::styleSheetsAreColouredOnTheLinesShown()
{
    TextBox box;
    box.resize(600, 400);
    box.show();
    HtmlColouring colouring(box);
    colouring.setEnabled(true);
    box.setWholeText(QStringLiteral("<style>\r\np { color: red }\r\n</style>\r\n<p>color: x</p>"));
    // Byte 13 is the c of "color" in the rule, after the 9 bytes of "<style>\r\n" and the 4 of "p
    // { "; QTRY waits until its indicator is set.
    QTRY_VERIFY(box.SendScintilla(TextBox::SCI_INDICATORVALUEAT,
                                  StyleSheetColouring::kFirstIndicator + 1, 13L));
    // The same word in the paragraph, outside any style block.
    const long outside = box.bytePosition(int(box.wholeText().lastIndexOf("color")));
    // None of the four indicators may be set there.
    for (int i = 0; i < 4; ++i)
        QCOMPARE(box.SendScintilla(TextBox::SCI_INDICATORVALUEAT,
                                   StyleSheetColouring::kFirstIndicator + i, outside),
                 0L);
    colouring.setEnabled(false);
    // Disabling the colouring clears the indicators as well.
    QCOMPARE(box.SendScintilla(TextBox::SCI_INDICATORVALUEAT,
                               StyleSheetColouring::kFirstIndicator + 1, 13L),
             0L);
}

QTEST_MAIN(TestHtmlColouring)
#include "tst_htmlcolouring.moc"
