#include "assist/CompletionLists.h"

#include "assist/HtmlTable.h"
#include "palette/ColourNames.h"

namespace CompletionLists
{

using MarkupScan::Place;

namespace
{

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

std::optional<List> valueList(const MarkupScan::Context &context, const QStringList &recentColours)
{
    const QString element = QString::fromLatin1(context.element);
    const QString attribute = QString::fromLatin1(context.attribute);
    if (HtmlTable::isColourAttribute(attribute)) {
        QStringList colours = recentColours;
        colours += colourNames();
        colours.removeDuplicates();
        return List{colours, 0, true};
    }
    const QStringList values = HtmlTable::valuesOf(element, attribute);
    if (values.isEmpty())
        return std::nullopt;
    return List{values, 0, true};
}

} // namespace

std::optional<List> listAfter(std::string_view before, char typed, const QStringList &recentColours)
{
    // A letter that goes on a word never opens a list, wherever it stands:
    // lists open on a word's first letter. Most keys typed are such letters,
    // and they are spared the scan.
    if (isLetter(typed) && before.size() >= 2 && MarkupScan::isNameChar(before[before.size() - 2]))
        return std::nullopt;
    const MarkupScan::Context context = MarkupScan::scan(before);
    const std::size_t typedLength = before.size() - context.wordStart;
    switch (context.place) {
    case Place::ElementName:
        if (isLetter(typed) && typedLength == 1)
            return List{HtmlTable::elements(), 1, false};
        return std::nullopt;
    case Place::AttributeName:
        // After the blank that ends the element name or a value, or the
        // first letter of a name once a list was put away.
        if ((typed == ' ' && typedLength == 0) || (isLetter(typed) && typedLength == 1))
            return List{HtmlTable::attributesOf(QString::fromLatin1(context.element)),
                        int(typedLength), false};
        return std::nullopt;
    case Place::AttributeValue:
        if ((typed == '"' || typed == '\'') && context.quote == typed && typedLength == 0)
            return valueList(context, recentColours);
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

} // namespace CompletionLists
