#include "assist/ClosingTags.h"

#include "assist/HtmlTable.h"
#include "assist/MarkupScan.h"

#include <QString>

#include <algorithm>

namespace ClosingTags
{

using MarkupScan::Place;

namespace
{

// Whether the end tag of an element already follows: more of them come in
// `after` than elements of that name are open around it (the first
// `outside` of `open`).
bool alreadyClosed(const std::string &element, std::size_t outside,
                   const std::vector<std::string> &open, std::string_view after)
{
    const std::string name = MarkupScan::lower(element);
    const auto around =
        std::count_if(open.begin(), open.begin() + long(outside),
                      [&name](const std::string &e) { return MarkupScan::lower(e) == name; });
    return MarkupScan::unmatchedEndTags(after, name) > around;
}

} // namespace

std::optional<std::string> endTagForStartTag(std::string_view before, std::string_view after)
{
    if (before.empty() || before.back() != '>')
        return std::nullopt;
    const std::string_view tag = before.substr(0, before.size() - 1);
    const MarkupScan::Context context = MarkupScan::scan(tag);
    const bool endsStartTag = context.place == Place::ElementName ||
                              context.place == Place::AttributeName ||
                              (context.place == Place::AttributeValue && context.quote == 0);
    if (!endsStartTag || context.element.empty() || tag.back() == '/')
        return std::nullopt;
    const QString element = QString::fromLatin1(context.element);
    // Custom elements have a '-' in their name.
    const bool known = HtmlTable::isKnownElement(element) || element.contains(u'-');
    if (!known || HtmlTable::isVoid(element))
        return std::nullopt;
    const auto &open = context.openElements;
    if (alreadyClosed(context.element, open.size(), open, after))
        return std::nullopt;
    // In the letter case the start tag was written in.
    return "</" + std::string(tag.substr(context.elementStart, context.element.size())) + ">";
}

std::optional<std::string> restOfEndTag(std::string_view before, std::string_view after)
{
    if (!before.ends_with("</"))
        return std::nullopt;
    if (!after.empty() && (MarkupScan::isNameChar(after.front()) || after.front() == '>'))
        return std::nullopt;
    const MarkupScan::Context context = MarkupScan::scan(before);
    if (context.place != Place::EndTagName || context.wordStart != before.size() ||
        context.openElements.empty())
        return std::nullopt;
    const auto &open = context.openElements;
    if (alreadyClosed(open.back(), open.size() - 1, open, after))
        return std::nullopt;
    return open.back() + ">";
}

} // namespace ClosingTags
