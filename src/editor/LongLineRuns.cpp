#include "editor/LongLineRuns.h"

#include "editor/TextBox.h"

#include <QByteArray>

#include <algorithm>
#include <cstring>

namespace
{

bool isContinuationByte(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

bool endsRunEarly(char byte)
{
    return byte == ' ' || byte == '>' || byte == '"' || byte == ';' || byte == ',';
}

bool isRunStyle(int style)
{
    return std::find(std::begin(LineRuns::kStyles), std::end(LineRuns::kStyles), style) !=
           std::end(LineRuns::kStyles);
}

// The style byte at a position; the editor hands it out as a signed char.
int styleAt(const TextBox &box, long position)
{
    return int(box.SendScintilla(TextBox::SCI_GETSTYLEAT, position) & 0xFF);
}

// Typing this many bytes or fewer into a long line waits for a pause to be
// styled.
constexpr long kTypedBytes = 1024;
constexpr int kCatchUpDelayMs = 300;

// Room for the distinct pieces of lines of several megabytes. Entries take
// memory only once a piece is measured.
constexpr long kRememberedPieces = 1L << 18;

} // namespace

void LineRuns::style(std::string_view line, int previous, std::string &styles)
{
    styles.resize(line.size());
    std::size_t start = 0;
    while (start < line.size()) {
        std::size_t end = start + 1;
        unsigned hash = static_cast<unsigned char>(line[start]);
        while (end < line.size()) {
            const auto byte = static_cast<unsigned char>(line[end]);
            if (!isContinuationByte(byte)) {
                const std::size_t length = end - start;
                if (length >= kLongestRun ||
                    (length >= kShortestRun && endsRunEarly(line[end - 1])))
                    break;
            }
            hash = hash * 31 + byte;
            ++end;
        }
        int chosen = kStyles[hash % 3];
        if (chosen == previous)
            chosen = kStyles[(hash + 1) % 3];
        std::fill(styles.begin() + std::ptrdiff_t(start), styles.begin() + std::ptrdiff_t(end),
                  char(chosen));
        previous = chosen;
        start = end;
    }
}

// Looks at the text a window of limit + 1 bytes at a time: a window with a
// line break in it holds only short lines up to its last break, and a
// window without one is the start of a long line.
void LineRuns::findLongLines(std::string_view text, std::size_t limit,
                             const std::function<void(std::size_t, std::size_t)> &found)
{
    const char *const data = text.data();
    std::size_t start = 0;
    while (start < text.size() && text.size() - start > limit) {
        const char *window = data + start;
        const auto *lf = static_cast<const char *>(memrchr(window, '\n', limit + 1));
        const auto *cr = static_cast<const char *>(memrchr(window, '\r', limit + 1));
        if (lf || cr) {
            start = std::size_t(std::max(lf, cr) - data) + 1;
            continue;
        }
        const std::size_t rest = text.size() - start - limit;
        const auto *nextLf = static_cast<const char *>(memchr(window + limit, '\n', rest));
        const auto *nextCr = static_cast<const char *>(memchr(window + limit, '\r', rest));
        const char *end = !nextLf ? nextCr : !nextCr ? nextLf : std::min(nextLf, nextCr);
        const std::size_t endOffset = end ? std::size_t(end - data) : text.size();
        found(start, endOffset);
        start = endOffset + 1;
    }
}

LongLineRuns::LongLineRuns(TextBox &box) : QObject(&box), box_(box)
{
    connect(&box, &QsciScintillaBase::SCN_STYLENEEDED, this, &LongLineRuns::styleTo);
    catchUp_.setSingleShot(true);
    catchUp_.setInterval(kCatchUpDelayMs);
    connect(&catchUp_, &QTimer::timeout, this, &LongLineRuns::catchUp);
}

// Where styling that reaches `position` starts again: the start of the run
// before it, with the style of the run before that, in a line in runs; the
// line start otherwise.
LongLineRuns::RunStart LongLineRuns::runStart(long position) const
{
    const long lineStart = box_.SendScintilla(
        TextBox::SCI_POSITIONFROMLINE, box_.SendScintilla(TextBox::SCI_LINEFROMPOSITION, position));
    if (position <= lineStart || !isRunStyle(styleAt(box_, position - 1)))
        return {lineStart, -1};
    const int stopped = styleAt(box_, position - 1);
    while (position > lineStart && styleAt(box_, position - 1) == stopped)
        --position;
    return {position, position > lineStart ? styleAt(box_, position - 1) : -1};
}

void LongLineRuns::setActive(bool active)
{
    active_ = active;
    typedFrom_ = -1;
    if (!active)
        return;
    lookLikeDefault();
    box_.SendScintilla(TextBox::SCI_SETPOSITIONCACHE, kRememberedPieces);
}

// Gives the run styles the default style's font and colours.
void LongLineRuns::lookLikeDefault()
{
    QByteArray font(256, '\0');
    box_.SendScintilla(TextBox::SCI_STYLEGETFONT, 0UL, font.data());
    const long size = box_.SendScintilla(TextBox::SCI_STYLEGETSIZEFRACTIONAL, 0UL);
    const long weight = box_.SendScintilla(TextBox::SCI_STYLEGETWEIGHT, 0UL);
    const long italic = box_.SendScintilla(TextBox::SCI_STYLEGETITALIC, 0UL);
    const long fore = box_.SendScintilla(TextBox::SCI_STYLEGETFORE, 0UL);
    const long back = box_.SendScintilla(TextBox::SCI_STYLEGETBACK, 0UL);
    const long characterSet = box_.SendScintilla(TextBox::SCI_STYLEGETCHARACTERSET, 0UL);
    for (const int style : LineRuns::kStyles) {
        const auto s = static_cast<unsigned long>(style);
        box_.SendScintilla(TextBox::SCI_STYLESETFONT, s, font.constData());
        box_.SendScintilla(TextBox::SCI_STYLESETSIZEFRACTIONAL, s, size);
        box_.SendScintilla(TextBox::SCI_STYLESETWEIGHT, s, weight);
        box_.SendScintilla(TextBox::SCI_STYLESETITALIC, s, italic);
        box_.SendScintilla(TextBox::SCI_STYLESETFORE, s, fore);
        box_.SendScintilla(TextBox::SCI_STYLESETBACK, s, back);
        box_.SendScintilla(TextBox::SCI_STYLESETCHARACTERSET, s, characterSet);
    }
}

void LongLineRuns::styleWholeText()
{
    if (!active_)
        return;
    typedFrom_ = -1;
    // The rest is in the default style already.
    styleLines(0, box_.SendScintilla(TextBox::SCI_GETLENGTH), true);
}

// Styles from where the styling stopped through the line of `position`,
// starting again at the start of the run (or line) the styling stopped in.
//
// Typing in a long line is not styled at once: the editor laid the line out
// with the typed text in the default style to show the caret, and a new
// style now would have it lay the line out again to paint it. The typed
// text joins the runs once typing pauses.
void LongLineRuns::styleTo(long position)
{
    if (!active_)
        return;
    const long endStyled = box_.SendScintilla(TextBox::SCI_GETENDSTYLED);
    const long lastLine = box_.SendScintilla(TextBox::SCI_LINEFROMPOSITION, position);
    const long next = box_.SendScintilla(TextBox::SCI_POSITIONFROMLINE, lastLine + 1);
    const long to = next < 0 ? box_.SendScintilla(TextBox::SCI_GETLENGTH) : next;
    const long line = box_.SendScintilla(TextBox::SCI_LINEFROMPOSITION, endStyled);
    const long lineStart = box_.SendScintilla(TextBox::SCI_POSITIONFROMLINE, line);
    const long lineEnd = box_.SendScintilla(TextBox::SCI_GETLINEENDPOSITION, line);
    if (endStyled > lineStart && lineEnd - lineStart > long(kShortestLongLine) &&
        isTyping(endStyled, lineEnd)) {
        typedFrom_ = typedFrom_ < 0 ? endStyled : std::min(typedFrom_, endStyled);
        catchUp_.start();
        box_.SendScintilla(TextBox::SCI_STARTSTYLING, lineEnd);
    } else {
        // A line in runs goes on from the run the styling stopped in.
        const RunStart from = runStart(endStyled);
        if (from.position == lineStart) {
            styleLines(lineStart, to);
            return;
        }
        styleRunsTo(from, lineEnd);
    }
    if (lineEnd < to)
        styleLines(lineEnd, to);
}

// Whether the text from an edit in a long line is a few typed characters
// (in the default style) followed by the line's runs or its end.
bool LongLineRuns::isTyping(long position, long lineEnd) const
{
    const long end = std::min(lineEnd, position + kTypedBytes);
    for (long at = position; at < end; ++at) {
        if (isRunStyle(styleAt(box_, at)))
            return true;
    }
    return end == lineEnd;
}

// Gives the text typed into a long line its runs.
void LongLineRuns::catchUp()
{
    const long length = box_.SendScintilla(TextBox::SCI_GETLENGTH);
    if (!active_ || typedFrom_ < 0 || typedFrom_ > length) {
        typedFrom_ = -1;
        return;
    }
    const RunStart from = runStart(typedFrom_);
    typedFrom_ = -1;
    const long line = box_.SendScintilla(TextBox::SCI_LINEFROMPOSITION, from.position);
    styleRunsTo(from, box_.SendScintilla(TextBox::SCI_GETLINEENDPOSITION, line));
}

void LongLineRuns::styleRunsTo(RunStart from, long lineEnd)
{
    const auto *text = reinterpret_cast<const char *>(
        box_.SendScintilla(TextBox::SCI_GETRANGEPOINTER, from.position, lineEnd - from.position));
    styleRuns(from.position, {text, std::size_t(lineEnd - from.position)}, from.previous);
}

// Styles [from, to), which starts at a line start or a line end: runs on its
// long lines, and the default style on the rest unless it has it already.
void LongLineRuns::styleLines(long from, long to, bool restPlainAlready)
{
    const auto *text = reinterpret_cast<const char *>(
        box_.SendScintilla(TextBox::SCI_GETRANGEPOINTER, from, to - from));
    long plainFrom = from;
    const auto plainUpTo = [&](long position) {
        if (position > plainFrom && !restPlainAlready) {
            box_.SendScintilla(TextBox::SCI_STARTSTYLING, plainFrom);
            box_.SendScintilla(TextBox::SCI_SETSTYLING, position - plainFrom, 0L);
        }
    };
    LineRuns::findLongLines(std::string_view(text, std::size_t(to - from)), kShortestLongLine,
                            [&](std::size_t start, std::size_t end) {
                                plainUpTo(from + long(start));
                                styleRuns(from + long(start), {text + start, end - start}, -1);
                                plainFrom = from + long(end);
                            });
    plainUpTo(to);
    box_.SendScintilla(TextBox::SCI_STARTSTYLING, to);
}

void LongLineRuns::styleRuns(long from, std::string_view line, int previous)
{
    LineRuns::style(line, previous, styles_);
    box_.SendScintilla(TextBox::SCI_STARTSTYLING, from);
    box_.SendScintilla(TextBox::SCI_SETSTYLINGEX, long(line.size()), styles_.data());
}
