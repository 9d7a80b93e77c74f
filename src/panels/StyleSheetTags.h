#pragma once

#include "editor/TagPair.h"

#include <QStringList>
#include <optional>

// The style kinds of Combo6, by item.
enum class StyleKind {
    Direct,       // 0: a style attribute, or a whole tag carrying it
    Span,         // 1: a span element with a style
    SheetLink,    // 2: a link to a style sheet file
    ClassRule,    // 3: a rule for a class
    TagClassRule, // 4: a rule for a tag and class
};

// The declarations of the style, as the panel's controls show them. A
// declaration is left out when its control holds the empty marker: an empty
// font or image box, the size caption "0", a colour swatch reading
// "NOTHING" (then the colour is empty here).
struct StyleDeclarations {
    QString font;                       // Label76's text
    QString size = QStringLiteral("0"); // Label68's caption
    std::optional<QString> color;       // sStyleTextColor while Label69 is not "NOTHING"
    std::optional<QString> background;  // sStyleBackColor while Label70 is not "NOTHING"
    QString image;                      // Label71's text

    bool operator==(const StyleDeclarations &) const = default;
};

// What the style sheet panel holds at the moment Command29 is clicked.
struct StyleSheetSettings {
    int kind = 0;         // Combo6 index, -1 when nothing is chosen
    bool addOnly = false; // Option4 "追加": only the part added to an existing construct
    bool wholeTag = true; // Check5: style kind 0 wraps the style in a whole tag
    int tagItem = 0;      // Combo7 index
    QString tag;          // sTags
    QString className;    // Text4
    QString file;         // the style sheet chosen for kind 2
    StyleDeclarations declarations;

    bool operator==(const StyleSheetSettings &) const = default;
};

// The declarations joined by ";", none leading or trailing.
QString styleDeclarationList(const StyleDeclarations &declarations);

// The text of Command29, or nothing when no style kind is chosen.
std::optional<TagPair> buildStyleSheetTag(const StyleSheetSettings &settings, const QString &sel);

// Command46: a hint around the selection, or only its attribute when adding.
TagPair buildHintTag(const QString &hint, bool addOnly, const QString &sel);
// Command48: a class attribute with the selection as its value.
TagPair buildClassAttribute(const QString &sel);
// Command43: a comment inside a style sheet.
TagPair buildStyleComment(const QString &sel);

// The items of Combo6 and of Combo7, in list order; the tag name of a
// Combo7 item, or nothing for an index outside the list.
QStringList styleKindItems();
QStringList targetTagItems();
std::optional<QString> targetTagName(int item);

struct StartTag;

// The declarations of a style attribute read back; ones the panel does not
// write are not read.
StyleDeclarations readStyleDeclarations(const QString &style);
// The `original` declaration list with what the panel `built` written over
// it: a declaration whose control shows another value gets the new value in
// its place and property (background-color stays background-color), one
// the panel leaves out is dropped (when it `drops` them), a new one is added
// at the end; all else stays as written.
QString styleChanged(const QString &original, const QString &built, bool drops = true);
// A start tag that Command29 builds, read back: a target tag with a style
// (kind 0, the whole tag), a span with a style (kind 1), a link to a style
// sheet (kind 2). Nothing for any other tag.
std::optional<StyleSheetSettings> readStyleSheet(const StartTag &tag);
// A rule that Command29 builds for a class (kind 3) or for a target tag
// with or without a class (kind 4), read back from its selector and its
// block's content as the rule to add ("追加"); nothing for a selector the
// panel does not build.
std::optional<StyleSheetSettings> readStyleRule(QStringView selector, const QString &block);
// The selector and block content of the rule in a text that Command29
// builds for kinds 3 and 4 (the rule, or the style block around it);
// nothing for any other text.
std::optional<std::pair<QString, QString>> builtStyleRule(const QString &text);
// The hint of a span that Command46 builds, or nothing for another tag.
std::optional<QString> readHint(const StartTag &tag);
inline constexpr const char *kStyleSheetAttributes[] = {"style", "rel", "type", "href", "title"};
