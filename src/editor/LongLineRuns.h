#pragma once

#include <QObject>
#include <QTimer>

#include <functional>
#include <string>
#include <string_view>

class TextBox;

// Gives the characters of very long lines short runs of styles that all look
// like the default one. The editor measures a line piece by piece, a piece
// being a run of one style, and remembers the widths of pieces under 30
// bytes. With runs this short, a keystroke in a line of megabytes measures
// the few pieces around it again and finds the rest remembered, instead of
// shaping the whole line again. Other lines keep the default style.
//
// It styles while the document is plain text (no lexer), when the editor
// asks for styling before it paints; a whole new text is styled at once,
// before anything lays its long lines out in the default style.
class LongLineRuns : public QObject
{
    Q_OBJECT
public:
    static constexpr std::size_t kShortestLongLine = 4096;

    explicit LongLineRuns(TextBox &box);

    // Whether the editor's requests for styling are answered (plain text).
    void setActive(bool active);
    // Styles the long lines of the whole text, which is in the default style
    // throughout (a new text, or one whose colours were cleared).
    void styleWholeText();

private:
    struct RunStart {
        long position;
        int previous;
    };

    void styleTo(long position);
    RunStart runStart(long position) const;
    bool isTyping(long position, long lineEnd) const;
    void catchUp();
    void styleRunsTo(RunStart from, long lineEnd);
    void styleLines(long from, long to, bool restPlainAlready = false);
    void styleRuns(long from, std::string_view line, int previous);
    void lookLikeDefault();

    TextBox &box_;
    bool active_ = false;
    std::string styles_;
    // The first byte typed into a long line and not yet in runs; -1 for none.
    long typedFrom_ = -1;
    QTimer catchUp_;
};

namespace LineRuns
{
constexpr std::size_t kShortestRun = 12;
constexpr std::size_t kLongestRun = 26;
constexpr int kStyles[] = {200, 201, 202};

// Splits a line's bytes into runs and gives each its style, into `styles`
// (resized to the line). `previous` is the style of the run before the
// line's first byte, or -1. A run ends on a character boundary, after at
// least kLongestRun bytes of its own (so at most kLongestRun + 3), or
// earlier after a space, '>', '"', ';' or ',' once it has kShortestRun
// bytes. Where a run starts decides where it ends, and its style depends on
// its bytes and its predecessor's style alone, so after an edit the runs
// around it change and, a few runs later, the same runs as before follow.
void style(std::string_view line, int previous, std::string &styles);

// Calls found(start, end) for each line of `text` longer than `limit` bytes
// (its line end not counted), in order; `text` starts at a line start. CR,
// LF and CR LF end a line.
void findLongLines(std::string_view text, std::size_t limit,
                   const std::function<void(std::size_t start, std::size_t end)> &found);
} // namespace LineRuns
