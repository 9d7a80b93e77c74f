#pragma once

#include <QObject>

#include <cstddef>
#include <optional>
#include <string_view>

class TextBox;

// Finding the partner of the tag the caret is in, on the document's bytes.
namespace TagMatch
{

// A tag of the text: where its '<' and the byte after its '>' are, and its
// name (without '/').
struct Tag {
    std::size_t start;
    std::size_t end;
    std::size_t nameStart;
    std::size_t nameLength;
    bool closing;
};

// The opening or closing tag that holds `caret` (between its '<' and '>',
// or just before the '<' or after the '>'); nothing for a comment, a
// declaration, an empty element (br, img, ...) or a tag that closes itself.
std::optional<Tag> tagAt(std::string_view text, std::size_t caret);

// Where the name of the closing tag that pairs with an opening `name` is,
// searching `after` (the text after the opening tag) and skipping nested
// pairs of the same name and comments.
std::optional<std::size_t> closingAfter(std::string_view after, std::string_view name);
// Where the name of the opening tag that pairs with a closing `name` is,
// searching `before` (the text before the closing tag) from its end.
std::optional<std::size_t> openingBefore(std::string_view before, std::string_view name);

} // namespace TagMatch

// Marks the tag the caret is in and its partner in the text box, once the
// caret has settled. The partner is looked for within kReach bytes, so a
// big document costs no more than a small one.
class TagMatchHighlight : public QObject
{
    Q_OBJECT
public:
    static constexpr std::size_t kReach = 2 * 1024 * 1024;
    // The indicator that marks the two tag names.
    static constexpr int kIndicator = 8;

    explicit TagMatchHighlight(TextBox &box);

    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    // Marks the pair around the caret now.
    void mark();

private:
    // The two tag names marked: where each starts, and their length.
    struct Marks {
        long first;
        long second;
        long length;
        bool operator==(const Marks &) const = default;
    };

    void markSoon();
    void clear();

    TextBox &box_;
    bool enabled_ = false;
    bool markPending_ = false;
    std::optional<Marks> marked_;
    // Whether the text changed since the marks were last set. Setting them
    // again when neither they nor the text changed would have the editor
    // report a change and ask for them again, without end.
    bool textChanged_ = true;
};
