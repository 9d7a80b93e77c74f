#pragma once

#include <optional>
#include <string>
#include <string_view>

// End tags typed for the user. `before` is the text before the caret (a
// bounded piece starting at a line start, see MarkupScan), ending with what
// was just typed; `after` a bounded piece of the text after the caret.
namespace ClosingTags
{

// After a '>': the end tag of the start tag it ended ("</p>"), or nothing:
// for a void element, a tag closed by "/>", a '>' in a comment, in script
// or style content or inside a quoted value, an unknown element, or when
// the end tag already follows.
std::optional<std::string> endTagForStartTag(std::string_view before, std::string_view after);

// After "</": the rest of the end tag of the innermost element left open
// ("p>"), or nothing (nothing open, inside a comment, script or style, or
// a name already follows the caret).
std::optional<std::string> restOfEndTag(std::string_view before, std::string_view after);

} // namespace ClosingTags
