/*
 * Holds the table of tag families that the tag-editing command matches a start tag against, and
 * familyOf, which returns the first family whose test accepts the tag. Each row gives its test
 * (builds), the attribute names it knows, whether the element may be renamed, the panel tab to
 * show, a function that puts the tag's values into that panel, and a sameness test that compares
 * the family reader's readings of two tags. The search stops at the first match, so the row order
 * decides between tests that overlap.
 */
#include "app/TagEditFamilies.h"

#include "app/TagPanels.h"
#include "palette/Palette.h"
#include "panels/ColorImagePanel.h"
#include "panels/DocumentInfoPanel.h"
#include "panels/FontPanel.h"
#include "panels/Form5Host.h"
#include "panels/FormPanel.h"
#include "panels/IeOnlyPanel.h"
#include "panels/LinkPanel.h"
#include "panels/ListPanel.h"
#include "panels/NnOnlyPanel.h"
#include "panels/PluginPanel.h"
#include "panels/StartTag.h"
#include "panels/StyleSheetPanel.h"
#include "panels/TablePanel.h"

#include <QPushButton>

namespace
{

// Copies each name of a fixed array into a list, keeping their order; N is deduced from the array.
template <std::size_t N> QStringList names(const char *const (&list)[N])
{
    QStringList all;
    for (const char *name : list)
        all << QLatin1String(name);
    return all;
}

// A body tag, unless its style is one the style sheet panel builds.
bool isBody(const StartTag &tag)
{
    // A body tag with a style attribute belongs here only when readBody marks it fixed; any other
    // body tag with a style goes on to the later rows.
    return tag.is(u"body") && (!tag.has(u"style") || readBody(tag).fixed);
}

bool isFontColor(const StartTag &tag)
{
    // Only a font tag with color and neither size nor face; one with size or face is left to the
    // later rows.
    return tag.is(u"font") && tag.has(u"color") && !tag.has(u"size") && !tag.has(u"face");
}

// Two tags read the same by `read`.
template <auto read> bool readsSame(const StartTag &a, const StartTag &b)
{
    // Serves as a family's sameness test; for example, readsSame<readTable> compares the table
    // readings of the two tags with ==.
    return read(a) == read(b);
}

void showRule(const TagPanels &form, const StartTag &tag)
{
    const RuleReading rule = readRule(tag);
    // section takes the text between the first and second double quote; for example, a reading of
    // color="#FF0000" gives #FF0000.
    const QColor color = QColor::fromString(rule.color.section(u'"', 1, 1));
    // The palette moves only for a colour that parses; otherwise it stays where it stood.
    if (color.isValid())
        form.palette->showColor(color);
    form.form5->preset(rule.settings);
    form.fontPanel->Command11->setFocus();
}

// The order matters. The img row with dynsrc precedes the plain img row, and the font row that has
// color only precedes the general font row, so the narrower test always wins.
const TagFamily kFamilies[] = {
    {[](const StartTag &t) { return t.is(u"table"); }, names(kTableAttributes), false, 1,
     [](const TagPanels &f, const StartTag &t) { f.tablePanel->show(readTable(t)); },
     readsSame<readTable>},
    {[](const StartTag &t) { return t.is(u"img") && t.has(u"dynsrc"); }, names(kMovieAttributes),
     false, 3,
     [](const TagPanels &f, const StartTag &t) { f.ieOnlyPanel->showMovie(readMovie(t)); },
     readsSame<readMovie>},
    {[](const StartTag &t) { return t.is(u"img"); }, names(kPictureAttributes), false, 0,
     [](const TagPanels &f, const StartTag &t) { f.colorImagePanel->showPicture(readPicture(t)); },
     readsSame<readPicture>},
    {[](const StartTag &t) { return t.is(u"a") && (t.has(u"href") || t.has(u"name")); },
     names(kLinkAttributes), false, 0,
     [](const TagPanels &f, const StartTag &t) { f.linkPanel->show(readLink(t)); },
     readsSame<readLink>},
    {isFontColor,
     {QStringLiteral("color")},
     false,
     0,
     [](const TagPanels &f, const StartTag &t) {
         // Only the colour is shown; color is also the only attribute this family knows.
         f.colorImagePanel->showFontColor(readFontColor(t));
     },
     readsSame<readFontColor>},
    {[](const StartTag &t) { return readForm(t).has_value(); }, names(kFormAttributes), false, 1,
     [](const TagPanels &f, const StartTag &t) { f.formPanel->show(*readForm(t)); },
     readsSame<readForm>},
    {[](const StartTag &t) { return t.is(u"hr"); }, names(kRuleAttributes), false, 0, showRule,
     readsSame<readRule>},
    {isBody,
     {QStringLiteral("bgcolor"), QStringLiteral("text"), QStringLiteral("link"),
      QStringLiteral("vlink"), QStringLiteral("alink"), QStringLiteral("background")},
     false,
     0,
     [](const TagPanels &f, const StartTag &t) { f.colorImagePanel->showBody(readBody(t)); },
     readsSame<readBody>},
    {[](const StartTag &t) { return t.is(u"ul") || t.is(u"ol"); }, names(kListAttributes), true, 0,
     [](const TagPanels &f, const StartTag &t) {
         // The list reading carries both the panel settings and the button value that show takes.
         const ListReading list = readList(t);
         f.listPanel->show(list.settings, list.button);
     },
     readsSame<readList>},
    {[](const StartTag &t) { return readStyleSheet(t).has_value(); }, names(kStyleSheetAttributes),
     true, 2,
     [](const TagPanels &f, const StartTag &t) { f.styleSheetPanel->show(*readStyleSheet(t)); },
     readsSame<readStyleSheet>},
    {[](const StartTag &t) { return readHint(t).has_value(); },
     {QStringLiteral("title")},
     false,
     2,
     [](const TagPanels &f, const StartTag &t) { f.styleSheetPanel->showHint(*readHint(t)); },
     readsSame<readHint>},
    // A font or div tag keeps the attributes its button does not write.
    {[](const StartTag &t) { return readFont(t).has_value(); },
     {QStringLiteral("align")},
     true,
     0,
     [](const TagPanels &f, const StartTag &t) {
         // The dereference relies on show running only after this row's test accepted the same
         // tag, and that test requires readFont to have a value.
         const FontReading font = *readFont(t);
         f.fontPanel->show(font.settings, font.button);
     },
     readsSame<readFont>},
    {[](const StartTag &t) { return readRefresh(t).has_value(); }, names(kMetaAttributes), false, 4,
     [](const TagPanels &f, const StartTag &t) {
         // The refresh and information rows share the meta attributes and tab 4; the refresh test
         // runs first, so a meta tag that reads as both goes to refresh.
         f.documentInfoPanel->showRefresh(*readRefresh(t));
     },
     readsSame<readRefresh>},
    {[](const StartTag &t) { return readInformation(t).has_value(); }, names(kMetaAttributes),
     false, 4,
     [](const TagPanels &f, const StartTag &t) {
         f.documentInfoPanel->showInformation(*readInformation(t));
     },
     readsSame<readInformation>},
    {[](const StartTag &t) { return readScript(t).has_value(); }, names(kScriptAttributes), false,
     4,
     [](const TagPanels &f, const StartTag &t) { f.documentInfoPanel->showScript(*readScript(t)); },
     readsSame<readScript>},
    {[](const StartTag &t) { return t.is(u"embed"); }, names(kPluginAttributes), false, 4,
     [](const TagPanels &f, const StartTag &t) { f.pluginPanel->show(readPlugin(t)); },
     readsSame<readPlugin>},
    {[](const StartTag &t) { return t.is(u"marquee"); }, names(kMarqueeAttributes), false, 3,
     [](const TagPanels &f, const StartTag &t) { f.ieOnlyPanel->showMarquee(readMarquee(t)); },
     readsSame<readMarquee>},
    {[](const StartTag &t) { return t.is(u"bgsound"); }, names(kBackgroundSoundAttributes), false,
     3,
     [](const TagPanels &f, const StartTag &t) {
         f.ieOnlyPanel->showBackgroundSound(readBackgroundSound(t));
     },
     readsSame<readBackgroundSound>},
    {[](const StartTag &t) { return t.is(u"iframe"); }, names(kFloatingFrameAttributes), false, 3,
     [](const TagPanels &f, const StartTag &t) {
         f.ieOnlyPanel->showFloatingFrame(readFloatingFrame(t));
     },
     readsSame<readFloatingFrame>},
    {[](const StartTag &t) { return t.is(u"multicol"); }, names(kMultiColAttributes), false, 3,
     [](const TagPanels &f, const StartTag &t) { f.nnOnlyPanel->showMultiCol(readMultiCol(t)); },
     readsSame<readMultiCol>},
    {[](const StartTag &t) { return t.is(u"spacer"); }, names(kSpacerAttributes), false, 3,
     [](const TagPanels &f, const StartTag &t) { f.nnOnlyPanel->showSpacer(readSpacer(t)); },
     readsSame<readSpacer>},
};

} // namespace

// A linear search in table order; for example, <img dynsrc=...> matches the movie row before it
// can reach the picture row.
const TagFamily *familyOf(const StartTag &tag)
{
    for (const TagFamily &family : kFamilies) {
        if (family.builds(tag))
            return &family;
    }
    // No family accepts the tag; the caller then reports it as not editable in a panel.
    return nullptr;
}
