/*
 * Finds the partner of an HTML tag by scanning raw UTF-8 bytes, and marks both tag names in the
 * text box. tagAt picks the tag around the caret within a bounded window. closingAfter scans
 * forward and openingBefore scans backward, each counting nested tags of the same name and
 * skipping comments. TagMatchHighlight reads these windows straight from the editor's buffer,
 * turns the offsets they return back into document positions, and fills an indicator over both
 * names. Caret and content updates are gathered into one deferred mark() call.
 */
#include "editor/TagMatch.h"

#include "editor/TextBox.h"

#include <QTimer>

#include <algorithm>

namespace TagMatch
{
namespace
{

// The longest tag looked at around the caret, attributes and all.
constexpr std::size_t kLongestTag = 4096;

bool isNameChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == ':' || c == '_' || c == '.';
}

char lower(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

// Whether the tag name at `at` is `name`, in any letter case.
bool nameAt(std::string_view text, std::size_t at, std::string_view name)
{
    if (at + name.size() > text.size())
        return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (lower(text[at + i]) != lower(name[i]))
            return false;
    }
    // The name must end here, so "p" does not match the start of "<pre>".
    return at + name.size() == text.size() || !isNameChar(text[at + name.size()]);
}

bool isEmptyElement(std::string_view name)
{
    static constexpr std::string_view kEmpty[] = {"area",  "base",   "br",    "col",  "embed",
                                                  "hr",    "img",    "input", "link", "meta",
                                                  "param", "source", "track", "wbr"};
    return std::any_of(std::begin(kEmpty), std::end(kEmpty), [name](std::string_view empty) {
        // With equal sizes, nameAt's end check always passes, so this is a case-insensitive
        // equality test.
        return empty.size() == name.size() && nameAt(name, 0, empty);
    });
}

// Whether the tag whose name ends at `at` closes itself ("<p/>"): its '>'
// is the first one before `next`, where the next tag starts. Looking no
// further than the next tag keeps a search over many unclosed tags linear.
bool closesItself(std::string_view text, std::size_t at, std::size_t next)
{
    // For the last tag, `next` is npos and substr keeps the rest of the text. The gt > 0 check
    // keeps gt - 1 in range.
    const std::size_t gt = text.substr(0, next).find('>', at);
    return gt != std::string_view::npos && gt > 0 && text[gt - 1] == '/';
}

} // namespace

std::optional<Tag> tagAt(std::string_view text, std::size_t caret)
{
    // A caret past the end is treated as the end, so the reads below stay in range.
    caret = std::min(caret, text.size());
    // The '<' at or before the caret, unless a '>' ends a tag in between.
    std::size_t start = std::string_view::npos;
    if (caret < text.size() && text[caret] == '<') {
        start = caret;
    } else {
        // The backward scan is bounded, so a caret in a long stretch with no '<' costs at most
        // kLongestTag steps.
        const std::size_t from = caret > kLongestTag ? caret - kLongestTag : 0;
        for (std::size_t i = caret; i-- > from;) {
            if (text[i] == '<') {
                start = i;
                break;
            }
            // A '>' just before the caret closes the tag the caret sits right after, so the scan
            // goes on. Any other '>' means the caret is outside a tag. For "<p>x" with caret 3,
            // i=2 is skipped and start becomes 0, which gives Tag{0, 3, 1, 1, false}.
            if (text[i] == '>' && i + 1 != caret)
                return std::nullopt;
        }
    }
    if (start == std::string_view::npos)
        return std::nullopt;
    const std::size_t gt = text.substr(start, kLongestTag).find('>');
    // The first '>' after the '<' ends before the caret, so the caret is in text between tags.
    if (gt == std::string_view::npos || start + gt + 1 < caret)
        return std::nullopt;
    Tag tag{start, start + gt + 1, start + 1, 0, false};
    if (tag.nameStart < text.size() && text[tag.nameStart] == '/') {
        tag.closing = true;
        ++tag.nameStart;
    }
    while (tag.nameStart + tag.nameLength < tag.end &&
           isNameChar(text[tag.nameStart + tag.nameLength]))
        ++tag.nameLength;
    const std::string_view name = text.substr(tag.nameStart, tag.nameLength);
    // An empty name rejects "<!--", "<!DOCTYPE", "<?" and "< ". Since gt is at least 1, end - 2
    // never falls before start.
    if (name.empty() || isEmptyElement(name) || (!tag.closing && text[tag.end - 2] == '/'))
        return std::nullopt;
    return tag;
}

std::optional<std::size_t> closingAfter(std::string_view after, std::string_view name)
{
    std::size_t depth = 0;
    for (std::size_t p = after.find('<'); p != std::string_view::npos;) {
        // A comment is skipped whole. If it is never closed, no partner is reported.
        if (after.substr(p, 4) == "<!--") {
            p = after.find("-->", p + 4);
            if (p == std::string_view::npos)
                return std::nullopt;
            p = after.find('<', p + 3);
            continue;
        }
        const std::size_t next = after.find('<', p + 1);
        const bool closing = p + 1 < after.size() && after[p + 1] == '/';
        const std::size_t at = p + 1 + closing;
        // For after = "<p></p></p>" and name "p": the opening at 0 raises depth to 1, the close at
        // 3 lowers it to 0, and the close at 7 returns 9, its name's offset.
        if (nameAt(after, at, name)) {
            if (closing) {
                if (depth == 0)
                    return at;
                --depth;
            } else if (!closesItself(after, at + name.size(), next)) {
                ++depth;
            }
        }
        p = next;
    }
    return std::nullopt;
}

// Walks back from tag to tag. Each stretch of the text is read once: the
// last comment end not yet passed is remembered, and looked for again only
// before the comment it ends.
std::optional<std::size_t> openingBefore(std::string_view before, std::string_view name)
{
    constexpr std::size_t npos = std::string_view::npos;
    const auto lastCommentEndBefore = [before](std::size_t limit) {
        // Searching from limit - 3 finds only a "-->" that lies wholly before limit.
        return limit < 3 ? npos : before.rfind("-->", limit - 3);
    };
    std::size_t depth = 0;
    std::size_t limit = before.size();
    std::size_t commentEnd = lastCommentEndBefore(limit);
    while (limit > 0) {
        const std::size_t p = before.rfind('<', limit - 1);
        if (p == npos)
            return std::nullopt;
        // A comment that ends between here and the last tag looked at: go on
        // before its start.
        if (commentEnd != npos && commentEnd + 3 > p) {
            // The nearest "<!--" at or before the comment's end starts it. If there is none, the
            // search stops.
            const std::size_t commentStart = before.rfind("<!--", commentEnd);
            if (commentStart == npos)
                return std::nullopt;
            limit = commentStart;
            commentEnd = lastCommentEndBefore(limit);
            continue;
        }
        // The tag after this one bounds the search for this tag's '>' in closesItself.
        const std::size_t next = limit;
        limit = p;
        const bool closing = p + 1 < before.size() && before[p + 1] == '/';
        const std::size_t at = p + 1 + closing;
        if (!nameAt(before, at, name))
            continue;
        // Walking backwards reverses the roles: a closing tag opens a nested pair, and an opening
        // tag closes one.
        if (closing) {
            ++depth;
        } else if (!closesItself(before, at + name.size(), next)) {
            if (depth == 0)
                return at;
            --depth;
        }
    }
    return std::nullopt;
}

} // namespace TagMatch

TagMatchHighlight::TagMatchHighlight(TextBox &box) : QObject(&box), box_(box)
{
    // A translucent box drawn under the text, so the name stays readable.
    box.SendScintilla(TextBox::SCI_INDICSETSTYLE, kIndicator, TextBox::INDIC_STRAIGHTBOX);
    box.SendScintilla(TextBox::SCI_INDICSETFORE, kIndicator, QColor(0x30, 0x80, 0xE0));
    box.SendScintilla(TextBox::SCI_INDICSETALPHA, kIndicator, 70L);
    box.SendScintilla(TextBox::SCI_INDICSETOUTLINEALPHA, kIndicator, 200L);
    box.SendScintilla(TextBox::SCI_INDICSETUNDER, kIndicator, 1L);
    connect(&box, &QsciScintillaBase::SCN_UPDATEUI, this, [this](int updated) {
        // Only content or selection changes can move the caret or the tags, so scroll-only updates
        // are ignored.
        if (updated & (TextBox::SC_UPDATE_CONTENT | TextBox::SC_UPDATE_SELECTION))
            markSoon();
    });
    connect(&box, &TextBox::contentChanged, this, [this] { textChanged_ = true; });
}

void TagMatchHighlight::setEnabled(bool enabled)
{
    enabled_ = enabled;
    // Enabling marks at once; disabling removes any marks left behind.
    if (enabled)
        mark();
    else
        clear();
}

void TagMatchHighlight::markSoon()
{
    // markPending_ gathers every update before the zero-delay timer fires into a single mark().
    if (!enabled_ || markPending_)
        return;
    markPending_ = true;
    QTimer::singleShot(0, this, &TagMatchHighlight::mark);
}

void TagMatchHighlight::clear()
{
    if (!marked_)
        return;
    marked_.reset();
    // The indicator is cleared over the whole document, so marks shifted by edits go too.
    box_.SendScintilla(TextBox::SCI_SETINDICATORCURRENT, kIndicator);
    box_.SendScintilla(TextBox::SCI_INDICATORCLEARRANGE, 0L,
                       box_.SendScintilla(TextBox::SCI_GETLENGTH));
}

void TagMatchHighlight::mark()
{
    // Reset first, so any update arriving during or after this call schedules a fresh mark.
    markPending_ = false;
    if (!enabled_)
        return;
    const long length = box_.SendScintilla(TextBox::SCI_GETLENGTH);
    const long caret = box_.SendScintilla(TextBox::SCI_GETCURRENTPOS);
    // Each stretch is read in one piece; the editor's gap is usually at the
    // caret, so the stretches before and after it move no text.
    const auto stretch = [this](long from, long to) {
        const auto *text = reinterpret_cast<const char *>(
            box_.SendScintilla(TextBox::SCI_GETRANGEPOINTER, from, to - from));
        return std::string_view(text, std::size_t(to - from));
    };
    constexpr long kAround = 4096;
    // With caret 10000, the window is [5904, 14096), and the caret is offset 4096 within it.
    const long aroundStart = std::max(0L, caret - kAround);
    const std::string_view around = stretch(aroundStart, std::min(length, caret + kAround));
    const std::optional<TagMatch::Tag> tag =
        TagMatch::tagAt(around, std::size_t(caret - aroundStart));
    if (!tag) {
        clear();
        return;
    }
    // The name is copied because the later stretch reads may move the editor's text, which would
    // leave `around` pointing at stale bytes.
    const std::string name(around.substr(tag->nameStart, tag->nameLength));
    const long tagStart = aroundStart + long(tag->start);
    const long tagEnd = aroundStart + long(tag->end);
    std::optional<long> partner;
    if (tag->closing) {
        // The closing tag's partner is searched for in up to kReach bytes before the tag's '<'. An
        // opening tag's partner is searched for after its '>'.
        const long from = std::max(0L, tagStart - long(kReach));
        if (const auto at = TagMatch::openingBefore(stretch(from, tagStart), name))
            partner = from + long(*at);
    } else {
        const long to = std::min(length, tagEnd + long(kReach));
        if (const auto at = TagMatch::closingAfter(stretch(tagEnd, to), name))
            partner = tagEnd + long(*at);
    }
    if (!partner) {
        clear();
        return;
    }
    // Both starts are document byte positions, each rebased from its own window. Both names share
    // one length.
    const Marks marks{aroundStart + long(tag->nameStart), *partner, long(name.size())};
    // If the marks and the text are both unchanged, the indicator is left alone.
    if (marks == marked_ && !textChanged_)
        return;
    // The old marks are removed before the new ones are drawn, so at most two names carry the
    // indicator.
    clear();
    textChanged_ = false;
    marked_ = marks;
    box_.SendScintilla(TextBox::SCI_SETINDICATORCURRENT, kIndicator);
    for (const long at : {marks.first, marks.second})
        box_.SendScintilla(TextBox::SCI_INDICATORFILLRANGE, at, marks.length);
}
