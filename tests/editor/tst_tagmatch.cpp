/*
 * Tests TagMatchHighlight, which marks the name of the tag at the caret and the name of its
 * partner with kIndicator in a TextBox. Each case loads a text, places the caret and calls mark,
 * then reads the indicator back through marked, which brackets each marked stretch so results
 * compare as strings. Other cases check that the search is limited by kReach. A final case checks
 * that a shown box, with StyleSheetColouring also on, stops sending update notifications once its
 * marks are set.
 */
#include "editor/StyleSheetColouring.h"
#include "editor/TagMatch.h"
#include "editor/TextBox.h"

#include <QtTest>

// The partner of the tag at the caret: `|` in a text marks the caret, and
// the expected text brackets the two marked tag names.
class TestTagMatch : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void marksThePair_data();
    void marksThePair();
    void bigDocumentLooksOnlyWithinReach();
    void shownIdleBoxSettles();
};

namespace
{

// The text with the indicator's runs bracketed.
QString marked(TextBox &box)
{
    const QByteArray utf8 = box.wholeUtf8().toByteArray();
    QByteArray out;
    bool inside = false;
    // The loop runs one step past the last byte so that a marked stretch reaching the end still
    // gets its ']'. A '[' is written when the indicator turns on, and a ']' when it turns off.
    for (int i = 0; i <= utf8.size(); ++i) {
        const bool on =
            i < utf8.size() && box.SendScintilla(TextBox::SCI_INDICATORVALUEAT,
                                                 TagMatchHighlight::kIndicator, long(i));
        if (on != inside)
            out += on ? '[' : ']';
        inside = on;
        if (i < utf8.size())
            out += utf8[i];
    }
    return QString::fromUtf8(out);
}

} // namespace

void TestTagMatch::marksThePair_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("in the opening tag") << "<d|iv>x</div>"
                                        << "<[div]>x</[div]>";
    QTest::newRow("before the '<'") << "|<div>x</div>"
                                    << "<[div]>x</[div]>";
    QTest::newRow("after the '>'") << "<div>|x</div>"
                                   << "<[div]>x</[div]>";
    QTest::newRow("in the closing tag") << "<div>x</di|v>"
                                        << "<[div]>x</[div]>";
    QTest::newRow("with attributes") << "<a href=\"x.html\"| class=y>リンク</a>"
                                     << "<[a] href=\"x.html\" class=y>リンク</[a]>";
    QTest::newRow("nested, outer") << "<|ul><li><ul><li>x</li></ul></li></ul>"
                                   << "<[ul]><li><ul><li>x</li></ul></li></[ul]>";
    QTest::newRow("nested, from the closing") << "<ul><li><ul></ul></li></u|l>"
                                              << "<[ul]><li><ul></ul></li></[ul]>";
    QTest::newRow("letter case") << "<TABLE|></table>"
                                 << "<[TABLE]></[table]>";
    QTest::newRow("same prefix") << "<b|><br><big></big></b>"
                                 << "<[b]><br><big></big></[b]>";
    // Tags inside a comment are ignored, searching both forwards and backwards.
    QTest::newRow("comments skipped") << "<p|><!--</p>--></p>"
                                      << "<[p]><!--</p>--></[p]>";
    QTest::newRow("comments skipped backwards") << "<p><!--<p>--></|p>"
                                                << "<[p]><!--<p>--></[p]>";
    QTest::newRow("several comments backwards") << "<p><!--<p>--><b></b><!-- x --></|p>"
                                                << "<[p]><!--<p>--><b></b><!-- x --></[p]>";
    // A self-closing tag opens nothing, so the search skips it.
    QTest::newRow("closes itself, backwards") << "<p><p/></|p>"
                                              << "<[p]><p/></[p]>";
    // A tag whose '>' never comes still counts as an opening tag. Searching backwards it becomes
    // the partner; searching forwards it takes the first closing tag, so the outer pair still
    // matches.
    QTest::newRow("tag left open, backwards") << "<p><p x <p/></|p>"
                                              << "<p><[p] x <p/></[p]>";
    QTest::newRow("tag left open") << "<|p><p x <p/></p></p>"
                                   << "<[p]><p x <p/></p></[p]>";
    // With the caret off any tag, or on a tag with no partner, nothing is marked.
    QTest::newRow("text between tags") << "<p>ab|c</p>"
                                       << "<p>abc</p>";
    QTest::newRow("empty element") << "<b|r><p></p>"
                                   << "<br><p></p>";
    QTest::newRow("closes itself") << "<p|/></p>"
                                   << "<p/></p>";
    QTest::newRow("comment") << "<!-|-x--></p>"
                             << "<!--x--></p>";
    QTest::newRow("no partner") << "<di|v>x"
                                << "<div>x";
}

void TestTagMatch::marksThePair()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    TextBox box;
    TagMatchHighlight highlight(box);
    highlight.setEnabled(true);
    // The caret position is the index of '|'. The '|' is removed before loading, so the caret
    // lands between the two characters it sat between.
    const int caret = int(text.indexOf(u'|'));
    box.setWholeText(text.remove(caret, 1));
    box.setCaret(caret);
    highlight.mark();
    QCOMPARE(marked(box), expected);
    // Moving off the tag clears the marks.
    box.setWholeText(QStringLiteral("x") + text);
    box.setCaret(0);
    highlight.mark();
    QVERIFY(!marked(box).contains(u'['));
}

void TestTagMatch::bigDocumentLooksOnlyWithinReach()
{
    TextBox box;
    TagMatchHighlight highlight(box);
    highlight.setEnabled(true);
    // The filler has kReach / 10 + 1 copies of ten characters, so it is longer than kReach on its
    // own and keeps the div pair out of each other's reach.
    const QString filler =
        QStringLiteral("<p>x</p>\r\n").repeated(TagMatchHighlight::kReach / 10 + 1);
    box.setWholeText(QStringLiteral("<div>") + filler + QStringLiteral("</div><b></b>"));
    box.setCaret(1);
    highlight.mark();
    QCOMPARE(box.SendScintilla(TextBox::SCI_INDICATORVALUEAT, TagMatchHighlight::kIndicator, 1L),
             0L);
    // textLength() - 2 is the b of the final </b>. The name of its partner starts at textLength()
    // - 6, which is turned into a byte position for the query.
    box.setCaret(box.textLength() - 2);
    highlight.mark();
    QVERIFY(box.SendScintilla(TextBox::SCI_INDICATORVALUEAT, TagMatchHighlight::kIndicator,
                              long(box.bytePosition(box.textLength() - 6))));
    // From the far closing tag, the search walks back over the whole reach,
    // tag by tag, and gives up.
    box.setCaret(box.textLength() - 9);
    highlight.mark();
    QVERIFY(!marked(box).contains(u'['));
}

// Expands to main, which needs only the class declaration, so the slot defined below still runs.
QTEST_MAIN(TestTagMatch)
// Marks set again unchanged would have the editor report a change and ask
// for them again: a shown, idle text box must come to rest with its marks.
void TestTagMatch::shownIdleBoxSettles()
{
    TextBox box;
    TagMatchHighlight highlight(box);
    StyleSheetColouring styleSheets(box);
    highlight.setEnabled(true);
    styleSheets.setEnabled(true);
    box.resize(400, 300);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    box.setWholeText(QStringLiteral("<style>p { color: red; }</style>\r\n<p>x</p>"));
    // Puts the caret just after the '<' of the first <p>, on the tag.
    box.setCaret(int(box.wholeText().indexOf(QStringLiteral("<p>"))) + 1);
    // The first wait lets styling and marking finish; only notifications after it are counted.
    QTest::qWait(200);

    int updates = 0;
    connect(&box, &QsciScintillaBase::SCN_UPDATEUI, &box, [&updates] { ++updates; });
    QTest::qWait(300);
    // Any SCN_UPDATEUI during the quiet 300 ms means something kept changing.
    QCOMPARE(updates, 0);
    QCOMPARE(marked(box), QStringLiteral("<style>p { color: red; }</style>\r\n<[p]>x</[p]>"));
    // The style-sheet indicator must also be set at byte 11, the c of color.
    QVERIFY(box.SendScintilla(TextBox::SCI_INDICATORVALUEAT,
                              StyleSheetColouring::kFirstIndicator + 1, 11L));
}

#include "tst_tagmatch.moc"
