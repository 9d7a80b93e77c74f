#pragma once

#include <cstddef>
#include <string_view>

// Finding the style sheet rule the caret stands in, inside a style
// element's content, on the document's bytes: only a window around the
// caret is looked at (the style element's start tag at most
// TagAtCaret::kReachBack before it, a rule at most TagAtCaret::kLongestTag
// long).
namespace StyleRuleAtCaret
{

// A rule: its selector starts at `start`, its block opens with the '{' at
// `open`, and `end` is after its '}'.
struct Rule {
    std::size_t start;
    std::size_t open;
    std::size_t end;
    bool operator==(const Rule &) const = default;
};

struct Found {
    enum class Kind {
        None,    // no rule there
        TooLong, // the rule is longer than TagAtCaret::kLongestTag
        Rule,
    } kind = Kind::None;
    Rule rule{};
};

// The rule of a style element's content that holds the caret, from the
// first character of its selector to after its '}'. Comments, the comment
// marks that hide a style sheet from old browsers, statements such as
// @import and the blocks of at-rules such as @media (whose rules are found
// inside them) stand between rules.
Found find(std::string_view text, std::size_t caret);

// The first rule of a style element's content, which begins at
// `contentStart` (after the start tag's '>').
Found first(std::string_view text, std::size_t contentStart);

} // namespace StyleRuleAtCaret
