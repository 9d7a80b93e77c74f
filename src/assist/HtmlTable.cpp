/*
 * Answers questions about HTML elements and attributes from fixed rows of blank-separated C
 * strings. Element names, kinds and attribute lists are turned once, on the first call to
 * tables(), into a hash of elements. Each element's own attributes are merged with the global
 * ones, sorted and deduplicated, and a sorted list of names is built beside them. Lookups
 * lower-case the element name before hashing. valuesOf and isValueless scan kValues and kValueless
 * row by row on every call instead, matching names without regard to case. isValueless first asks
 * valuesOf, so an attribute with fixed values for that element is never valueless.
 */
#include "assist/HtmlTable.h"

#include <QHash>

#include <algorithm>

namespace HtmlTable
{
namespace
{

// The kind alone decides isVoid and isRawText; Normal is every element that is neither.
enum Kind { Normal = 0, Void = 1, RawText = 2 };

// The name must be written in lower case, because find lower-cases the name it is given and the
// hash compares exactly. An empty attribute string leaves the element with only the global
// attributes.
struct ElementRow {
    const char *name;
    Kind kind;
    const char *attributes; // separated by blanks
};

// One element a line: HTML 4.01 (strict, transitional and frameset), the
// browser-specific elements and attributes the tag panels write, and the
// elements of current HTML.
// clang-format off
const ElementRow kElements[] = {
    {"a", Normal, "charset type name href hreflang target rel rev shape coords download ping referrerpolicy"},
    {"abbr", Normal, ""},
    {"acronym", Normal, ""},
    {"address", Normal, ""},
    {"applet", Normal, "codebase archive code object alt name width height align hspace vspace"},
    {"area", Void, "shape coords href nohref alt target download ping rel referrerpolicy"},
    {"article", Normal, ""},
    {"aside", Normal, ""},
    {"audio", Normal, "src crossorigin preload autoplay loop muted controls"},
    {"b", Normal, ""},
    {"base", Void, "href target"},
    {"basefont", Void, "size color face"},
    {"bdi", Normal, ""},
    {"bdo", Normal, ""},
    {"bgsound", Void, "src loop balance volume delay"},
    {"big", Normal, ""},
    {"blink", Normal, ""},
    {"blockquote", Normal, "cite"},
    {"body", Normal, "onload onunload background bgcolor text link vlink alink bgproperties leftmargin topmargin marginwidth marginheight"},
    {"br", Void, "clear"},
    {"button", Normal, "name value type disabled autofocus form formaction formenctype formmethod formnovalidate formtarget popovertarget popovertargetaction"},
    {"canvas", Normal, "width height"},
    {"caption", Normal, "align valign"},
    {"center", Normal, ""},
    {"cite", Normal, ""},
    {"code", Normal, ""},
    {"col", Void, "span width align char charoff valign"},
    {"colgroup", Normal, "span width align char charoff valign"},
    {"data", Normal, "value"},
    {"datalist", Normal, ""},
    {"dd", Normal, ""},
    {"del", Normal, "cite datetime"},
    {"details", Normal, "open name"},
    {"dfn", Normal, ""},
    {"dialog", Normal, "open"},
    {"dir", Normal, "compact"},
    {"div", Normal, "align"},
    {"dl", Normal, "compact"},
    {"dt", Normal, ""},
    {"em", Normal, ""},
    {"embed", Void, "src type width height align hidden autostart loop volume pluginspage name"},
    {"fieldset", Normal, "disabled form name"},
    {"figcaption", Normal, ""},
    {"figure", Normal, ""},
    {"font", Normal, "size color face"},
    {"footer", Normal, ""},
    {"form", Normal, "action method enctype accept accept-charset name target onsubmit onreset autocomplete novalidate rel"},
    {"frame", Void, "longdesc name src frameborder marginwidth marginheight noresize scrolling bordercolor"},
    {"frameset", Normal, "rows cols onload onunload border bordercolor frameborder framespacing"},
    {"h1", Normal, "align"},
    {"h2", Normal, "align"},
    {"h3", Normal, "align"},
    {"h4", Normal, "align"},
    {"h5", Normal, "align"},
    {"h6", Normal, "align"},
    {"head", Normal, "profile"},
    {"header", Normal, ""},
    {"hgroup", Normal, ""},
    {"hr", Void, "align noshade size width color"},
    {"html", Normal, "version manifest"},
    {"i", Normal, ""},
    {"iframe", Normal, "longdesc name src srcdoc frameborder marginwidth marginheight scrolling align height width allow allowfullscreen loading referrerpolicy sandbox"},
    {"ilayer", Normal, "name left top pagex pagey src z-index above below width height clip visibility bgcolor background"},
    {"img", Void, "src dynsrc alt longdesc name height width usemap ismap align border hspace vspace loop start controls lowsrc srcset sizes crossorigin decoding loading referrerpolicy fetchpriority"},
    {"input", Void, "type name value checked disabled readonly size maxlength src alt usemap ismap accept onselect onchange align autocomplete autofocus form list max min minlength multiple pattern placeholder required step capture dirname formaction formenctype formmethod formnovalidate formtarget height width popovertarget popovertargetaction"},
    {"ins", Normal, "cite datetime"},
    {"isindex", Void, "prompt"},
    {"kbd", Normal, ""},
    {"label", Normal, "for onfocus onblur"},
    {"layer", Normal, "name left top pagex pagey src z-index above below width height clip visibility bgcolor background"},
    {"legend", Normal, "align"},
    {"li", Normal, "type value"},
    {"link", Void, "charset href hreflang type rel rev media target as crossorigin integrity sizes referrerpolicy fetchpriority imagesrcset imagesizes blocking disabled color"},
    {"main", Normal, ""},
    {"map", Normal, "name"},
    {"mark", Normal, ""},
    {"marquee", Normal, "behavior bgcolor direction height hspace loop scrollamount scrolldelay truespeed vspace width"},
    {"menu", Normal, "compact"},
    {"meta", Void, "http-equiv name content scheme charset media"},
    {"meter", Normal, "value min max low high optimum"},
    {"multicol", Normal, "cols gutter width"},
    {"nav", Normal, ""},
    {"nobr", Normal, ""},
    {"noembed", Normal, ""},
    {"noframes", Normal, ""},
    {"nolayer", Normal, ""},
    {"noscript", Normal, ""},
    {"object", Normal, "declare classid codebase data type codetype archive standby height width usemap name tabindex align border hspace vspace form"},
    {"ol", Normal, "type compact start reversed"},
    {"optgroup", Normal, "disabled label"},
    {"option", Normal, "selected disabled label value"},
    {"output", Normal, "for form name"},
    {"p", Normal, "align"},
    {"param", Void, "name value valuetype type"},
    {"picture", Normal, ""},
    {"pre", Normal, "width"},
    {"progress", Normal, "value max"},
    {"q", Normal, "cite"},
    {"rp", Normal, ""},
    {"rt", Normal, ""},
    {"ruby", Normal, ""},
    {"s", Normal, ""},
    {"samp", Normal, ""},
    {"script", RawText, "charset type src defer language event for async crossorigin integrity nomodule referrerpolicy fetchpriority blocking"},
    {"search", Normal, ""},
    {"section", Normal, ""},
    {"select", Normal, "name size multiple disabled tabindex onfocus onblur onchange autocomplete autofocus form required"},
    {"slot", Normal, "name"},
    {"small", Normal, ""},
    {"source", Void, "src type srcset sizes media width height"},
    {"spacer", Void, "type size width height align"},
    {"span", Normal, ""},
    {"strike", Normal, ""},
    {"strong", Normal, ""},
    {"style", RawText, "type media title blocking"},
    {"sub", Normal, ""},
    {"summary", Normal, ""},
    {"sup", Normal, ""},
    {"table", Normal, "summary width border frame rules cellspacing cellpadding align bgcolor background bordercolor bordercolorlight bordercolordark height"},
    {"tbody", Normal, "align char charoff valign"},
    {"td", Normal, "abbr axis headers scope rowspan colspan align char charoff valign nowrap bgcolor width height background bordercolor"},
    {"template", Normal, "shadowrootmode shadowrootdelegatesfocus shadowrootclonable shadowrootserializable"},
    {"textarea", Normal, "name rows cols disabled readonly onselect onchange wrap autocomplete autofocus form maxlength minlength placeholder required dirname"},
    {"tfoot", Normal, "align char charoff valign"},
    {"th", Normal, "abbr axis headers scope rowspan colspan align char charoff valign nowrap bgcolor width height background bordercolor"},
    {"thead", Normal, "align char charoff valign"},
    {"time", Normal, "datetime"},
    {"title", Normal, ""},
    {"tr", Normal, "align char charoff valign bgcolor bordercolor height"},
    {"track", Void, "kind src srclang label default"},
    {"tt", Normal, ""},
    {"u", Normal, ""},
    {"ul", Normal, "type compact"},
    {"var", Normal, ""},
    {"video", Normal, "src crossorigin poster preload autoplay playsinline loop muted controls width height"},
    {"wbr", Void, ""},
    {"xmp", Normal, ""},
};

// Core, language and event attributes of HTML 4.01, and the global
// attributes of current HTML.
const char *const kGlobalAttributes =
    "id class style title lang dir onclick ondblclick onmousedown onmouseup onmouseover "
    "onmousemove onmouseout onkeypress onkeydown onkeyup accesskey tabindex contenteditable "
    "hidden spellcheck translate draggable";

// A row applies when its attribute equals the asked one, ignoring case, and its element list names
// the element or is exactly "*".
struct ValueRow {
    const char *elements;  // separated by blanks; "*" for any element
    const char *attribute;
    const char *values;    // separated by blanks
};

// Fixed values. The first row that names the element wins over a "*" row.
const ValueRow kValues[] = {
    {"*", "align", "left center right justify"},
    {"img applet iframe object embed spacer", "align", "left right top middle bottom absmiddle absbottom baseline texttop"},
    {"input", "align", "left right top middle bottom"},
    {"caption legend", "align", "top bottom left right"},
    {"col colgroup tbody td tfoot th thead tr", "align", "left center right justify char"},
    {"*", "valign", "top middle bottom baseline"},
    {"*", "dir", "ltr rtl auto"},
    {"*", "method", "get post dialog"},
    {"*", "target", "_blank _self _parent _top"},
    {"*", "scrolling", "yes no auto"},
    {"marquee", "behavior", "scroll slide alternate"},
    {"marquee", "direction", "left right up down"},
    {"marquee", "loop", "infinite -1"},
    {"bgsound img", "loop", "infinite -1"},
    {"img", "start", "fileopen mouseover"},
    {"meta", "http-equiv", "content-type content-language content-script-type content-style-type expires refresh reply-to keyword pragma cache-control set-cookie window-target x-ua-compatible"},
    {"meta", "name", "description keywords author generator robots viewport copyright"},
    {"input", "type", "text password checkbox radio submit reset file hidden image button color date datetime-local email month number range search tel time url week"},
    {"button", "type", "submit reset button"},
    {"ol", "type", "1 a A i I"},
    {"ul", "type", "disc circle square"},
    {"li", "type", "disc circle square 1 a A i I"},
    {"spacer", "type", "horizontal vertical block"},
    {"script", "type", "text/javascript text/vbscript module"},
    {"script", "language", "javascript vbscript jscript"},
    {"style", "type", "text/css"},
    {"link", "type", "text/css"},
    {"link", "rel", "stylesheet alternate icon shortcut next prev start contents index glossary copyright chapter section subsection appendix help bookmark"},
    {"a", "rel", "alternate next prev start contents index glossary copyright chapter section subsection appendix help bookmark nofollow noopener noreferrer"},
    {"form", "enctype", "application/x-www-form-urlencoded multipart/form-data text/plain"},
    {"area a", "shape", "rect circle poly default"},
    {"table", "frame", "void above below hsides lhs rhs vsides box border"},
    {"table", "rules", "none groups rows cols all"},
    {"td th", "scope", "row col rowgroup colgroup"},
    {"br", "clear", "left all right none"},
    {"textarea", "wrap", "off soft hard virtual physical"},
    {"body", "bgproperties", "fixed"},
    {"frame iframe", "frameborder", "1 0 yes no"},
    {"frameset", "frameborder", "1 0 yes no"},
    {"param", "valuetype", "data ref object"},
    {"track", "kind", "subtitles captions descriptions chapters metadata"},
    {"audio video", "preload", "none metadata auto"},
    {"img iframe", "loading", "eager lazy"},
    {"*", "crossorigin", "anonymous use-credentials"},
    {"*", "contenteditable", "true false"},
    {"*", "draggable", "true false"},
    {"*", "spellcheck", "true false"},
    {"*", "translate", "yes no"},
    {"*", "autocomplete", "on off"},
    {"*", "formmethod", "get post dialog"},
    {"*", "popover", "auto manual hint"},
    {"*", "fetchpriority", "high low auto"},
    {"*", "decoding", "sync async auto"},
    {"embed", "autostart", "true false"},
    {"embed", "hidden", "true false"},
    {"embed", "loop", "true false"},
};

// The "*" test is an exact string comparison, so "*" must stand alone in `elements`; listed never
// treats it as a wildcard.
struct ValuelessRow {
    const char *elements;   // separated by blanks; "*" for any element
    const char *attributes; // separated by blanks
};

// Attributes written without a value (their presence is the value). An
// element's own fixed values win over a "*" row (embed's hidden).
const ValuelessRow kValueless[] = {
    {"*", "hidden autofocus inert itemscope"},
    {"input", "checked disabled readonly multiple required formnovalidate ismap"},
    {"option", "selected disabled"},
    {"optgroup button fieldset select textarea", "disabled"},
    {"select", "multiple required"},
    {"textarea", "readonly required"},
    {"form", "novalidate"},
    {"td th", "nowrap"},
    {"hr", "noshade"},
    {"dir dl menu ol ul", "compact"},
    {"ol", "reversed"},
    {"img", "ismap controls"},
    {"area", "nohref"},
    {"frame", "noresize"},
    {"object", "declare"},
    {"script", "defer async nomodule"},
    {"audio video", "autoplay controls loop muted"},
    {"video", "playsinline"},
    {"track", "default"},
    {"details dialog", "open"},
    {"iframe", "allowfullscreen"},
    {"marquee", "truespeed"},
};

// Attributes whose value is a colour.
const char *const kColourAttributes =
    "bgcolor color text link vlink alink bordercolor bordercolorlight bordercolordark";

// clang-format on

QStringList words(const char *text)
{
    // Empty parts are skipped, so "" gives an empty list and a doubled blank adds no empty word;
    // "span width" gives ["span", "width"]. Every call splits afresh; nothing is cached.
    return QString::fromLatin1(text).split(u' ', Qt::SkipEmptyParts);
}

// Holds the attribute list already merged, so attributesOf hands it out without further work.
struct Element {
    Kind kind;
    QStringList attributes; // with the global ones, sorted
};

// Built once and never changed afterwards, so pointers into `elements` taken by find stay valid.
struct Tables {
    QStringList names;
    QHash<QString, Element> elements;
    QStringList globals;
    QStringList colourAttributes;

    Tables()
    {
        // Sorted on its own because attributesOf returns it unchanged for unknown elements.
        globals = words(kGlobalAttributes);
        globals.sort();
        for (const ElementRow &row : kElements) {
            // Sorting before removeDuplicates keeps the result sorted. An attribute that is both
            // listed for the element and global, such as tabindex on object or hidden on embed,
            // appears once.
            QStringList attributes = words(row.attributes) + globals;
            attributes.sort();
            attributes.removeDuplicates();
            const QString name = QString::fromLatin1(row.name);
            names << name;
            // QHash::insert replaces an earlier entry of the same name, so a doubled row would
            // keep only its last kind and attributes.
            elements.insert(name, {row.kind, attributes});
        }
        // Sorted here so elements() is ordered whatever the row order of kElements.
        names.sort();
        // Left unsorted; isColourAttribute searches it linearly.
        colourAttributes = words(kColourAttributes);
    }
};

const Tables &tables()
{
    // A function-local static is built on the first call only, and C++ makes that first build run
    // once even across threads. Every later call returns the same object.
    static const Tables t;
    return t;
}

const Element *find(const QString &element)
{
    const auto &all = tables().elements;
    // Lower-cased so "TD" finds the "td" row.
    const auto it = all.constFind(element.toLower());
    return it == all.cend() ? nullptr : &*it;
}

// The list is split on each call and compared ignoring case, so listed("td th", "TH") is true.
bool listed(const char *list, const QString &word)
{
    return words(list).contains(word, Qt::CaseInsensitive);
}

} // namespace

const QStringList &elements()
{
    // A reference into the static tables, valid for the rest of the program.
    return tables().names;
}

bool isKnownElement(const QString &element)
{
    return find(element) != nullptr;
}

bool isVoid(const QString &element)
{
    // An unknown element is not void.
    const Element *e = find(element);
    return e && e->kind == Void;
}

bool isRawText(const QString &element)
{
    // Only the script and style rows have this kind.
    const Element *e = find(element);
    return e && e->kind == RawText;
}

QStringList attributesOf(const QString &element)
{
    const Element *e = find(element);
    // An unknown element falls back to the globals, which are already sorted.
    return e ? e->attributes : tables().globals;
}

// Rows are read in table order. The first row that names the element returns at once. The first
// "*" row for the attribute is only remembered, and later "*" rows for it are ignored. For img and
// align, the "*" row comes first but is held back, and the img row returns "left right top middle
// bottom absmiddle absbottom baseline texttop". For p and align no row names p, so the "*" row
// gives "left center right justify". For embed and loop there is no "*" row, and the embed row
// gives "true false".
QStringList valuesOf(const QString &element, const QString &attribute)
{
    // Held until the end so that a row naming the element, even one after it, wins.
    const ValueRow *anyElement = nullptr;
    for (const ValueRow &row : kValues) {
        // The attribute is compared ignoring case, as the element is in listed.
        if (attribute.compare(QLatin1String(row.attribute), Qt::CaseInsensitive) != 0)
            continue;
        if (qstrcmp(row.elements, "*") == 0) {
            if (!anyElement)
                anyElement = &row;
        } else if (listed(row.elements, element)) {
            return words(row.values);
        }
    }
    // An empty list means the value is free text.
    return anyElement ? words(anyElement->values) : QStringList();
}

bool isValueless(const QString &element, const QString &attribute)
{
    // Fixed values win: embed's hidden has "true false", so it is not valueless though the "*" row
    // lists hidden.
    if (!valuesOf(element, attribute).isEmpty())
        return false;
    // For input and checked, valuesOf is empty and the input row lists checked, so the result is
    // true. For div and disabled, no row matches and the result is false.
    return std::any_of(std::begin(kValueless), std::end(kValueless), [&](const ValuelessRow &row) {
        return (qstrcmp(row.elements, "*") == 0 || listed(row.elements, element)) &&
               listed(row.attributes, attribute);
    });
}

bool isColourAttribute(const QString &attribute)
{
    // The element plays no part, so text counts as a colour attribute on any element; case is
    // ignored.
    return tables().colourAttributes.contains(attribute, Qt::CaseInsensitive);
}

} // namespace HtmlTable
