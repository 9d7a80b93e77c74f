/*
 * Keeps a start tag's name and its end tag's name in step while the user types or deletes inside
 * the start tag's name. startTagNameAt finds such a name in a window of bytes around the caret.
 * pairAtCaret reads that window from the editor, then looks for the end tag after the start tag
 * with TagMatch::closingAfter. typed and deleted keep reusing the stored pair while stillLinked
 * confirms the text still fits it, and search again otherwise. edit changes both names in one undo
 * action and moves the stored pair to fit.
 */
#include "assist/LinkedRename.h"

#include "assist/HtmlTable.h"
#include "assist/MarkupScan.h"
#include "editor/TagMatch.h"
#include "editor/TextBox.h"

#include <QString>

#include <string>

namespace
{

constexpr std::size_t npos = std::string_view::npos;
// The longest start tag looked at around the caret, attributes and all.
constexpr long kLongestTag = 4096;

// The bytes that may follow a tag name: blanks, '/' or '>'.
bool endsName(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '/' || c == '>';
}

// ASCII only; other bytes, including those of multi-byte characters, compare exactly.
char lower(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

} // namespace

namespace LinkedRename
{

// The caret may sit at either end of the name. For "<div class=x>" with the caret at 3, the name
// runs from 1 to 4 and is followed by a blank. '>' is at 12, and " class=x" holds no '<'. The byte
// before '>' is not '/', and div is not void, so the result is Name{1, 3, 13}. "</div>" fails
// because the byte before its name is '/', not '<'.
std::optional<Name> startTagNameAt(std::string_view text, std::size_t caret)
{
    if (caret > text.size())
        return std::nullopt;
    std::size_t start = caret;
    while (start > 0 && MarkupScan::isNameChar(text[start - 1]))
        --start;
    std::size_t end = caret;
    while (end < text.size() && MarkupScan::isNameChar(text[end]))
        ++end;
    // A name that reaches the window's end is rejected, since whether it ends there cannot be
    // told.
    if (start == 0 || text[start - 1] != '<' || end == start || end == text.size() ||
        !endsName(text[end]))
        return std::nullopt;
    const std::size_t gt = text.find('>', end);
    // A '/' just before '>' marks a self-closing tag, which has no end tag to rename.
    if (gt == npos || text.substr(end, gt - end).find('<') != npos || text[gt - 1] == '/')
        return std::nullopt;
    if (HtmlTable::isVoid(QString::fromLatin1(text.substr(start, end - start))))
        return std::nullopt;
    return Name{start, end - start, gt + 1};
}

} // namespace LinkedRename

LinkedRenamer::LinkedRenamer(TextBox &box) : box_(box) {}

namespace
{

std::string_view stretch(const TextBox &box, long from, long to)
{
    // The view points into the editor's own text; nothing is copied.
    const auto *text = reinterpret_cast<const char *>(
        box.SendScintilla(TextBox::SCI_GETRANGEPOINTER, from, to - from));
    return {text, std::size_t(to - from)};
}

} // namespace

std::optional<LinkedRenamer::Pair> LinkedRenamer::pairAtCaret(long caret)
{
    const long length = box_.SendScintilla(TextBox::SCI_GETLENGTH);
    // The window is clamped to the document: with the caret at 100, `from` is 0 and the caret's
    // place in the window is 100. Window offsets are turned back into document positions by adding
    // `from`.
    const long from = std::max(0L, caret - kLongestTag);
    const std::string_view around = stretch(box_, from, std::min(length, caret + kLongestTag));
    const auto name = LinkedRename::startTagNameAt(around, std::size_t(caret - from));
    if (!name)
        return std::nullopt;
    const long tagEnd = from + long(name->tagEnd);
    // The end tag is looked for only within kReach bytes after the start tag's '>'.
    const auto partner = TagMatch::closingAfter(
        stretch(box_, tagEnd, std::min(length, tagEnd + long(TagMatchHighlight::kReach))),
        around.substr(name->start, name->length));
    if (!partner)
        return std::nullopt;
    return Pair{from + long(name->start), tagEnd + long(*partner), long(name->length)};
}

// The pair as it was left: the caret in the start tag's name, both names
// whole and alike but for letter case.
bool LinkedRenamer::stillLinked(const Pair &pair, long caret) const
{
    const long length = box_.SendScintilla(TextBox::SCI_GETLENGTH);
    // The caret must be in the name or at one of its ends. A byte must exist before the name, for
    // its '<'. The end tag's name must lie after the start tag's name, with at least one byte
    // after it.
    if (caret < pair.name || caret > pair.name + pair.length || pair.name < 1 ||
        pair.partner < pair.name + pair.length || pair.partner + pair.length >= length)
        return false;
    // One byte is read on each side of the name, and two before the partner, for "</".
    const std::string_view name = stretch(box_, pair.name - 1, pair.name + pair.length + 1);
    const std::string_view partner =
        stretch(box_, pair.partner - 2, pair.partner + pair.length + 1);
    if (name.front() != '<' || !endsName(name.back()) || partner.substr(0, 2) != "</" ||
        !endsName(partner.back()))
        return false;
    // A length of zero passes this loop, so a name emptied for a moment stays linked.
    for (long i = 0; i < pair.length; ++i) {
        const char c = name[std::size_t(i + 1)];
        if (!MarkupScan::isNameChar(c) || lower(c) != lower(partner[std::size_t(i + 2)]))
            return false;
    }
    return true;
}

bool LinkedRenamer::typed(char c)
{
    const long caret = box_.SendScintilla(TextBox::SCI_GETCURRENTPOS);
    // A byte that cannot be part of a name forgets the pair.
    if (!MarkupScan::isNameChar(c)) {
        end();
        return false;
    }
    if (!pair_ || !stillLinked(*pair_, caret))
        pair_ = pairAtCaret(caret);
    if (!pair_)
        return false;
    const long offset = caret - pair_->name;
    // In overtype mode a byte of the name is replaced, except at the name's end, where the byte is
    // inserted.
    const bool over = box_.SendScintilla(TextBox::SCI_GETOVERTYPE) && offset < pair_->length;
    edit(*pair_, offset, over ? 1 : 0, std::string_view(&c, 1));
    return true;
}

bool LinkedRenamer::deleted(bool forward)
{
    const long caret = box_.SendScintilla(TextBox::SCI_GETCURRENTPOS);
    if (!pair_ || !stillLinked(*pair_, caret))
        pair_ = pairAtCaret(caret);
    if (!pair_)
        return false;
    // Backspace takes the byte before the caret, so with the caret at the name's start the offset
    // is -1 and the pair is forgotten.
    const long offset = caret - pair_->name - (forward ? 0 : 1);
    if (offset < 0 || offset >= pair_->length) {
        end();
        return false;
    }
    edit(*pair_, offset, 1, {});
    return true;
}

void LinkedRenamer::edit(Pair pair, long offset, long removed, std::string_view inserted)
{
    const auto replace = [this, offset, removed, inserted](long name) {
        box_.SendScintilla(TextBox::SCI_SETTARGETRANGE, name + offset, name + offset + removed);
        box_.SendScintilla(TextBox::SCI_REPLACETARGET, long(inserted.size()),
                           inserted.empty() ? "" : inserted.data());
    };
    // The end tag first: the start tag's place stays as it is.
    box_.SendScintilla(TextBox::SCI_BEGINUNDOACTION);
    // The partner lies after the name, so changing it first leaves the name's position as it is.
    // Changing the name then shifts the partner by `grown`.
    replace(pair.partner);
    replace(pair.name);
    box_.SendScintilla(TextBox::SCI_ENDUNDOACTION);
    // With the name at 10, the partner at 30 and length 3, inserting one byte at offset 1 gives
    // Pair{10, 31, 4}, and the caret goes to 12.
    const long grown = long(inserted.size()) - removed;
    pair_ = Pair{pair.name, pair.partner + grown, pair.length + grown};
    box_.SendScintilla(TextBox::SCI_GOTOPOS, pair.name + offset + long(inserted.size()));
}
