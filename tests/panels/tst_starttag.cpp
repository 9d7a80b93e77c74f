#include "panels/StartTag.h"
#include "panels/TagAtCaret.h"

#include <QTest>

// Reading a start tag as browsers do, and finding the tag around the caret
// in a bounded window.
class TestStartTag : public QObject
{
    Q_OBJECT
private slots:
    // Each spelling reads as the same attributes: names as written, values
    // without their quotes, valueless ones, line breaks between them.
    void spellings_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("attributes"); // name=value, or name alone

        const QStringList table{"border=1", "WIDTH=80%", "bgcolor=#FF0000"};
        QTest::newRow("double quotes") << "<table border=\"1\" WIDTH=\"80%\" bgcolor=\"#FF0000\">"
                                       << "table" << table;
        QTest::newRow("single quotes") << "<table border='1' WIDTH='80%' bgcolor='#FF0000'>"
                                       << "table" << table;
        QTest::newRow("no quotes") << "<table border=1 WIDTH=80% bgcolor=#FF0000>"
                                   << "table" << table;
        QTest::newRow("line breaks and blanks around =")
            << "<TABLE\r\n  border = 1\n\tWIDTH=\"80%\"\r\n bgcolor= '#FF0000' >"
            << "TABLE" << table;
        QTest::newRow("valueless") << "<hr noshade size=3>"
                                   << "hr" << QStringList{"noshade", "size=3"};
        QTest::newRow("valueless last, self-closed")
            << "<input type=checkbox checked/>"
            << "input" << QStringList{"type=checkbox", "checked"};
        QTest::newRow("quotes of the other kind inside")
            << "<a title='say \"hi\"' href=\"it's.html\">"
            << "a" << QStringList{"title=say \"hi\"", "href=it's.html"};
        QTest::newRow("empty value") << "<input value=\"\">"
                                     << "input" << QStringList{"value="};
        QTest::newRow("no attributes") << "<ul>"
                                       << "ul" << QStringList{};
        QTest::newRow("Japanese values") << "<font face=\"ＭＳ 明朝\">"
                                         << "font" << QStringList{"face=ＭＳ 明朝"};
    }

    void spellings()
    {
        QFETCH(QString, tag);
        QFETCH(QString, name);
        QFETCH(QStringList, attributes);
        const std::optional<StartTag> read = parseStartTag(tag);
        QVERIFY(read);
        QCOMPARE(read->name, name);
        QStringList got;
        for (const TagAttribute &a : read->attributes)
            got << (a.hasValue ? a.name + u'=' + a.value : a.name);
        QCOMPARE(got, attributes);
    }

    // Tags split as the start-tag states of the HTML tokenizer split them,
    // each row with the attributes a browser reads (a repeated name is
    // kept in the list but only its first counts) and whether "/>" closes
    // the tag.
    void browserReading_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QStringList>("attributes"); // name=value, or name alone
        QTest::addColumn<bool>("selfClosing");

        // After a quoted value: another attribute may follow at once.
        QTest::newRow("no blank after a quoted value")
            << "<img src=\"a.png\"alt=\"x\">" << QStringList{"src=a.png", "alt=x"} << false;
        QTest::newRow("quote inside a quoted value ends it")
            << "<a title=\"say \"hi\" now\">" << QStringList{"title=say ", "hi\"", "now\""}
            << false;
        QTest::newRow("single quotes after single quotes")
            << "<a b='x'c=d>" << QStringList{"b=x", "c=d"} << false;
        // Attribute name: quotes and '<' are part of it; '=' after the first
        // unit starts the value.
        QTest::newRow("quote in a name") << "<a b\"c>" << QStringList{"b\"c"} << false;
        QTest::newRow("'=' opening a name") << "<a =x>" << QStringList{"=x"} << false;
        QTest::newRow("'=' twice") << "<a ==x>" << QStringList{"==x"} << false;
        QTest::newRow("'<' in a name") << "<a <b>" << QStringList{"<b"} << false;
        // Before and after the value.
        QTest::newRow("blanks around =") << "<a b = 'c d'>" << QStringList{"b=c d"} << false;
        QTest::newRow("'>' right after =") << "<a b=>" << QStringList{"b="} << false;
        QTest::newRow("blank and '>' after =") << "<a b= >" << QStringList{"b="} << false;
        QTest::newRow("'>' inside quotes") << "<a b='>'>" << QStringList{"b=>"} << false;
        // Unquoted value: up to a blank or '>'; quotes, '=' and '/' are in it.
        QTest::newRow("unquoted with quotes")
            << "<a b=c\"d e=f'g>" << QStringList{"b=c\"d", "e=f'g"} << false;
        QTest::newRow("unquoted with =") << "<a b=x=y>" << QStringList{"b=x=y"} << false;
        QTest::newRow("unquoted then />") << "<a b=1/>" << QStringList{"b=1/"} << false;
        // Self-closing start tag: only '/' right before '>'.
        QTest::newRow("quoted then />") << "<a b=\"1\"/>" << QStringList{"b=1"} << true;
        QTest::newRow("/>") << "<br/>" << QStringList{} << true;
        QTest::newRow("blank / blank >") << "<br / >" << QStringList{} << false;
        QTest::newRow("/ after the name") << "<p/ class=x>" << QStringList{"class=x"} << false;
        QTest::newRow("/ between name and attribute") << "<a/b>" << QStringList{"b"} << false;
        QTest::newRow("valueless then />") << "<input checked/>" << QStringList{"checked"} << true;
        // Repeated names, blanks of every kind.
        QTest::newRow("repeated name") << "<a b=1 B=2>" << QStringList{"b=1", "B=2"} << false;
        QTest::newRow("tabs, form feeds, line breaks")
            << "<a\tb\f\r\nc\n=\rd>" << QStringList{"b", "c=d"} << false;
    }

    void browserReading()
    {
        QFETCH(QString, tag);
        QFETCH(QStringList, attributes);
        QFETCH(bool, selfClosing);
        const std::optional<StartTag> read = parseStartTag(tag);
        QVERIFY(read);
        QStringList got;
        for (const TagAttribute &a : read->attributes)
            got << (a.hasValue ? a.name + u'=' + a.value : a.name);
        QCOMPARE(got, attributes);
        QCOMPARE(read->selfClosing, selfClosing);
        // Written back as read, byte for byte.
        QCOMPARE(read->written(), tag);
        // The document's tag ends where the browser ends it.
        const QByteArray bytes = tag.toUtf8() + "tail>";
        QCOMPARE(
            TagAtCaret::tagEnd(std::string_view(bytes.constData(), std::size_t(bytes.size())), 0),
            std::size_t(tag.toUtf8().size()));
    }

    // Only the first of repeated names counts, in any letter case.
    void repeatedNames()
    {
        const auto tag = parseStartTag(QStringLiteral("<a B=1 b=2 title=t TITLE=u>"));
        QVERIFY(tag);
        QCOMPARE(tag->text(u"b"), QStringLiteral("1"));
        QCOMPARE(tag->text(u"title"), QStringLiteral("t"));
    }

    // Attributes keep their text as written, with what led to them, so an
    // attribute the panel does not know is written back unchanged.
    void spellingKept()
    {
        const auto tag = parseStartTag(QStringLiteral("<td\r\n  ONCLICK='go(\"x\")' nowrap>"));
        QVERIFY(tag);
        QCOMPARE(tag->attributes[0].leading, QStringLiteral("\r\n  "));
        QCOMPARE(tag->attributes[0].text, QStringLiteral("ONCLICK='go(\"x\")'"));
        QCOMPARE(tag->attributes[1].text, QStringLiteral("nowrap"));
        QVERIFY(tag->has(u"onclick"));
        QCOMPARE(tag->text(u"Nowrap"), QString());
    }

    void notStartTags_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("end tag") << "</table>";
        QTest::newRow("comment") << "<!-- x -->";
        QTest::newRow("declaration") << "<!DOCTYPE html>";
        QTest::newRow("no name") << "< p>";
        QTest::newRow("unclosed quote") << "<a href=\"x>";
    }

    void notStartTags()
    {
        QFETCH(QString, text);
        QVERIFY(!parseStartTag(text));
    }

    // Where the caret may stand: from '<' to after '>' of a start tag, or in
    // an end tag, whose start tag is found by matching nested pairs.
    void find_data()
    {
        QTest::addColumn<QByteArray>("text"); // | marks the caret
        QTest::addColumn<QByteArray>("startTag");
        QTest::addColumn<bool>("inEndTag");

        QTest::newRow("before <") << QByteArray("ab|<b x=1>c</b>") << QByteArray("<b x=1>")
                                  << false;
        QTest::newRow("in the name") << QByteArray("ab<t|able>") << QByteArray("<table>") << false;
        QTest::newRow("after >") << QByteArray("<p>|text") << QByteArray("<p>") << false;
        QTest::newRow("in a value with >")
            << QByteArray("<a title=\"a>|b\">") << QByteArray("<a title=\"a>b\">") << false;
        QTest::newRow("after a '>' in a value")
            << QByteArray("<a title=\"a>b|\">") << QByteArray("<a title=\"a>b\">") << false;
        QTest::newRow("line breaks inside")
            << QByteArray("<td\r\n w=1|\r\n>") << QByteArray("<td\r\n w=1\r\n>") << false;
        QTest::newRow("end tag, nested")
            << QByteArray("<ul a><li><ul b></ul></li></u|l>") << QByteArray("<ul a>") << true;
        QTest::newRow("end tag, other case") << QByteArray("<TABLE border=1><tr></tr></table|>")
                                             << QByteArray("<TABLE border=1>") << true;
        QTest::newRow("end tag, comment between")
            << QByteArray("<b><!-- <b> --></|b>") << QByteArray("<b>") << true;
        QTest::newRow("text") << QByteArray("<b>te|xt</b>") << QByteArray() << false;
        QTest::newRow("comment") << QByteArray("<!-- a|b -->") << QByteArray() << false;
        QTest::newRow("end tag without start") << QByteArray("x</b|>") << QByteArray() << false;
    }

    void find()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, startTag);
        QFETCH(bool, inEndTag);
        const qsizetype caret = text.indexOf('|');
        text.remove(caret, 1);
        const std::string_view view(text.constData(), std::size_t(text.size()));
        const TagAtCaret::Found found = TagAtCaret::find(view, std::size_t(caret));
        if (startTag.isEmpty()) {
            QCOMPARE(found.kind, TagAtCaret::Found::Kind::None);
            return;
        }
        QCOMPARE(found.kind, TagAtCaret::Found::Kind::Tag);
        const auto range = found.startTag;
        QCOMPARE(text.mid(qsizetype(range.start), qsizetype(range.end - range.start)), startTag);
        QCOMPARE(found.endTag.has_value(), inEndTag);
    }

    // A start tag of more than 64 KB is refused, wherever the caret stands
    // in it; one of 64 KB is read. Text far from any tag is no tag.
    void longTags()
    {
        const auto tagOf = [](std::size_t length) {
            std::string tag = "<img alt=\"";
            tag.append(length - tag.size() - 2, 'x');
            return tag + "\">";
        };
        const std::string longest = "text " + tagOf(TagAtCaret::kLongestTag) + " text";
        QCOMPARE(TagAtCaret::find(longest, 7).kind, TagAtCaret::Found::Kind::Tag);
        const std::string tooLong = "text " + tagOf(TagAtCaret::kLongestTag + 1) + " text";
        for (std::size_t caret : {std::size_t(7), tooLong.size() / 2, tooLong.size() - 6})
            QCOMPARE(TagAtCaret::find(tooLong, caret).kind, TagAtCaret::Found::Kind::TooLong);
        const std::string prose = "<p>" + std::string(200000, 'y') + "</p>";
        QCOMPARE(TagAtCaret::find(prose, 100000).kind, TagAtCaret::Found::Kind::None);
        // A long comment (a style sheet hidden from old browsers) is no tag.
        const std::string comment = "<style><!--" + std::string(200000, 'y') + "--></style>";
        QCOMPARE(TagAtCaret::find(comment, 100000).kind, TagAtCaret::Found::Kind::None);
    }
};

QTEST_APPLESS_MAIN(TestStartTag)
#include "tst_starttag.moc"
