#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Where the caret stands in the markup, found by reading a bounded piece of
// the document's text (UTF-8) that ends at the caret. The piece should start
// at a line start well before the caret; markup that began before it is
// not seen.
namespace MarkupScan
{

enum class Place {
    Text,           // content
    Comment,        // inside <!-- -->
    RawText,        // the content of script or style
    ElementName,    // the name of a start tag ("<ta")
    EndTagName,     // the name of an end tag ("</ta")
    AttributeName,  // in a start tag where an attribute name goes or goes on
    AttributeValue, // in an attribute's value, or just after its '='
    OtherMarkup,    // elsewhere in a tag, a declaration or a processing instruction
};

struct Context {
    Place place = Place::Text;
    // The start tag's element (lower case) in ElementName (so far),
    // AttributeName and AttributeValue; the element in RawText.
    std::string element;
    // Where that element's name starts in the piece, as written.
    std::size_t elementStart = 0;
    // AttributeValue: the attribute (lower case).
    std::string attribute;
    // ElementName, EndTagName, AttributeName, AttributeValue: where the word
    // being typed starts in the piece (at its end when none is begun).
    std::size_t wordStart = 0;
    // AttributeValue: the value's quote, 0 for none (yet).
    char quote = 0;
    // The elements left open before the caret, the innermost last, as
    // their start tags spell them (void elements and those closed by "/>"
    // are never open).
    std::vector<std::string> openElements;
};

Context scan(std::string_view before);

// How many end tags of `element` in `after` (the text after the caret,
// which stands in content) have no start tag of their own in it. Comments
// and script and style content are skipped.
int unmatchedEndTags(std::string_view after, std::string_view element);

bool isNameChar(char c);

// The name in lower case.
std::string lower(std::string_view name);

} // namespace MarkupScan
