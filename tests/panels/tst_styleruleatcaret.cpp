/*
 * Tests how the rule around the caret is found in a style sheet, and how a declaration list is
 * split. Each find row marks the caret with '|'. That mark is removed before the lookup, and
 * result turns the Found into the rule's text or a marker, so every row is compared as one string.
 * The other slots test first, which gives the opening rule after a given offset. They also check
 * the size limits TooLong and kReachBack, both taken from TagAtCaret, and what splitDeclarations
 * gives back as text and property.
 */
#include "panels/StyleRuleAtCaret.h"
#include "panels/StyleText.h"
#include "panels/TagAtCaret.h"

#include <QTest>

// Finding the style sheet rule around the caret in a style element's
// content, and splitting declaration lists.
class TestStyleRuleAtCaret : public QObject
{
    Q_OBJECT

    using Kind = StyleRuleAtCaret::Found::Kind;

    // The rule's text, or "none" / "too long".
    static QString result(const std::string &text, const StyleRuleAtCaret::Found &found)
    {
        if (found.kind == Kind::None)
            return QStringLiteral("none");
        if (found.kind == Kind::TooLong)
            return QStringLiteral("too long");
        // rule.start is the selector's first byte, rule.open its '{' and rule.end one past the
        // closing '}'; no row expects "bad block", so a range that misses the braces fails the
        // comparison.
        const auto &rule = found.rule;
        if (text[rule.open] != '{' || text[rule.end - 1] != '}')
            return QStringLiteral("bad block");
        return QString::fromStdString(text.substr(rule.start, rule.end - rule.start));
    }

private slots:
    void find_data()
    {
        QTest::addColumn<QString>("document"); // '|' is the caret
        QTest::addColumn<QString>("rule");

        // The caret may stand anywhere from the selector's first character to just after '}', as
        // the next two rows show; blank space between two rules finds none.
        QTest::newRow("in a declaration") << "<style>\r\np { co|lor: red; }\r\n</style>"
                                          << "p { color: red; }";
        QTest::newRow("before the selector") << "<style>\r\n|p{}\r\n</style>"
                                             << "p{}";
        QTest::newRow("after the brace") << "<style>a{} p{}|\r\n</style>"
                                         << "p{}";
        QTest::newRow("between rules") << "<style>a{}  |  b{}</style>"
                                       << "none";
        // The rule is found inside the "<!--" and "-->" that hide the sheet, and a STYLE tag in
        // capitals with unquoted attributes counts too.
        QTest::newRow("as the panel writes it")
            << "<style type=\"text/css\">\r\n<!--\r\n  .no|te{color:#FF0000}\r\n-->\r\n</style>"
            << ".note{color:#FF0000}";
        QTest::newRow("second of several, in capitals")
            << "<STYLE TYPE=text/css>H1{x:1}\r\n.a{y:2}\r\nP.b{z|:3}</STYLE>"
            << "P.b{z:3}";
        QTest::newRow("braces in comments and strings")
            << "<style>/* a{ */ p{content:\"}\"} q{y:|2}</style>"
            << "q{y:2}";
        // Inside an at-rule block the innermost rule around the caret is given, not the @media
        // block; after that block has closed, later rules are still found.
        QTest::newRow("inside an at-rule block")
            << "<style>@media print { h1 { co|lor:red } p{} }</style>"
            << "h1 { color:red }";
        QTest::newRow("after an at-rule block") << "<style>@media print { h1 { } } p{|}</style>"
                                                << "p{}";
        QTest::newRow("after a statement") << "<style>@import url(a.css); p{|}</style>"
                                           << "p{}";
        // An at-rule's head is no rule, and neither is a block whose closing brace never comes.
        QTest::newRow("an at-rule's head") << "<style>@med|ia print { h1 {} }</style>"
                                           << "none";
        QTest::newRow("unclosed") << "<style>p{color:red|</style>"
                                  << "none";
        // Braces count only in a style element's content: in other text, after the end tag or
        // inside the start tag they find none.
        QTest::newRow("text, not a style sheet") << "<p>a{|b}</p>"
                                                 << "none";
        QTest::newRow("after the style element") << "<style>p{}</style> q{|}"
                                                 << "none";
        QTest::newRow("in the start tag") << "<style ty|pe=text/css>p{}</style>"
                                          << "none";
        QTest::newRow("no tag before") << "p{|}"
                                       << "none";
    }

    void find()
    {
        QFETCH(QString, document);
        QFETCH(QString, rule);
        // The caret is counted in QChars but used as a byte offset into the UTF-8 text; the two
        // agree only because every row is ASCII.
        const qsizetype caret = document.indexOf(u'|');
        const std::string text = document.remove(caret, 1).toStdString();
        QCOMPARE(result(text, StyleRuleAtCaret::find(text, std::size_t(caret))), rule);
    }

    void firstRule()
    {
        const std::string text = "<style>\r\n<!--\r\n  /* x */ .a{b:c}\r\n  p{}\r\n-->\r\n</style>";
        // 7 is the length of "<style>", so the search starts right after its '>' and passes the
        // comment opener and the CSS comment to reach .a{b:c}.
        QCOMPARE(result(text, StyleRuleAtCaret::first(text, 7)), QStringLiteral(".a{b:c}"));
        const std::string empty = "<style>\r\n<!-- -->\r\n</style>";
        QCOMPARE(StyleRuleAtCaret::first(empty, 7).kind, Kind::None);
    }

    // A rule longer than the longest tag is refused, wherever the caret is
    // in it; the style element is looked for only within the reach back.
    void bounds()
    {
        // The rule "p{...}" is kLongestTag + 3 bytes. Caret 9 stands just after '{', and size - 9
        // is its '}', since "}</style>" is 9 bytes long.
        const std::string longRule =
            "<style>p{" + std::string(TagAtCaret::kLongestTag, 'x') + "}</style>";
        QCOMPARE(StyleRuleAtCaret::find(longRule, 9).kind, Kind::TooLong);
        QCOMPARE(StyleRuleAtCaret::find(longRule, longRule.size() - 9).kind, Kind::TooLong);
        // The caret, at the '}' of "p{}", is kReachBack + 9 bytes past the '<' of "<style>", so
        // the style element lies beyond the reach back.
        const std::string farAway =
            "<style>" + std::string(TagAtCaret::kReachBack, ' ') + "p{}</style>";
        QCOMPARE(StyleRuleAtCaret::find(farAway, farAway.size() - 9).kind, Kind::None);
    }

    void declarations_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QStringList>("properties");

        // Each text is trimmed, and empty declarations from ";;" or a trailing ';' are dropped;
        // the property is the trimmed text before the colon.
        QTest::newRow("plain") << " color : red ;margin:0;; "
                               << QStringList{"color : red", "margin:0"}
                               << QStringList{"color", "margin"};
        // Semicolons inside quotes, url(...) and comments do not end a declaration.
        QTest::newRow("semicolons in quotes, urls, comments")
            << "font-family:'A;B';background:url(a;b.gif) /* ; */;content:\"x;\""
            << QStringList{"font-family:'A;B'", "background:url(a;b.gif) /* ; */", "content:\"x;\""}
            << QStringList{"font-family", "background", "content"};
        // Without a colon, the whole text is the property.
        QTest::newRow("no colon") << "bold;x:1" << QStringList{"bold", "x:1"}
                                  << QStringList{"bold", "x"};
        QTest::newRow("empty") << "  ;  " << QStringList{} << QStringList{};
    }

    void declarations()
    {
        QFETCH(QString, list);
        QFETCH(QStringList, texts);
        QFETCH(QStringList, properties);
        QStringList readTexts, readProperties;
        for (const StyleDeclaration &declaration : splitDeclarations(list)) {
            readTexts << declaration.text;
            readProperties << declaration.property;
        }
        QCOMPARE(readTexts, texts);
        QCOMPARE(readProperties, properties);
    }
};

QTEST_APPLESS_MAIN(TestStyleRuleAtCaret)
#include "tst_styleruleatcaret.moc"
