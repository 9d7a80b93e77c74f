/*
 * Decides whether a tidy report concerns an element or attribute named in kOwnTags. vocabulary
 * builds from the table, once, a set of own element names and a set of attribute names for each
 * element. isOwnExtension turns the report's first argument into an element name and, depending on
 * the report code, looks up either the element or its attribute.
 */
#include "check/OwnExtensions.h"

#include <tidy/tidyenum.h>

#include <QHash>
#include <QSet>

namespace
{

// The elements the tag panels write, with the attributes they write on them
// that a standard lacks; `ownElement` when the element itself is one.
struct OwnTag {
    const char *element;
    bool ownElement;
    // Lower-case names separated by spaces; may be empty.
    const char *attributes;
};

constexpr OwnTag kOwnTags[] = {
    {"font", true, "color size face"},
    {"basefont", true, "size"},
    {"center", true, ""},
    {"blink", true, ""},
    {"marquee", true, "behavior direction loop bgcolor"},
    {"bgsound", true, "src loop"},
    {"embed", true, "src width height"},
    {"noembed", true, ""},
    {"spacer", true, "size type"},
    {"multicol", true, "cols gutter width"},
    {"layer", true, ""},
    {"ilayer", true, ""},
    {"nolayer", true, ""},
    {"body", false, "bgcolor text link vlink alink background"},
    {"div", false, "align"},
    {"img", false, "align dynsrc start loop"},
    {"hr", false, "align width size color noshade"},
    {"iframe", false, "align scrolling"},
    {"table", false, "width height border cellspacing cellpadding bgcolor bordercolor background"},
    {"ol", false, "type"},
    {"script", false, "language"},
};

struct Vocabulary {
    QSet<QString> elements;
    QHash<QString, QSet<QString>> attributes;
};

const Vocabulary &vocabulary()
{
    // Built on the first call and kept. Attributes are stored for standard elements too, such as
    // table's bgcolor.
    static const Vocabulary words = [] {
        Vocabulary v;
        for (const OwnTag &tag : kOwnTags) {
            const QString element = QString::fromLatin1(tag.element);
            if (tag.ownElement)
                v.elements.insert(element);
            for (const QString &attribute :
                 QString::fromLatin1(tag.attributes).split(u' ', Qt::SkipEmptyParts))
                v.attributes[element].insert(attribute);
        }
        return v;
    }();
    return words;
}

// "<font>" or "</font>" as "font".
QString elementName(const QString &argument)
{
    QString name = argument;
    // Removes each '<', '>' and '/' anywhere, then trims and lower-cases, so "</FONT >" gives
    // "font".
    name.remove(u'<').remove(u'>').remove(u'/');
    return name.trimmed().toLower();
}

} // namespace

bool isOwnExtension(const TidyReport &report)
{
    // A report without arguments names no element, so it is never an own extension.
    if (report.arguments.isEmpty())
        return false;
    const QString element = elementName(report.arguments[0]);
    switch (report.code) {
    case PROPRIETARY_ELEMENT:
    case REMOVED_HTML5:
    case ELEMENT_VERS_MISMATCH_WARN:
    case ELEMENT_VERS_MISMATCH_ERROR:
        // The element itself must be one of the own elements; own attributes on it are not enough.
        return vocabulary().elements.contains(element);
    case PROPRIETARY_ATTRIBUTE:
    case MISMATCHED_ATTRIBUTE_WARN:
    case MISMATCHED_ATTRIBUTE_ERROR:
    case BAD_ATTRIBUTE_VALUE:
        // The second argument is the attribute name, compared in lower case; value() gives an
        // empty set for an element that is not listed. For example, {"<table>", "bgcolor"} gives
        // true.
        return report.arguments.size() > 1 &&
               vocabulary().attributes.value(element).contains(report.arguments[1].toLower());
    default:
        return false;
    }
}
