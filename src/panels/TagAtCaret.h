#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

// Finding the start tag the caret stands in, on the document's bytes, by
// looking only at a window around the caret: a big document costs no more
// than a small one.
namespace TagAtCaret
{

// The longest start tag read; a longer one is refused.
inline constexpr std::size_t kLongestTag = 64 * 1024;
// How far before an end tag its start tag is looked for.
inline constexpr std::size_t kReachBack = 1024 * 1024;

// A byte range [start, end) of the text, from '<' to after '>'.
struct Range {
    std::size_t start;
    std::size_t end;
    bool operator==(const Range &) const = default;
};

struct Found {
    enum class Kind {
        None,    // the caret stands in no tag (or in a comment or declaration)
        TooLong, // the caret stands in a tag longer than kLongestTag
        Tag,     // startTag holds the start tag
    } kind = Kind::None;
    Range startTag{};
    // The end tag the caret stood in, when it was one.
    std::optional<Range> endTag{};
};

// The start tag that holds the caret (from its '<' to its '>', both ends
// included), or the start tag of the element whose end tag holds it.
Found find(std::string_view text, std::size_t caret);

// The end tag that closes the element `name` whose start tag ends where
// `after` begins, searching `after` (bounded by the caller) and skipping
// nested pairs of the same name and comments; its range in `after`.
std::optional<Range> endTagAfter(std::string_view after, std::string_view name);

// The end of the tag that starts with the '<' at `start`, quoted values
// skipped, or nothing when it does not end within kLongestTag.
std::optional<std::size_t> tagEnd(std::string_view text, std::size_t start);

} // namespace TagAtCaret
