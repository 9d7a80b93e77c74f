/*
 * Checks the markup helpers that respond to typing. MarkupScan::scan reads the text before the
 * caret and reports where the caret stands, the element and attribute around it, where the current
 * word starts, and which elements are still open. ClosingTags builds the end tag to add after a
 * typed '>', or the rest of one after a typed '</'. CompletionLists picks and narrows a list and
 * works out what a chosen item writes, LinkedRename finds a start tag name at an offset, and
 * HtmlTable answers lookups. In the test text '|' marks the caret, and split cuts the text there
 * into UTF-8 before and after.
 */
#include "assist/ClosingTags.h"
#include "assist/CompletionLists.h"
#include "assist/HtmlTable.h"
#include "assist/LinkedRename.h"
#include "assist/MarkupScan.h"

#include <QtTest>

// What the markup reader makes of the text before the caret, and the end
// tags and lists it leads to. In the data, '|' marks the caret.
class TestTagTyping : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void placeBeforeTheCaret_data();
    void placeBeforeTheCaret();
    void openElements_data();
    void openElements();
    void endTagAfterStartTag_data();
    void endTagAfterStartTag();
    void restOfEndTag_data();
    void restOfEndTag();
    void listAfterTyping_data();
    void listAfterTyping();
    void colourListStartsWithRecentColours();
    void narrowing();
    void whatAChoiceWrites_data();
    void whatAChoiceWrites();
    void startTagNameAtTheCaret_data();
    void startTagNameAtTheCaret();
    void tableLookups();
};

namespace
{

// Converts to UTF-8 first, so the two parts are byte strings like the ones the helpers take and
// offsets count bytes; the first '|' is the caret and is dropped.
std::pair<std::string, std::string> split(const QString &marked)
{
    const QByteArray utf8 = marked.toUtf8();
    const qsizetype caret = utf8.indexOf('|');
    return {utf8.left(caret).toStdString(), utf8.mid(caret + 1).toStdString()};
}

} // namespace

using MarkupScan::Place;
// Lets Place values be a data column.
Q_DECLARE_METATYPE(MarkupScan::Place)

void TestTagTyping::placeBeforeTheCaret_data()
{
    // Each row gives the text before the caret, the place scan should report and, for places
    // inside a tag, the element, the attribute and the word being typed; the element comes out
    // lower case while the word keeps its spelling, as 'TaB' shows.
    QTest::addColumn<QString>("before");
    QTest::addColumn<Place>("place");
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("attribute");
    QTest::addColumn<QString>("word");

    QTest::newRow("text") << "<p>abc" << Place::Text << "p"
                          << ""
                          << "";
    // A '<' with nothing after it already counts as an element name, with an empty name and word.
    QTest::newRow("lone <") << "abc <" << Place::ElementName << ""
                            << ""
                            << "";
    QTest::newRow("element name") << "<TaB" << Place::ElementName << "tab"
                                  << ""
                                  << "TaB";
    QTest::newRow("end tag name") << "<p>x</p" << Place::EndTagName << "p"
                                  << ""
                                  << "p";
    QTest::newRow("after name") << "<table " << Place::AttributeName << "table"
                                << ""
                                << "";
    QTest::newRow("attribute begun") << "<table border=\"1\" cel" << Place::AttributeName << "table"
                                     << ""
                                     << "cel";
    QTest::newRow("after valueless") << "<input checked " << Place::AttributeName << "input"
                                     << ""
                                     << "";
    QTest::newRow("line break in tag")
        << "<td\r\n  align=left\r\n  " << Place::AttributeName << "td"
        << ""
        << "";
    // Right after '=' the caret is in the value, and the word is still empty.
    QTest::newRow("after =") << "<p align=" << Place::AttributeValue << "p"
                             << "align"
                             << "";
    QTest::newRow("double-quoted") << "<p align=\"ce" << Place::AttributeValue << "p"
                                   << "align"
                                   << "ce";
    QTest::newRow("single-quoted") << "<p align='" << Place::AttributeValue << "p"
                                   << "align"
                                   << "";
    QTest::newRow("unquoted") << "<td width=5" << Place::AttributeValue << "td"
                              << "width"
                              << "5";
    // A '>' inside quotes does not end the tag, so the caret is back among the attribute names.
    QTest::newRow("'>' inside a quoted value") << "<a title=\"a>b\" " << Place::AttributeName << "a"
                                               << ""
                                               << "";
    QTest::newRow("comment") << "<!-- <p " << Place::Comment << ""
                             << ""
                             << "";
    QTest::newRow("after a comment") << "<!-- x --><b" << Place::ElementName << "b"
                                     << ""
                                     << "b";
    // Inside script the '<b' is raw text, not a tag, until the script's end tag.
    QTest::newRow("script") << "<script>if (a <b" << Place::RawText << "script"
                            << ""
                            << "";
    QTest::newRow("style, any case") << "<STYLE type=\"text/css\">p {" << Place::RawText << "style"
                                     << ""
                                     << "";
    QTest::newRow("after script") << "<script>x</script><i" << Place::ElementName << "i"
                                  << ""
                                  << "i";
    QTest::newRow("declaration") << "<!DOCTYPE html" << Place::OtherMarkup << ""
                                 << ""
                                 << "";
    // A '<' followed by a blank is text.
    QTest::newRow("'<' of the text") << "a < b" << Place::Text << ""
                                     << ""
                                     << "";
    // Japanese text before the tag checks that wordStart is a byte offset into the UTF-8 text.
    QTest::newRow("Japanese text") << "<p>日本語<b" << Place::ElementName << "b"
                                   << ""
                                   << "b";
}

void TestTagTyping::placeBeforeTheCaret()
{
    QFETCH(QString, before);
    QFETCH(Place, place);
    // scan takes UTF-8 bytes, so the wordStart checked below is a byte offset into this array.
    const QByteArray utf8 = before.toUtf8();
    const MarkupScan::Context context = MarkupScan::scan(utf8.toStdString());
    QCOMPARE(context.place, place);
    // Element and word are compared only for the three places inside a tag; rows for other places
    // leave them unchecked.
    if (place == Place::ElementName || place == Place::AttributeName ||
        place == Place::AttributeValue) {
        QFETCH(QString, element);
        QFETCH(QString, attribute);
        QFETCH(QString, word);
        QCOMPARE(QString::fromStdString(context.element), element);
        // The attribute is compared only inside a value; rows for names leave it unchecked.
        if (place == Place::AttributeValue)
            QCOMPARE(QString::fromStdString(context.attribute), attribute);
        // The word is everything from wordStart to the end, the part typed so far; '<table
        // border="1" cel' gives 'cel'.
        QCOMPARE(QString::fromUtf8(utf8.mid(qsizetype(context.wordStart))), word);
    }
}

void TestTagTyping::openElements_data()
{
    // Each row lists the elements still open after the text, outermost first, spelled as in their
    // start tags. An end tag closes the nearest open element of its name and every element inside
    // it, so in '<ul><li>a<li>b</ul>' both li are closed with the ul.
    QTest::addColumn<QString>("before");
    QTest::addColumn<QStringList>("open");

    QTest::newRow("nested") << "<html><body><div><p>" << QStringList{"html", "body", "div", "p"};
    QTest::newRow("closed ones go") << "<div><p>a</p><b>x</b>" << QStringList{"div"};
    QTest::newRow("void and self-closed never open")
        << "<div><br><img src=a><hr/><x-a/>" << QStringList{"div"};
    QTest::newRow("end tag closes what it skips") << "<ul><li>a<li>b</ul><p>" << QStringList{"p"};
    // An end tag that matches no open element changes nothing.
    QTest::newRow("stray end tag ignored") << "<div></span>" << QStringList{"div"};
    QTest::newRow("tags in comments and script ignored")
        << "<div><!-- <p> --><script>document.write('<b>')</script>" << QStringList{"div"};
    // </p> closes <P>, so names match regardless of letter case while the start tag's spelling is
    // kept.
    QTest::newRow("spelling kept") << "<DIV><P></p>" << QStringList{"DIV"};
}

void TestTagTyping::openElements()
{
    QFETCH(QString, before);
    QFETCH(QStringList, open);
    // QString::toStdString also yields UTF-8, the same bytes that toUtf8 gives.
    const MarkupScan::Context context = MarkupScan::scan(before.toStdString());
    QStringList found;
    for (const std::string &element : context.openElements)
        found << QString::fromStdString(element);
    QCOMPARE(found, open);
}

void TestTagTyping::endTagAfterStartTag_data()
{
    // Each row has the caret right after a typed '>' and the end tag expected, or "" when none
    // should be added; the end tag copies the start tag's spelling.
    QTest::addColumn<QString>("text"); // '|' after the typed '>'
    QTest::addColumn<QString>("endTag");

    QTest::newRow("p") << "<p>|"
                       << "</p>";
    QTest::newRow("attributes") << "<table border=\"1\" width=50%>|"
                                << "</table>";
    QTest::newRow("letter case kept") << "<TD>|"
                                      << "</TD>";
    QTest::newRow("script start tag") << "<script type=\"text/javascript\">|"
                                      << "</script>";
    QTest::newRow("custom element") << "<my-card>|"
                                    << "</my-card>";
    QTest::newRow("Japanese around") << "日本語<b>|です"
                                     << "</b>";
    // Two divs are open and only one </div> follows, so the new one still needs its own end tag.
    QTest::newRow("nested same name") << "<div>x<div>|y</div>"
                                      << "</div>";
    QTest::newRow("other end tags follow") << "<body>\r\n<p>|\r\n</body>\r\n</html>"
                                           << "</p>";
    // The <p>a</p> after the caret pairs with itself, so it does not count as closing the new p.
    QTest::newRow("balanced pair follows") << "<p>|<p>a</p>"
                                           << "</p>";
    // Void elements, old ones such as basefont, spacer and bgsound included, never get an end tag.
    for (const char *element : {"br", "hr", "img", "input", "meta", "link", "base", "area", "col",
                                "param", "embed", "basefont", "spacer", "wbr", "bgsound"})
        QTest::newRow(element) << QStringLiteral("<%1>|").arg(QLatin1String(element)) << "";
    QTest::newRow("self-closed") << "<p/>|"
                                 << "";
    QTest::newRow("end tag typed") << "</p>|"
                                   << "";
    QTest::newRow("end tag follows") << "<p>|hello</p>"
                                     << "";
    // A </DIV> later in the text, after other lines and other elements, already closes the new
    // div, in any letter case.
    QTest::newRow("end tag follows later") << "<div>|\r\n<p>a</p>\r\n</DIV>"
                                           << "";
    QTest::newRow("in a comment") << "<!-- <b>|"
                                  << "";
    QTest::newRow("in script") << "<script>s = '<b>|"
                               << "";
    QTest::newRow("in style") << "<style><b>|"
                              << "";
    // A '>' inside a quoted value ends no start tag.
    QTest::newRow("inside a quoted value") << "<a title=\"<b>|"
                                           << "";
    QTest::newRow("text '>'") << "a > b|"
                              << "";
    // An element unknown to the table gets no end tag, although a hyphenated custom element such
    // as my-card does.
    QTest::newRow("unknown element") << "<foo>|"
                                     << "";
    QTest::newRow("declaration") << "<!DOCTYPE html>|"
                                 << "";
}

void TestTagTyping::endTagAfterStartTag()
{
    QFETCH(QString, text);
    QFETCH(QString, endTag);
    const auto [before, after] = split(text);
    const std::optional<std::string> found = ClosingTags::endTagForStartTag(before, after);
    // A missing result maps to a null QString, which compares equal to the "" rows.
    QCOMPARE(found ? QString::fromStdString(*found) : QString(), endTag);
}

void TestTagTyping::restOfEndTag_data()
{
    // Each row has the caret just after a typed '</' and the rest to add: the innermost open
    // element's name, spelled as in its start tag, and '>'.
    QTest::addColumn<QString>("text"); // '|' after the typed "</"
    QTest::addColumn<QString>("rest");

    QTest::newRow("innermost") << "<div><p>abc</|"
                               << "p>";
    QTest::newRow("after closed ones") << "<div><p>a</p><b>b</b></|"
                                       << "div>";
    QTest::newRow("void skipped") << "<td><br></|"
                                  << "td>";
    QTest::newRow("letter case of the end tag") << "<UL><LI>a</|"
                                                << "LI>";
    QTest::newRow("nothing open") << "<p>a</p></|"
                                  << "";
    QTest::newRow("in a comment") << "<div><!-- </|"
                                  << "";
    QTest::newRow("in script") << "<div><script>a = '</|"
                               << "";
    // Nothing is added when a name or a '>' already follows the caret.
    QTest::newRow("name follows") << "<div></|div>"
                                  << "";
    QTest::newRow("'>' follows") << "<div></|>"
                                 << "";
    // An end tag right after the caret takes the innermost open element, so the rest closes the
    // next one out; with only one <i> open, nothing is left to close.
    QTest::newRow("end tag follows") << "<i>a</|</i>"
                                     << "";
    QTest::newRow("outer end tag follows") << "<i><i>a</|</i>"
                                           << "i>";
}

void TestTagTyping::restOfEndTag()
{
    QFETCH(QString, text);
    QFETCH(QString, rest);
    const auto [before, after] = split(text);
    const std::optional<std::string> found = ClosingTags::restOfEndTag(before, after);
    QCOMPARE(found ? QString::fromStdString(*found) : QString(), rest);
}

void TestTagTyping::listAfterTyping_data()
{
    // Each row gives the text up to and including the typed character, the first items of the list
    // it should open, and typedLength, how many characters before the caret the chosen item
    // replaces.
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("firstItems"); // the first items, joined by blanks; "" for none
    QTest::addColumn<int>("typedLength");

    // The list opens on the first letter of a name, unnarrowed from 'a' onward, and the typed 't'
    // counts in typedLength; a second letter opens none.
    QTest::newRow("< and a letter") << "<t"
                                    << "a abbr acronym" << 1;
    QTest::newRow("second letter") << "<ta"
                                   << "" << 0;
    QTest::newRow("blank in a start tag") << "<marquee "
                                          << "accesskey behavior bgcolor" << 0;
    // An element with no attributes of its own still gets the global ones.
    QTest::newRow("unknown element: global ones") << "<foo "
                                                  << "accesskey class" << 0;
    QTest::newRow("first letter of an attribute") << "<img src=\"a.gif\" a"
                                                  << "accesskey align alt" << 1;
    QTest::newRow("fixed values") << "<form method=\""
                                  << "get post" << 0;
    QTest::newRow("values of the element") << "<input type='"
                                           << "text password checkbox" << 0;
    // Values can depend on the element and the attribute together, as here for meta http-equiv.
    QTest::newRow("meta http-equiv") << "<meta http-equiv=\""
                                     << "content-type content-language" << 0;
    // A free attribute such as href opens no list.
    QTest::newRow("free value") << "<a href=\""
                                << "" << 0;
    QTest::newRow("blank in text") << "<p>a "
                                   << "" << 0;
    QTest::newRow("blank in a value") << "<p title=\"a "
                                      << "" << 0;
    // Comments, script and style open no list, whatever is typed in them.
    QTest::newRow("in a comment") << "<!-- <t"
                                  << "" << 0;
    QTest::newRow("in script") << "<script>a <b"
                               << "" << 0;
    QTest::newRow("in style") << "<style>p <b"
                              << "" << 0;
}

void TestTagTyping::listAfterTyping()
{
    QFETCH(QString, before);
    QFETCH(QString, firstItems);
    const QByteArray utf8 = before.toUtf8();
    // The last byte stands for the typed character, and the empty list means there are no recent
    // colours.
    const std::optional<CompletionLists::List> list =
        CompletionLists::listAfter(utf8.toStdString(), utf8.back(), {});
    if (firstItems.isEmpty()) {
        QVERIFY(!list);
        return;
    }
    QVERIFY(list);
    const QStringList expected = firstItems.split(u' ');
    // Only the first items are compared, so each list may grow beyond them.
    QCOMPARE(list->items.mid(0, expected.size()), expected);
    QTEST(list->typedLength, "typedLength");
}

void TestTagTyping::colourListStartsWithRecentColours()
{
    // For colour attributes, the recent colours come first in the order given, then named colours
    // from aqua on. aliceblue is present but after the first four, although it sorts before aqua.
    const QStringList recent{"#FF0000", "#00FF00"};
    for (const char *before : {"<body bgcolor=\"", "<font color='", "<table bordercolor=\""}) {
        // before[strlen(before) - 1] is the quote just typed.
        const auto list = CompletionLists::listAfter(before, before[strlen(before) - 1], recent);
        QVERIFY2(list, before);
        QCOMPARE(list->kind, CompletionLists::Kind::Value);
        QCOMPARE(list->items.mid(0, 4), (QStringList{"#FF0000", "#00FF00", "aqua", "black"}));
        QVERIFY(list->items.contains("aliceblue"));
    }
}

void TestTagTyping::narrowing()
{
    // narrowed keeps the items that start with the typed text, ignoring letter case, in their own
    // order; an empty text keeps every item, and one that matches nothing gives an empty list.
    const QStringList items{"h1", "head", "Header", "hr", "html", "i"};
    QCOMPARE(CompletionLists::narrowed(items, u"h"),
             (QStringList{"h1", "head", "Header", "hr", "html"}));
    QCOMPARE(CompletionLists::narrowed(items, u"HEA"), (QStringList{"head", "Header"}));
    QCOMPARE(CompletionLists::narrowed(items, u""), items);
    QVERIFY(CompletionLists::narrowed(items, u"x").isEmpty());
}

using CompletionLists::Kind;
Q_DECLARE_METATYPE(CompletionLists::Kind)

void TestTagTyping::whatAChoiceWrites_data()
{
    // Each row gives the list kind, its element, the chosen item and the typed text, then the
    // written text with '|' at the caret and '^' at retypable, and whether values are offered
    // next.
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written"); // '|' marks the caret, '^' where retyping may begin
    QTest::addColumn<bool>("offersValues");

    QTest::newRow("element") << Kind::Element << ""
                             << "table"
                             << "ta"
                             << "table^|" << false;
    // Letter case follows the typed text: all capitals write capitals, and anything else writes
    // lower case, as 'TA' and 'Ta' show.
    QTest::newRow("element, upper case") << Kind::Element << ""
                                         << "table"
                                         << "TA"
                                         << "TABLE^|" << false;
    QTest::newRow("element, one capital") << Kind::Element << ""
                                          << "table"
                                          << "Ta"
                                          << "table^|" << false;
    // An attribute that takes a value gets ="" with the caret between the quotes, even when, like
    // href, it has no values to offer.
    QTest::newRow("attribute") << Kind::Attribute << "a"
                               << "href"
                               << ""
                               << "href^=\"|\"" << false;
    QTest::newRow("attribute with values") << Kind::Attribute << "p"
                                           << "align"
                                           << "al"
                                           << "align^=\"|\"" << true;
    QTest::newRow("colour attribute") << Kind::Attribute << "body"
                                      << "bgcolor"
                                      << "BG"
                                      << "BGCOLOR^=\"|\"" << true;
    // An attribute without a value, such as nowrap or checked, is written alone with the caret
    // after it.
    QTest::newRow("written alone") << Kind::Attribute << "td"
                                   << "nowrap"
                                   << "n"
                                   << "nowrap^|" << false;
    QTest::newRow("checked") << Kind::Attribute << "input"
                             << "checked"
                             << ""
                             << "checked^|" << false;
    // offersValues depends on the element as well: hidden has values in embed, and loop has them
    // in marquee but not in video.
    QTest::newRow("embed's hidden has values") << Kind::Attribute << "embed"
                                               << "hidden"
                                               << ""
                                               << "hidden^=\"|\"" << true;
    QTest::newRow("video loop alone") << Kind::Attribute << "video"
                                      << "loop"
                                      << ""
                                      << "loop^|" << false;
    QTest::newRow("marquee loop has values") << Kind::Attribute << "marquee"
                                             << "loop"
                                             << ""
                                             << "loop^=\"|\"" << true;
    // A value is written with its closing quote, and the caret goes after that quote.
    QTest::newRow("value") << Kind::Value << "p"
                           << "center"
                           << "c"
                           << "center^\"|" << false;
}

void TestTagTyping::whatAChoiceWrites()
{
    QFETCH(Kind, kind);
    QFETCH(QString, element);
    QFETCH(QString, chosen);
    QFETCH(QString, typed);
    QFETCH(QString, written);
    CompletionLists::List list;
    list.kind = kind;
    list.element = element;
    const CompletionLists::Written out = CompletionLists::written(list, chosen, typed);
    QString marked = QString::fromStdString(out.text);
    // '|' goes in first, then '^' at a position that is never after it in these rows, so neither
    // insertion shifts the other's offset.
    marked.insert(qsizetype(out.caret), u'|');
    marked.insert(qsizetype(out.retypable), u'^');
    QCOMPARE(marked, written);
    QTEST(out.offersValues, "offersValues");
}

void TestTagTyping::startTagNameAtTheCaret_data()
{
    // A name is expected only when the caret touches the name of a start tag that is finished by
    // '>' and whose element has an end tag.
    QTest::addColumn<QString>("text"); // '|' marks the caret
    QTest::addColumn<QString>("name"); // "" for none

    QTest::newRow("end of the name") << "<p|>x</p>"
                                     << "p";
    QTest::newRow("start of the name") << "<|div class=a>"
                                       << "div";
    QTest::newRow("inside, attributes") << "<ta|ble\r\n border=1>"
                                        << "table";
    QTest::newRow("self-closed") << "<p|/>"
                                 << "";
    QTest::newRow("void") << "<b|r>"
                          << "";
    QTest::newRow("end tag") << "</p|>"
                             << "";
    QTest::newRow("not ended") << "<p|"
                               << "";
    // A '<' before the tag's '>' means the tag is unfinished, so no name is found.
    QTest::newRow("another tag before its '>'") << "<p|\r\n<b>"
                                                << "";
    QTest::newRow("word after the name") << "<p|abc</p>"
                                         << "";
    QTest::newRow("in an attribute") << "<p a|b=1>"
                                     << "";
}

void TestTagTyping::startTagNameAtTheCaret()
{
    QFETCH(QString, text);
    const auto [before, after] = split(text);
    const std::string whole = before + after;
    // The offset counts bytes into the joined UTF-8 text, and the result gives a start and a
    // length in those bytes.
    const auto found = LinkedRename::startTagNameAt(whole, before.size());
    // The found name is cut out of the text, so each row states the name itself rather than its
    // offsets.
    QTEST(found ? QString::fromStdString(whole.substr(found->start, found->length)) : QString(),
          "name");
}

void TestTagTyping::tableLookups()
{
    // The elements and attributes the tag panels write are all known.
    for (const char *element : {"marquee", "bgsound", "iframe", "multicol", "spacer", "blink",
                                "embed", "noembed", "basefont", "font", "span", "article"})
        QVERIFY2(HtmlTable::isKnownElement(element), element);
    QVERIFY(HtmlTable::attributesOf("img").contains("dynsrc"));
    QVERIFY(HtmlTable::attributesOf("multicol").contains("gutter"));
    QVERIFY(HtmlTable::attributesOf("table").contains("bordercolor"));
    // Attribute lookups accept names in any letter case: 'P' finds the align of p.
    QVERIFY(HtmlTable::attributesOf("P").contains("align"));
    // valuesOf keeps the table's order, so whole lists are compared here.
    QCOMPARE(HtmlTable::valuesOf("spacer", "type"),
             (QStringList{"horizontal", "vertical", "block"}));
    QCOMPARE(HtmlTable::valuesOf("div", "align"),
             (QStringList{"left", "center", "right", "justify"}));
    QVERIFY(HtmlTable::valuesOf("img", "align").contains("absmiddle"));
    // isVoid ignores letter case as well.
    QVERIFY(HtmlTable::isVoid("BR"));
    QVERIFY(!HtmlTable::isVoid("p"));
    QVERIFY(HtmlTable::isRawText("script"));
    const QStringList &elements = HtmlTable::elements();
    // std::is_sorted uses QString's operator<, which compares UTF-16 code units, so the element
    // list must be in that case-sensitive order.
    QVERIFY(std::is_sorted(elements.begin(), elements.end()));
}

// Runs the slots with a QCoreApplication and no GUI.
QTEST_GUILESS_MAIN(TestTagTyping)
#include "tst_tagtyping.moc"
