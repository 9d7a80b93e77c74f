/*
 * Defines the data rows for the style sheet panel: the five kinds of style output (0 to 4), the
 * declaration lists, and the hint, class and comment buttons. settingsOf() fills in the kind, the
 * add-only flag, the tag h1 and the declarations, and rows then change single fields of a copy.
 * kAll is the text that allDeclarations() should turn into, and it is reused inside most expected
 * pairs. buildHintClassComment() maps a row's button name to one of three builders.
 */
#pragma once

#include "TagPairPrinting.h"
#include "panels/StyleSheetTags.h"

#include <QTest>

Q_DECLARE_METATYPE(StyleDeclarations)
Q_DECLARE_METATYPE(StyleSheetSettings)

namespace
{

const QString kBreak = QStringLiteral("\r\n");

// The "none" row expects this list to give an empty string.
StyleDeclarations noDeclarations()
{
    return {};
}

// Every declaration present, with a path and a font name that carry blanks.
StyleDeclarations allDeclarations()
{
    // Field order is font family, size, text colour, background colour and background image, the
    // same order in which kAll writes them.
    return {QStringLiteral("IPA Pゴシック"), QStringLiteral("12"), QStringLiteral("#FF0000"),
            QStringLiteral("#00FF0A"), QStringLiteral("C:\\My Pictures\\a b.gif")};
}

// Declarations are joined by semicolons with no trailing one. The size gets pt, and the image is
// wrapped in url() with its blanks and backslashes kept.
const QString kAll = QStringLiteral("font-family:IPA Pゴシック;font-size:12pt;color:#FF0000;"
                                    "background:#00FF0A;background-image:url(C:\\My "
                                    "Pictures\\a b.gif)");

// Puts the rule inside a style element, hidden in an HTML comment. Each part sits on its own CRLF
// line, and the rule is indented two spaces.
QString styleBlock(const QString &rule)
{
    return "<style type=\"text/css\">\r\n<!--\r\n  " + rule + "\r\n-->\r\n</style>";
}

// Takes the declarations by value and moves them in. The tag is h1 in every row unless a row
// changes it afterwards.
StyleSheetSettings settingsOf(int kind, bool addOnly, StyleDeclarations declarations)
{
    StyleSheetSettings settings;
    settings.kind = kind;
    settings.addOnly = addOnly;
    settings.tag = QStringLiteral("h1");
    settings.declarations = std::move(declarations);
    return settings;
}

} // namespace

// The style sheet builder's cases: settings and the pair built around abc.
inline void addStyleKindRows()
{
    QTest::addColumn<StyleSheetSettings>("settings");
    QTest::addColumn<TagPair>("expected");

    const QString all = kAll;
    // Kind 0 as a whole tag puts the declarations in a style attribute and the selection on its
    // own line between the opening and closing tags, with a back-offset of 0.
    QTest::newRow("0 whole tag") << settingsOf(0, false, allDeclarations())
                                 << TagPair{"<h1 style=\"" + all + "\">\r\nabc\r\n</h1>",
                                            "<h1 style=\"" + all + "\">\r\n\r\n</h1>", 0};
    QTest::newRow("0 whole tag, empty")
        << settingsOf(0, false, noDeclarations())
        << TagPair{"<h1 style=\"\">\r\nabc\r\n</h1>", "<h1 style=\"\">\r\n\r\n</h1>", 0};
    // With tagItem 17 and the tag body, the pair is an opening body tag followed directly by the
    // selection, with no closing tag.
    StyleSheetSettings body = settingsOf(0, false, allDeclarations());
    body.tagItem = 17;
    body.tag = QStringLiteral("body");
    QTest::newRow("0 body") << body
                            << TagPair{"<body style=\"" + all + "\">abc",
                                       "<body style=\"" + all + "\">", 0};
    // With wholeTag off, only the attribute is written, with a leading blank, and the selection
    // follows right after its closing quote.
    StyleSheetSettings attribute = settingsOf(0, false, allDeclarations());
    attribute.wholeTag = false;
    QTest::newRow("0 attribute") << attribute
                                 << TagPair{" style=\"" + all + "\"abc", " style=\"" + all + "\"",
                                            0};
    // Add-only gives the bare declaration list in both halves, with or without tagItem 17. With no
    // declarations it gives an empty pair.
    StyleSheetSettings addToTag = settingsOf(0, true, allDeclarations());
    addToTag.tagItem = 17;
    QTest::newRow("0 add") << addToTag << singleTag(all);
    QTest::newRow("0 add, empty") << settingsOf(0, true, noDeclarations()) << singleTag({});

    // Kind 1 wraps the selection in span, and the back-offset 7 is the length of "</span>".
    QTest::newRow("1 span") << settingsOf(1, false, allDeclarations())
                            << TagPair{"<span style=\"" + all + "\">abc</span>",
                                       "<span style=\"" + all + "\"></span>", 7};
    QTest::newRow("1 span, empty")
        << settingsOf(1, false, noDeclarations())
        << TagPair{"<span style=\"\">abc</span>", "<span style=\"\"></span>", 7};
    QTest::newRow("1 add") << settingsOf(1, true, allDeclarations()) << singleTag(all);

    // Kind 2 gives a link tag to the file alone, so the declarations leave no trace, and add-only
    // changes nothing.
    StyleSheetSettings link = settingsOf(2, false, allDeclarations());
    link.file = QStringLiteral("/home/u/web site/base.css");
    const TagPair linkTag =
        singleTag("<link rel=stylesheet type=\"text/css\" href=\"/home/u/web site/base.css\">");
    QTest::newRow("2 new") << link << linkTag;
    link.addOnly = true;
    QTest::newRow("2 add") << link << linkTag;

    // Kind 3 writes a class rule. Add-only drops the style block around it.
    StyleSheetSettings withClass = settingsOf(3, false, allDeclarations());
    withClass.className = QStringLiteral("note");
    QTest::newRow("3 block") << withClass << singleTag(styleBlock(".note{" + all + "}"));
    withClass.addOnly = true;
    QTest::newRow("3 add") << withClass << singleTag(".note{" + all + "}");
    // An empty class name still leaves the dot and an empty rule, giving ".{}".
    QTest::newRow("3 block, no class")
        << settingsOf(3, false, noDeclarations()) << singleTag(styleBlock(".{}"));
    QTest::newRow("3 add, no class") << settingsOf(3, true, noDeclarations()) << singleTag(".{}");

    // withClass still carries the class note and add-only set by "3 add", so the add row comes
    // first and the flag is cleared for the block row.
    withClass.kind = 4;
    withClass.tag = QStringLiteral("blockquote");
    QTest::newRow("4 add") << withClass << singleTag("blockquote.note{" + all + "}");
    withClass.addOnly = false;
    QTest::newRow("4 block") << withClass << singleTag(styleBlock("blockquote.note{" + all + "}"));
    // Without a class, kind 4 writes only the tag name, which is h1 from settingsOf().
    QTest::newRow("4 block, no class")
        << settingsOf(4, false, noDeclarations()) << singleTag(styleBlock("h1{}"));
    QTest::newRow("4 add, no class")
        << settingsOf(4, true, allDeclarations()) << singleTag("h1{" + all + "}");
}

// The declaration lists the panel's settings give.
inline void addDeclarationListRows()
{
    QTest::addColumn<StyleDeclarations>("declarations");
    QTest::addColumn<QString>("expected");

    QTest::newRow("none") << noDeclarations() << QString();
    QTest::newRow("all") << allDeclarations() << kAll;
    // A size of "0" writes no font-size, so this row yields only the background.
    QTest::newRow("background only")
        << StyleDeclarations{{}, "0", {}, QStringLiteral("#123456"), {}} << "background:#123456";
    QTest::newRow("text and background")
        << StyleDeclarations{{}, "0", QStringLiteral("#000000"), QStringLiteral("#FFFFFF"), {}}
        << "color:#000000;background:#FFFFFF";
    QTest::newRow("font and size") << StyleDeclarations{"Noto Sans", "12", {}, {}, {}}
                                   << "font-family:Noto Sans;font-size:12pt";
    // The size goes in as given with pt after it, so 100 becomes 100pt.
    QTest::newRow("size 100") << StyleDeclarations{{}, "100", {}, {}, {}} << "font-size:100pt";
    // A colour asked for but never taken: the swatch has no caption and
    // the stored string is still empty.
    QTest::newRow("empty stored colour")
        << StyleDeclarations{{}, "0", QString(), {}, {}} << "color:";
    // The %1 in the path is kept unchanged inside url().
    QTest::newRow("image only") << StyleDeclarations{{}, "0", {}, {}, "/img/%1.png"}
                                << "background-image:url(/img/%1.png)";
}

// The lower rows' buttons: which one ("hint", "class", "comment"), the
// hint and its option, the selection, and the pair built.
inline void addHintClassCommentRows()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<bool>("addOnly");
    QTest::addColumn<QString>("sel");
    QTest::addColumn<TagPair>("expected");

    // The hint's own quotes are written inside title as they are. The back-offset 7 is the length
    // of "</span>".
    QTest::newRow("hint") << "hint"
                          << "ヒント \"1\"" << false << "abc"
                          << TagPair{"<span title=\"ヒント \"1\"\">abc</span>",
                                     "<span title=\"ヒント \"1\"\"></span>", 7};
    QTest::newRow("empty hint") << "hint" << QString() << false << QString()
                                << TagPair{"<span title=\"\"></span>", "<span title=\"\"></span>",
                                           7};
    // With add-only, the hint gives just the title attribute in both halves.
    QTest::newRow("hint to add") << "hint"
                                 << "tip" << true << "abc" << singleTag("title=\"tip\"");
    // The selection becomes the class value, and the back-offset 1 puts the caret just before the
    // closing quote.
    QTest::newRow("class") << "class" << QString() << false << "abc"
                           << TagPair{"class=\"abc\"", "class=\"\"", 1};
    QTest::newRow("comment") << "comment" << QString() << false << "abc"
                             << TagPair{"/* abc */", "/*  */", 3};
}

// The pair the row's button builds.
inline TagPair buildHintClassComment(const QString &button, const QString &hint, bool addOnly,
                                     const QString &sel)
{
    // Any button name other than "hint" or "class" goes to the comment builder.
    if (button == u"hint")
        return buildHintTag(hint, addOnly, sel);
    return button == u"class" ? buildClassAttribute(sel) : buildStyleComment(sel);
}
