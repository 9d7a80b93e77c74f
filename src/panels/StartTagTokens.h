#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <vector>

// Where the parts of a tag lie, read by the start-tag states of the HTML
// tokenizer (tag name, before and after attribute name, attribute name,
// before attribute value, the three kinds of value, after a quoted value,
// self-closing start tag), so that a tag splits and ends exactly where a
// browser splits and ends it. Works on any text whose units compare with
// ASCII: UTF-16 for reading a tag, UTF-8 bytes for finding its end in the
// document.
namespace StartTagTokens
{

// Positions are offsets into the text handed to read().
struct Attribute {
    std::size_t leading;   // where the blanks and slashes before the name start
    std::size_t name;      // the name's first unit
    std::size_t nameEnd;   // after the name
    std::size_t valueFrom; // the value without its quotes: [valueFrom, valueTo)
    std::size_t valueTo;
    std::size_t end; // after the value (and its closing quote), or the name
    bool hasValue;
    char quote; // '"', '\'' or 0 for an unquoted value
};

struct Tag {
    std::size_t nameEnd;
    std::vector<Attribute> attributes;
    std::size_t trailing; // where the text after the last attribute starts
    std::size_t end;      // after the '>'
    bool selfClosing;     // "/>" ends it
};

inline bool isSpace(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\f';
}

// The tag whose name starts at `name` (after "<" or "</"), read up to
// `limit`; nothing when the tag does not end before it, as a browser drops
// a tag cut off by the end of the file.
template <class Text, class Unit>
std::optional<Tag> read(const Text &text, std::size_t name, std::size_t limit, Unit unit)
{
    limit = std::min<std::size_t>(limit, std::size_t(text.size()));
    const auto at = [&](std::size_t i) -> char16_t { return unit(text[i]); };
    Tag tag{};
    std::size_t i = name;
    while (i < limit && !isSpace(at(i)) && at(i) != u'/' && at(i) != u'>')
        ++i;
    tag.nameEnd = i;
    std::size_t gap = i; // the text since the end of the name or last attribute
    while (i < limit) {
        const char16_t c = at(i);
        if (isSpace(c)) {
            ++i;
            continue;
        }
        if (c == u'>') {
            tag.trailing = gap;
            tag.end = i + 1;
            return tag;
        }
        if (c == u'/') {
            // A '/' ends the tag as self-closing only right before '>';
            // otherwise it reads as a blank.
            ++i;
            if (i < limit && at(i) == u'>') {
                tag.trailing = gap;
                tag.end = i + 1;
                tag.selfClosing = true;
                return tag;
            }
            continue;
        }
        Attribute attribute{};
        attribute.leading = gap;
        attribute.name = i;
        // The first unit belongs to the name even when it is '=' or a quote.
        ++i;
        while (i < limit && !isSpace(at(i)) && at(i) != u'/' && at(i) != u'>' && at(i) != u'=')
            ++i;
        attribute.nameEnd = attribute.end = i;
        std::size_t after = i;
        while (after < limit && isSpace(at(after)))
            ++after;
        if (after < limit && at(after) == u'=') {
            attribute.hasValue = true;
            i = after + 1;
            while (i < limit && isSpace(at(i)))
                ++i;
            if (i >= limit)
                return std::nullopt;
            const char16_t first = at(i);
            if (first == u'"' || first == u'\'') {
                attribute.quote = char(first);
                attribute.valueFrom = ++i;
                while (i < limit && at(i) != first)
                    ++i;
                if (i >= limit)
                    return std::nullopt;
                attribute.valueTo = i++;
            } else {
                // Unquoted, up to a blank or '>'; an empty value when '>'
                // follows the '=' at once.
                attribute.valueFrom = i;
                while (i < limit && !isSpace(at(i)) && at(i) != u'>')
                    ++i;
                attribute.valueTo = i;
            }
            attribute.end = i;
        }
        gap = attribute.end;
        tag.attributes.push_back(attribute);
    }
    return std::nullopt;
}

} // namespace StartTagTokens
