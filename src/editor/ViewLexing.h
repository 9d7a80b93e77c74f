#pragma once

#include <QObject>

#include <utility>
#include <vector>

class TextBox;

// Keeps the editor's lexing to the lines shown. The editor lexes a document
// from its start, and before it paints lines far down a big document it
// would lex everything above them first (half a second for 20 MB), painting
// them uncoloured meanwhile. Just before each paint, this starts the lexing
// a short way above the lines shown instead, remembers the stretch passed
// over, and lexes the part of such a stretch that comes into view. So the
// work before any paint is bounded, whatever the document, and the lines
// shown are coloured at their first paint.
//
// Lexing from a line in the middle takes the style of the character before
// it as the state there: right unless a comment, script or tag opened more
// than kLookBackLines above the lines shown is still open in them.
class ViewLexing : public QObject
{
    Q_OBJECT
public:
    // How far above the first line shown lexing starts when it would start
    // further up: this many lines, or fewer if they are long. The editor
    // lexes them and the lines shown within the time it gives a paint.
    static constexpr long kLookBackLines = 200;
    static constexpr long kLookBack = 64 * 1024;

    explicit ViewLexing(TextBox &box);

    // While the document is lexed.
    void setActive(bool active);
    // Lexes what the lines shown need; called before each paint.
    void lexShownLines();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // A stretch the editor counts as lexed that was passed over.
    using Stretch = std::pair<long, long>;

    long lineStartAt(long position) const;
    long lookBackFrom(long firstLine, long shownStart) const;
    void forgetFrom(long position);
    void lexPassedOver(long shownStart, long shownEnd);

    TextBox &box_;
    bool active_ = false;
    std::vector<Stretch> passedOver_;
};
