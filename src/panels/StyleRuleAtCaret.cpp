#include "panels/StyleRuleAtCaret.h"

#include "panels/TagAtCaret.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>

namespace StyleRuleAtCaret
{
namespace
{

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f';
}

// Byte by byte: the parts are a few bytes long.
bool startsWith(std::string_view text, std::size_t at, std::string_view part)
{
    if (text.size() - std::min(at, text.size()) < part.size())
        return false;
    for (std::size_t i = 0; i < part.size(); ++i) {
        if (text[at + i] != part[i])
            return false;
    }
    return true;
}

bool isOneOf(char c, std::string_view set)
{
    return std::any_of(set.begin(), set.end(), [c](char s) { return s == c; });
}

// Whether a style start tag opens with the '<' at `at`.
bool opensStyle(std::string_view text, std::size_t at)
{
    constexpr std::string_view kName = "style";
    if (at + 1 + kName.size() >= text.size())
        return false;
    for (std::size_t i = 0; i < kName.size(); ++i) {
        const char c = text[at + 1 + i];
        if ((c | 0x20) != kName[i])
            return false;
    }
    const char after = text[at + 1 + kName.size()];
    return isSpace(after) || after == '>' || after == '/';
}

// Past white space, comments and the marks "<!--" and "-->" from `at`.
std::size_t skipBetweenRules(std::string_view text, std::size_t at)
{
    while (at < text.size()) {
        if (isSpace(text[at])) {
            ++at;
        } else if (startsWith(text, at, "/*")) {
            const std::size_t close = text.find("*/", at + 2);
            at = close == std::string_view::npos ? text.size() : close + 2;
        } else if (startsWith(text, at, "<!--")) {
            at += 4;
        } else if (startsWith(text, at, "-->")) {
            at += 3;
        } else {
            break;
        }
    }
    return at;
}

// Where the text from `at` stops: at the first of `stops` outside strings
// and comments (counting nested blocks when `depth` is given), or nothing
// when the text or the longest rule from `start` ends first (then
// `tooLong` says which).
std::optional<std::size_t> scanTo(std::string_view text, std::size_t at, std::size_t start,
                                  std::string_view stops, bool &tooLong, int *depth = nullptr)
{
    // Most bytes are none of these, and are passed over at one look each.
    static constexpr auto kMarks = [] {
        std::array<bool, 256> marks{};
        for (const char c : std::string_view("\"'/{};<"))
            marks[static_cast<unsigned char>(c)] = true;
        return marks;
    }();
    const std::size_t limit = std::min(text.size(), start + TagAtCaret::kLongestTag);
    for (std::size_t i = at; i < limit; ++i) {
        const char c = text[i];
        if (!kMarks[static_cast<unsigned char>(c)])
            continue;
        if (c == '"' || c == '\'') {
            const std::size_t close = text.find(c, i + 1);
            if (close == std::string_view::npos || close >= limit)
                break;
            i = close;
        } else if (c == '/' && startsWith(text, i, "/*")) {
            const std::size_t close = text.find("*/", i + 2);
            if (close == std::string_view::npos || close >= limit)
                break;
            i = close + 1;
        } else if (depth && c == '{') {
            ++*depth;
        } else if (depth && c == '}' && --*depth > 0) {
            continue;
        } else if (isOneOf(c, stops)) {
            return i;
        }
    }
    tooLong = limit < text.size();
    return std::nullopt;
}

// The next rule from `at`, stepping over what stands between rules and
// into the blocks of at-rules; none at the end of the style element.
Found nextRule(std::string_view text, std::size_t at)
{
    bool tooLong = false;
    while (true) {
        at = skipBetweenRules(text, at);
        if (at >= text.size() || text[at] == '<')
            return {};
        if (text[at] == '}') { // the end of an at-rule's block
            ++at;
            continue;
        }
        const std::size_t start = at;
        const auto open = scanTo(text, at, start, "{;}<", tooLong);
        if (!open)
            return {tooLong ? Found::Kind::TooLong : Found::Kind::None, {start, start, start}};
        if (text[*open] == '<')
            return {};
        if (text[*open] != '{' || text[start] == '@') {
            at = *open + (text[*open] != '}'); // a statement, or into an at-rule's block
            continue;
        }
        int depth = 1;
        const auto close = scanTo(text, *open + 1, start, "}<", tooLong, &depth);
        if (!close || text[*close] == '<')
            return {tooLong ? Found::Kind::TooLong : Found::Kind::None, {start, *open, *open}};
        return {Found::Kind::Rule, {start, *open, *close + 1}};
    }
}

// Where the content of the style element around `caret` begins, or
// nothing when the caret is not in one. Style sheets hold no '<' but in
// the marks "<!--", so the first other '<' before the caret must open it.
std::optional<std::size_t> contentStart(std::string_view text, std::size_t caret)
{
    const std::size_t floor = caret > TagAtCaret::kReachBack ? caret - TagAtCaret::kReachBack : 0;
    std::size_t limit = caret;
    while (limit > floor) {
        const void *hit = memrchr(text.data() + floor, '<', limit - floor);
        if (!hit)
            return std::nullopt;
        const std::size_t at = std::size_t(static_cast<const char *>(hit) - text.data());
        if (startsWith(text, at, "<!--")) {
            limit = at;
            continue;
        }
        if (!opensStyle(text, at))
            return std::nullopt;
        return TagAtCaret::tagEnd(text, at);
    }
    return std::nullopt;
}

} // namespace

Found find(std::string_view text, std::size_t caret)
{
    caret = std::min(caret, text.size());
    const std::optional<std::size_t> content = contentStart(text, caret);
    if (!content || *content > caret)
        return {};
    std::size_t at = *content;
    while (true) {
        const Found next = nextRule(text, at);
        if (next.kind == Found::Kind::None || next.rule.start > caret)
            return {};
        if (next.kind == Found::Kind::TooLong || caret <= next.rule.end)
            return next;
        at = next.rule.end;
    }
}

Found first(std::string_view text, std::size_t contentStart)
{
    return nextRule(text, contentStart);
}

} // namespace StyleRuleAtCaret
