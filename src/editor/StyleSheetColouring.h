#pragma once

#include <QObject>

#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

class TextBox;

// Colouring of the style sheets inside <style> elements, which the editor's
// HTML lexer leaves plain: selectors, properties, values and comments, on
// the lines shown, through text-colour indicators over the lexer's styles.
namespace StyleSheetText
{

enum class Kind { Selector, Property, Value, Comment };

struct Token {
    Kind kind;
    std::size_t start;
    std::size_t length;
};

// The tokens of style sheet text that starts outside any rule.
std::vector<Token> tokens(std::string_view css);

// Where the style sheets within `text` are: the content of each <style>
// element, as [start, end) pairs; `insideAtStart` says whether the text
// starts inside one.
std::vector<std::pair<std::size_t, std::size_t>> blocks(std::string_view text, bool insideAtStart);

} // namespace StyleSheetText

class StyleSheetColouring : public QObject
{
    Q_OBJECT
public:
    // The first of the four indicators, one per token kind.
    static constexpr int kFirstIndicator = 9;

    explicit StyleSheetColouring(TextBox &box);

    void setEnabled(bool enabled);
    // Colours the style sheets on the lines shown now.
    void colourShownLines();

private:
    // One token coloured: its indicator, start and length.
    struct Fill {
        int indicator;
        long start;
        long length;
        bool operator==(const Fill &) const = default;
    };

    void colourSoon();
    void clear(long from, long to);

    TextBox &box_;
    bool enabled_ = false;
    bool pending_ = false;
    // What the lines shown were last given, and whether the text changed
    // since. Colouring them again when neither changed would have the
    // editor report a change and ask for it again, without end.
    std::pair<long, long> shown_{-1, -1};
    std::vector<Fill> fills_;
    bool textChanged_ = true;
};
