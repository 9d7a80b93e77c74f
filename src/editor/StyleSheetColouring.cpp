/*
 * Colours the CSS inside HTML <style> elements with four text-colour indicators, one per token
 * kind, over the lines on screen only. StyleSheetText::blocks finds element contents, and
 * StyleSheetText::tokens cuts each one into tokens. The class reacts to content and scroll updates
 * and defers its work to the event loop. colourShownLines then finds the shown byte range, looks
 * back for an open element, and redraws the fills only when they or the text changed.
 */
#include "editor/StyleSheetColouring.h"

#include "editor/TextBox.h"

#include <QColor>
#include <QTimer>

#include <algorithm>
#include <cstring>

namespace StyleSheetText
{
namespace
{

// Only ASCII letters are folded, which is enough for tag names given in lower case.
char lower(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f';
}

// Whether the text at `at` is the tag `<name` or `</name` (any letter case)
// with nothing more to its name.
bool tagAt(std::string_view text, std::size_t at, std::string_view tag)
{
    if (at + tag.size() > text.size())
        return false;
    for (std::size_t i = 0; i < tag.size(); ++i) {
        if (lower(text[at + i]) != tag[i])
            return false;
    }
    const std::size_t next = at + tag.size();
    // The name must end here, so `<styles` does not match; the end of the text counts as an end.
    return next == text.size() || isSpace(text[next]) || text[next] == '>' || text[next] == '/';
}

} // namespace

// Two flags drive the cut: inRule after `{` and inValue after a declaration's colon. When a
// delimiter is reached, the text since the last one becomes a token of the kind the flags name,
// trimmed of space. Offsets are relative to `css`.
std::vector<Token> tokens(std::string_view css)
{
    std::vector<Token> found;
    bool inRule = false;
    bool inValue = false;
    const auto push = [&found, css](Kind kind, std::size_t start, std::size_t end) {
        while (start < end && isSpace(css[start]))
            ++start;
        while (end > start && isSpace(css[end - 1]))
            --end;
        if (end > start)
            found.push_back({kind, start, end - start});
    };
    std::size_t tokenStart = 0;
    std::size_t i = 0;
    while (i < css.size()) {
        const char c = css[i];
        // A comment closes the token before it and is a token of its own; an unclosed comment runs
        // to the end.
        if (c == '/' && i + 1 < css.size() && css[i + 1] == '*') {
            push(inValue ? Kind::Value : inRule ? Kind::Property : Kind::Selector, tokenStart, i);
            const std::size_t end = css.find("*/", i + 2);
            const std::size_t stop = end == std::string_view::npos ? css.size() : end + 2;
            found.push_back({Kind::Comment, i, stop - i});
            i = tokenStart = stop;
            continue;
        }
        // Quoted text is skipped whole, so the delimiters in it split nothing; an unclosed quote
        // runs to the end.
        if (c == '"' || c == '\'') {
            const std::size_t end = css.find(c, i + 1);
            i = end == std::string_view::npos ? css.size() : end + 1;
            continue;
        }
        if (!inRule && c == '{') {
            push(Kind::Selector, tokenStart, i);
            inRule = true;
        } else if (inRule && !inValue && c == ':') {
            push(Kind::Property, tokenStart, i);
            inValue = true;
        } else if (inRule && (c == ';' || c == '}')) {
            push(inValue ? Kind::Value : Kind::Property, tokenStart, i);
            inValue = false;
            inRule = c != '}';
        } else if (!inRule && c == ';') {
            push(Kind::Selector, tokenStart, i); // an @import line
        } else {
            ++i;
            continue;
        }
        tokenStart = ++i;
    }
    // Text left at the end, such as a rule cut off by the shown range, is still a token.
    push(inValue ? Kind::Value : inRule ? Kind::Property : Kind::Selector, tokenStart, css.size());
    return found;
}

// Element contents are returned as [start, end) offsets, from after the start tag's `>` to the `<`
// of `</style`. With insideAtStart the first block starts at 0, and an element left open runs to
// the end.
std::vector<std::pair<std::size_t, std::size_t>> blocks(std::string_view text, bool insideAtStart)
{
    std::vector<std::pair<std::size_t, std::size_t>> found;
    std::size_t start = 0;
    bool inside = insideAtStart;
    for (std::size_t p = text.find('<'); p != std::string_view::npos; p = text.find('<', p + 1)) {
        if (inside && tagAt(text, p, "</style")) {
            found.emplace_back(start, p);
            inside = false;
        } else if (!inside && tagAt(text, p, "<style")) {
            const std::size_t gt = text.find('>', p);
            // A start tag cut off before its `>` ends the search without a block for it.
            if (gt == std::string_view::npos)
                return found;
            start = gt + 1;
            inside = true;
            // The search goes on after the tag, so a `<` among its attributes is not read as a
            // tag.
            p = gt;
        }
    }
    if (inside)
        found.emplace_back(start, text.size());
    return found;
}

} // namespace StyleSheetText

namespace
{

// How far back a <style> start tag is looked for, from the first line shown.
constexpr long kLookBack = 64 * 1024;

constexpr QRgb kColours[] = {0x000080, 0x8B1A1A, 0x6A1B9A, 0x1E6E1E};

} // namespace

StyleSheetColouring::StyleSheetColouring(TextBox &box) : QObject(&box), box_(box)
{
    for (int i = 0; i < 4; ++i) {
        box.SendScintilla(TextBox::SCI_INDICSETSTYLE, kFirstIndicator + i, TextBox::INDIC_TEXTFORE);
        box.SendScintilla(TextBox::SCI_INDICSETFORE, kFirstIndicator + i, QColor(kColours[i]));
    }
    // Only content changes and vertical scrolls change what is shown.
    connect(&box, &QsciScintillaBase::SCN_UPDATEUI, this, [this](int updated) {
        if (updated & (TextBox::SC_UPDATE_CONTENT | TextBox::SC_UPDATE_V_SCROLL))
            colourSoon();
    });
    // An edit makes the next colouring redraw, even when the range and fills match the last ones.
    connect(&box, &TextBox::contentChanged, this, [this] { textChanged_ = true; });
}

void StyleSheetColouring::setEnabled(bool enabled)
{
    enabled_ = enabled;
    // Resetting shown_ forces a redraw. Turning colouring off clears the whole text, since each
    // colouring clears only the range it draws.
    shown_ = {-1, -1};
    if (enabled)
        colourShownLines();
    else
        clear(0, box_.SendScintilla(TextBox::SCI_GETLENGTH));
}

// Several updates before the event loop runs give a single colouring.
void StyleSheetColouring::colourSoon()
{
    if (!enabled_ || pending_)
        return;
    pending_ = true;
    QTimer::singleShot(0, this, &StyleSheetColouring::colourShownLines);
}

void StyleSheetColouring::clear(long from, long to)
{
    for (int i = 0; i < 4; ++i) {
        box_.SendScintilla(TextBox::SCI_SETINDICATORCURRENT, kFirstIndicator + i);
        box_.SendScintilla(TextBox::SCI_INDICATORCLEARRANGE, from, to - from);
    }
}

void StyleSheetColouring::colourShownLines()
{
    pending_ = false;
    if (!enabled_)
        return;
    const long length = box_.SendScintilla(TextBox::SCI_GETLENGTH);
    const long firstLine = box_.SendScintilla(TextBox::SCI_DOCLINEFROMVISIBLE,
                                              box_.SendScintilla(TextBox::SCI_GETFIRSTVISIBLELINE));
    const long lastLine = firstLine + box_.SendScintilla(TextBox::SCI_LINESONSCREEN) + 1;
    const long shownStart = box_.SendScintilla(TextBox::SCI_POSITIONFROMLINE, firstLine);
    long shownEnd = box_.SendScintilla(TextBox::SCI_POSITIONFROMLINE, lastLine + 1);
    // A line past the text gives -1, so the text's end is used instead.
    if (shownEnd < 0 || shownEnd > length)
        shownEnd = length;

    // Whether the lines shown start inside a <style> element: the last
    // <style> or </style> before them tells.
    const long from = std::max(0L, shownStart - kLookBack);
    const auto *text = reinterpret_cast<const char *>(
        box_.SendScintilla(TextBox::SCI_GETRANGEPOINTER, from, shownEnd - from));
    const std::string_view before(text, std::size_t(shownStart - from));
    const auto lastBlocks = StyleSheetText::blocks(before, false);
    // Only an element still open can reach the end of `before`, since a closed block ends at a `<`
    // inside it. A <style> tag further back than kLookBack is not seen.
    const bool insideAtStart = !lastBlocks.empty() && lastBlocks.back().second == before.size();
    // Parsing starts at that block, so tokens begun above the shown lines are read whole and get
    // their right kind.
    const long insideFrom = insideAtStart ? from + long(lastBlocks.back().first) : shownStart;

    const std::string_view shown(text + (insideFrom - from), std::size_t(shownEnd - insideFrom));
    std::vector<Fill> fills;
    for (const auto &[blockStart, blockEnd] : StyleSheetText::blocks(shown, insideAtStart)) {
        const std::string_view css = shown.substr(blockStart, blockEnd - blockStart);
        for (const StyleSheetText::Token &token : StyleSheetText::tokens(css)) {
            const long at = insideFrom + long(blockStart + token.start);
            const long end = at + long(token.length);
            // Tokens wholly above the shown lines are dropped, and a token crossing the start is
            // cut to it.
            if (end <= shownStart)
                continue;
            fills.push_back({kFirstIndicator + int(token.kind), std::max(at, shownStart),
                             end - std::max(at, shownStart)});
        }
    }
    // Nothing is redrawn when the text, the shown range and the fills are all unchanged.
    if (!textChanged_ && shown_ == std::pair{shownStart, shownEnd} && fills == fills_)
        return;
    textChanged_ = false;
    shown_ = {shownStart, shownEnd};
    // Clearing removes the fills of tokens that are gone; old fills outside the shown range stay.
    clear(shownStart, shownEnd);
    for (const Fill &fill : fills) {
        box_.SendScintilla(TextBox::SCI_SETINDICATORCURRENT, fill.indicator);
        box_.SendScintilla(TextBox::SCI_INDICATORFILLRANGE, fill.start, fill.length);
    }
    fills_ = std::move(fills);
}
