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

// What was typed has letters, all of them upper case.
bool typedInUpperCase(QStringView typed)
{
    bool letters = false;
    for (const QChar c : typed) {
        if (c.isLower())
            return false;
        letters = letters || c.isUpper();
    }
    return letters;
}

} // namespace

std::optional<List> valueList(const QString &element, const QString &attribute, char quote,
                              const QStringList &recentColours)
{
    QStringList items;
    if (HtmlTable::isColourAttribute(attribute)) {
        items = recentColours + colourNames();
        items.removeDuplicates();
    } else {
        items = HtmlTable::valuesOf(element, attribute);
    }
    if (items.isEmpty())
        return std::nullopt;
    return List{items, 0, Kind::Value, element, attribute, quote};
}

std::optional<List> listAfter(std::string_view before, char typed, const QStringList &recentColours)
{
    // A letter that goes on a word never opens a list, wherever it stands:
    // lists open on a word's first letter. Most keys typed are such letters,
    // and they are spared the scan.
    if (isLetter(typed) && before.size() >= 2 && MarkupScan::isNameChar(before[before.size() - 2]))
        return std::nullopt;
    const MarkupScan::Context context = MarkupScan::scan(before);
    const std::size_t typedLength = before.size() - context.wordStart;
    const QString element = QString::fromLatin1(context.element);
    switch (context.place) {
    case Place::ElementName:
        if (isLetter(typed) && typedLength == 1)
            return List{HtmlTable::elements(), 1, Kind::Element, {}, {}, '"'};
        return std::nullopt;
    case Place::AttributeName:
        // After the blank that ends the element name or a value, or the
        // first letter of a name once a list was put away.
        if ((typed == ' ' && typedLength == 0) || (isLetter(typed) && typedLength == 1))
            return List{HtmlTable::attributesOf(element),
                        int(typedLength),
                        Kind::Attribute,
                        element,
                        {},
                        '"'};
        return std::nullopt;
    case Place::AttributeValue:
        if ((typed == '"' || typed == '\'') && context.quote == typed && typedLength == 0)
            return valueList(element, QString::fromLatin1(context.attribute), typed, recentColours);
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

QStringList narrowed(const QStringList &items, QStringView typed)
{
    QStringList found;
    for (const QString &item : items)
        if (item.startsWith(typed, Qt::CaseInsensitive))
            found << item;
    return found;
}

Written written(const List &list, const QString &chosen, QStringView typed)
{
    Written out;
    switch (list.kind) {
    case Kind::Element:
    case Kind::Attribute:
        out.text = (typedInUpperCase(typed) ? chosen.toUpper() : chosen).toStdString();
        out.caret = out.retypable = out.text.size();
        if (list.kind == Kind::Attribute && !HtmlTable::isValueless(list.element, chosen)) {
            out.retypable = out.text.size();
            out.text += "=\"\"";
            out.caret = out.text.size() - 1;
            out.offersValues = HtmlTable::isColourAttribute(chosen) ||
                               !HtmlTable::valuesOf(list.element, chosen).isEmpty();
        }
        break;
    case Kind::Value:
        out.text = chosen.toStdString();
        out.retypable = out.text.size();
        out.text += list.quote;
        out.caret = out.text.size();
        break;
    }
    return out;
}

} // namespace CompletionLists
