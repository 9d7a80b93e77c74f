#include "panels/TagAtCaret.h"

#include "editor/TagMatch.h"
#include "panels/StartTagTokens.h"

#include <algorithm>
#include <cstring>

namespace TagAtCaret
{
namespace
{

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f';
}

// Whether the '<' at `at` opens a start tag ('<' letter) or an end tag
// ("</" letter).
bool opensTag(std::string_view text, std::size_t at)
{
    const std::size_t name = at + 1 + (at + 1 < text.size() && text[at + 1] == '/');
    return name < text.size() && isLetter(text[name]);
}

std::string_view nameAt(std::string_view text, std::size_t at)
{
    std::size_t end = at;
    while (end < text.size() && !isSpace(text[end]) && text[end] != '>' && text[end] != '/')
        ++end;
    return text.substr(at, end - at);
}

char lower(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

// Whether the tag name at `at` is `name`, in any letter case.
bool isName(std::string_view text, std::size_t at, std::string_view name)
{
    const std::string_view found = nameAt(text, at);
    return found.size() == name.size() &&
           std::equal(found.begin(), found.end(), name.begin(),
                      [](char a, char b) { return lower(a) == lower(b); });
}

// Where the '<' of the start tag that pairs with an end tag `name` is,
// searching `before` (the text before the end tag) from its end in one
// pass: nested pairs of the same name and comments are skipped.
std::optional<std::size_t> openingBefore(std::string_view before, std::string_view name)
{
    std::size_t depth = 0;
    std::size_t limit = before.size();
    while (limit > 0) {
        const void *hit = memrchr(before.data(), '<', limit);
        if (!hit)
            return std::nullopt;
        const std::size_t p = std::size_t(static_cast<const char *>(hit) - before.data());
        // A comment that ends between this '<' and the last one looked at:
        // go on before its start.
        const std::size_t commentEnd = before.substr(p, limit - p).rfind("-->");
        if (commentEnd != std::string_view::npos) {
            const std::size_t commentStart = before.rfind("<!--", p + commentEnd);
            if (commentStart == std::string_view::npos)
                return std::nullopt;
            limit = commentStart;
            continue;
        }
        limit = p;
        const bool closing = p + 1 < before.size() && before[p + 1] == '/';
        if (!isName(before, p + 1 + closing, name))
            continue;
        if (closing) {
            ++depth;
        } else {
            const std::optional<std::size_t> end = tagEnd(before, p);
            if (end && before[*end - 2] == '/')
                continue; // "<p/>" closes itself
            if (depth == 0)
                return p;
            --depth;
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<std::size_t> tagEnd(std::string_view text, std::size_t start)
{
    const std::size_t name = start + 1 + (start + 1 < text.size() && text[start + 1] == '/');
    const auto tag = StartTagTokens::read(text, name, start + kLongestTag, [](char c) {
        return char16_t(static_cast<unsigned char>(c));
    });
    if (!tag)
        return std::nullopt;
    return tag->end;
}

std::optional<Range> endTagAfter(std::string_view after, std::string_view name)
{
    const std::optional<std::size_t> at = TagMatch::closingAfter(after, name);
    if (!at)
        return std::nullopt;
    const std::size_t start = *at - 2; // "</" before the name
    const std::optional<std::size_t> end = tagEnd(after, start);
    if (!end)
        return std::nullopt;
    return Range{start, *end};
}

Found find(std::string_view text, std::size_t caret)
{
    caret = std::min(caret, text.size());
    // The '<' at or before the caret, unless a '>' lies between (a '>' just
    // before the caret ends the tag the caret stands after).
    std::size_t from = caret;
    if (caret < text.size() && text[caret] == '<')
        from = caret + 1;
    else if (caret > 0 && text[caret - 1] == '>')
        from = caret - 1;
    const std::size_t floor = from > kLongestTag ? from - kLongestTag : 0;
    std::size_t start = std::string_view::npos;
    // A '>' on the way may stand in a quoted value: whether the tag found
    // holds the caret is told by where it ends.
    if (const void *hit = memrchr(text.data() + floor, '<', from - floor))
        start = std::size_t(static_cast<const char *>(hit) - text.data());
    if (start == std::string_view::npos) {
        if (floor == 0)
            return {};
        // No bracket in the whole window: the caret stands in text (or in
        // a long comment), unless the next bracket after it closes a tag.
        const std::size_t next = text.substr(caret, kLongestTag).find_first_of("<>");
        if (next == std::string_view::npos || text[caret + next] != '>')
            return {};
        const std::size_t close = caret + next;
        const bool endsComment = close >= 2 && text.substr(close - 2, 2) == "--";
        return {endsComment ? Found::Kind::None : Found::Kind::TooLong};
    }
    if (!opensTag(text, start))
        return {};
    const std::optional<std::size_t> end = tagEnd(text, start);
    if (!end)
        return {Found::Kind::TooLong};
    if (*end < caret)
        return {};
    if (text[start + 1] != '/')
        return {Found::Kind::Tag, {start, *end}, std::nullopt};

    // An end tag: its element's start tag, matching nested pairs.
    const std::string_view name = nameAt(text, start + 2);
    const std::size_t windowStart = start > kReachBack ? start - kReachBack : 0;
    const std::optional<std::size_t> opening =
        openingBefore(text.substr(windowStart, start - windowStart), name);
    if (!opening)
        return {};
    const std::size_t openStart = windowStart + *opening;
    const std::optional<std::size_t> openEnd = tagEnd(text, openStart);
    if (!openEnd)
        return {Found::Kind::TooLong};
    return {Found::Kind::Tag, {openStart, *openEnd}, Range{start, *end}};
}

} // namespace TagAtCaret
