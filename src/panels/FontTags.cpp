/*
 * Builds the text each font-panel button inserts, supplies the items of its two choice lists, and
 * reads a start tag back into the button and settings that would build it. Two constant tables
 * drive all three jobs: buildFontTag picks a row by the list index in the settings, the item
 * functions list the rows' captions in table order, and readFont matches a tag name against the
 * block table to recover that index. Row order is therefore the shared key between the combo
 * boxes, the built tags and the read-back, so moving or inserting a row shifts all three together.
 */
#include "panels/FontTags.h"

#include "panels/StartTag.h"
#include "panels/TagAttributes.h"

#include <array>

namespace
{

// One Combo1 row: its caption, and the texts put before and after the selection.
struct BlockElement {
    const char16_t *item;
    const char16_t *open;
    const char16_t *close;
};

// Row i is Combo1 item i and the value of settings.block; readFont also takes its tag names from
// the open texts, so for "<h1>" it matches "h1".
constexpr std::array<BlockElement, 14> kBlockElements{{
    {u"見出し1", u"<h1>", u"</h1>"},
    {u"見出し2", u"<h2>", u"</h2>"},
    {u"見出し3", u"<h3>", u"</h3>"},
    {u"見出し4", u"<h4>", u"</h4>"},
    {u"見出し5", u"<h5>", u"</h5>"},
    {u"見出し6", u"<h6>", u"</h6>"},
    {u"段落", u"<p>", u"</p>"},
    {u"コメント", u"<!--", u"-->"},
    {u"アドレス", u"<address>", u"</address>"},
    {u"引用文", u"<blockquote>", u"</blockquote>"},
    {u"整形", u"<pre>", u"</pre>"},
    {u"上付添字", u"<sup>", u"</sup>"},
    {u"下付添字", u"<sub>", u"</sub>"},
    {u"点滅(NN)", u"<blink>", u"</blink>"},
}};

// One Combo3 row: the caption shown in the list and the numeric character reference inserted for
// it.
struct SpecialCharacter {
    const char16_t *item;
    const char16_t *reference;
};

// Row i is Combo3 item i and the value of settings.specialCharacter.
constexpr std::array<SpecialCharacter, 4> kSpecialCharacters{{
    {u"<", u"&#60;"},
    {u">", u"&#62;"},
    {u"&", u"&#38;"},
    {u"\"", u"&#34;"},
}};

// Turns one of the tables' null-terminated UTF-16 literals into a QString.
QString text(const char16_t *literal)
{
    return QString::fromUtf16(literal);
}

// The row at index, or nullptr when index is out of range; this covers -1, which a combo box
// reports when nothing is chosen, and 14 on the 14-row block table.
template <class Table> auto chosen(const Table &table, int index)
{
    // The size is cast to int so that a negative index compares as negative rather than wrapping
    // to a huge unsigned value.
    return index >= 0 && index < int(table.size()) ? &table[std::size_t(index)] : nullptr;
}

// Wraps the selection in a div whose align attribute is the given ASCII word.
TagPair alignTag(const char *value, const QString &sel)
{
    return wrapTag(QStringLiteral("<div align=\"%1\">").arg(QLatin1String(value)), sel,
                   QStringLiteral("</div>"));
}

} // namespace

// Block and SpecialCharacter give nothing when their list index has no row; every other button
// always gives a pair.
std::optional<TagPair> buildFontTag(FontButton button, const FontSettings &settings,
                                    const QString &sel)
{
    switch (button) {
    case FontButton::Block:
        // For example, block 6 is the paragraph row, so the selection is wrapped in "<p>" and
        // "</p>".
        if (const BlockElement *element = chosen(kBlockElements, settings.block))
            return wrapTag(text(element->open), sel, text(element->close));
        return std::nullopt;
    case FontButton::BaseFont: {
        // The basefont element has no end tag, so the pair is built directly, with the selection
        // following the tag, instead of through wrapTag.
        const QString tag = QStringLiteral("<basefont size=\"%1\">").arg(settings.baseFontSize);
        return TagPair{tag + sel, tag, 0};
    }
    case FontButton::FontSize:
        return wrapTag(QStringLiteral("<font size=\"%1\">").arg(settings.fontSize), sel,
                       QStringLiteral("</font>"));
    case FontButton::FontFace:
        return wrapTag(QStringLiteral("<font face=\"%1\">").arg(settings.face), sel,
                       QStringLiteral("</font>"));
    case FontButton::SpecialCharacter:
        if (const SpecialCharacter *character =
                chosen(kSpecialCharacters, settings.specialCharacter))
            return singleTag(text(character->reference));
        return std::nullopt;
    case FontButton::AlignLeft:
        return alignTag("left", sel);
    case FontButton::AlignCenter:
        return alignTag("center", sel);
    case FontButton::AlignRight:
        return alignTag("right", sel);
    case FontButton::Italic:
        return wrapTag(QStringLiteral("<i>"), sel, QStringLiteral("</i>"));
    case FontButton::Bold:
        return wrapTag(QStringLiteral("<b>"), sel, QStringLiteral("</b>"));
    case FontButton::Underline:
        return wrapTag(QStringLiteral("<u>"), sel, QStringLiteral("</u>"));
    case FontButton::StrikeThrough:
        return wrapTag(QStringLiteral("<s>"), sel, QStringLiteral("</s>"));
    case FontButton::LineBreak:
        return singleTag(QStringLiteral("<br>"));
    }
    // Reached only for a value outside the listed enumerators.
    return std::nullopt;
}

// The captions of the block table, in row order, for filling Combo1.
QStringList blockItems()
{
    QStringList items;
    for (const BlockElement &element : kBlockElements)
        items << text(element.item);
    return items;
}

// The captions of the special-character table, in row order, for filling Combo3.
QStringList specialCharacterItems()
{
    QStringList items;
    for (const SpecialCharacter &character : kSpecialCharacters)
        items << text(character.item);
    return items;
}

// Tests are tried in a fixed order and the first match wins: block elements, basefont, font, div,
// then the four inline styles. The result starts as Block with default settings, so only the
// fields a branch sets differ from the defaults.
std::optional<FontReading> readFont(const StartTag &tag)
{
    FontReading r{FontButton::Block, {}};
    for (std::size_t i = 0; i < kBlockElements.size(); ++i) {
        const QString open = text(kBlockElements[i].open);
        // mid(1, size - 2) drops the first and last character of the open text; for
        // "<blockquote>", 12 characters, that gives the 10 characters "blockquote".
        if (tag.is(QStringView(open).mid(1, open.size() - 2))) {
            r.settings.block = int(i);
            return r;
        }
    }
    if (tag.is(u"basefont")) {
        r.button = FontButton::BaseFont;
        // The size is read with the bounds 1 and 7.
        r.settings.baseFontSize = boundedNumberAttribute(tag, "size", 1, 7);
        return r;
    }
    // A font tag that has neither size nor face is left unread.
    if (tag.is(u"font") && (tag.has(u"size") || tag.has(u"face"))) {
        // When both attributes are present, size decides the button, and the face is still read,
        // so both settings come back.
        r.button = tag.has(u"size") ? FontButton::FontSize : FontButton::FontFace;
        if (tag.has(u"size"))
            r.settings.fontSize = boundedNumberAttribute(tag, "size", 1, 7);
        r.settings.face = tag.text(u"face");
        return r;
    }
    if (tag.is(u"div")) {
        // The align value is trimmed and lowered before comparing, so " CENTER" reads as centre;
        // any value other than center or right reads as left.
        const QString align = tag.text(u"align").trimmed().toLower();
        r.button = align == u"center"  ? FontButton::AlignCenter
                   : align == u"right" ? FontButton::AlignRight
                                       : FontButton::AlignLeft;
        return r;
    }
    // The inline styles with no attributes, each mapped to its button.
    const struct {
        const char16_t *name;
        FontButton button;
    } styles[] = {{u"i", FontButton::Italic},
                  {u"b", FontButton::Bold},
                  {u"u", FontButton::Underline},
                  {u"s", FontButton::StrikeThrough}};
    for (const auto &style : styles) {
        if (tag.is(style.name)) {
            r.button = style.button;
            return r;
        }
    }
    // A br tag also ends here, so LineBreak never comes back from a reading.
    return std::nullopt;
}
