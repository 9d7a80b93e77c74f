#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

class TextBox;

namespace LinkedRename
{

// A start tag's name around `caret` in `text` (bytes): where it starts and
// how long it is. Nothing when the caret is not in or at an end of the
// name of a whole start tag ('<', a name, then blanks, '/' or '>', with no
// other '<' before its '>'), or the element is void.
struct Name {
    std::size_t start;
    std::size_t length;
    std::size_t tagEnd; // after the tag's '>'
};
std::optional<Name> startTagNameAt(std::string_view text, std::size_t caret);

} // namespace LinkedRename

// While the user edits the name of a start tag whose end tag the tag-pair
// search finds, each key's edit is made in both names at the same place,
// as one undo step; the end tag keeps its own letter case elsewhere. Once
// linked, the pair stays linked while the caret stays in the name, even
// when it is empty for a moment.
class LinkedRenamer
{
public:
    explicit LinkedRenamer(TextBox &box);

    // A name character typed at the caret: true when it went into both
    // names.
    bool typed(char c);
    // Backspace (forward false) or Delete at the caret: true when it took a
    // character of both names.
    bool deleted(bool forward);
    // The pair is forgotten (the caret left, or the text changed otherwise).
    void end() { pair_.reset(); }

private:
    struct Pair {
        long name;    // the start tag's name, in bytes
        long partner; // the end tag's name
        long length;
    };

    std::optional<Pair> pairAtCaret(long caret);
    bool stillLinked(const Pair &pair, long caret) const;
    // Replaces `removed` bytes at `offset` in both names by `inserted`.
    void edit(Pair pair, long offset, long removed, std::string_view inserted);

    TextBox &box_;
    std::optional<Pair> pair_;
};
