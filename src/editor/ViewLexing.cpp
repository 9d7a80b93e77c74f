/*
 * Before each paint of the viewport, this moves the editor's styling start down to a short
 * look-back above the lines shown and records the byte range it skipped. The skipped ranges live
 * in passedOver_ in document order and never overlap. Edits, and the editor's own styled end, trim
 * that list through forgetFrom, so it holds only stretches the editor counts as lexed but never
 * lexed. A later paint whose look-back reaches such a stretch restarts styling there instead.
 */
#include "editor/ViewLexing.h"

#include "editor/TextBox.h"

#include <QEvent>

#include <algorithm>

ViewLexing::ViewLexing(TextBox &box) : QObject(&box), box_(box)
{
    // Paints of the viewport pass through eventFilter, which lexes before the paint goes on.
    box.viewport()->installEventFilter(this);
    connect(&box, &QsciScintillaBase::SCN_MODIFIED, this,
            [this](int position, int type, const char *, int, int, int, int, int, int, int) {
                // Before text changes at a position, every stretch from there on is void, because
                // the editor restyles from the edit.
                if (type & (TextBox::SC_MOD_BEFOREINSERT | TextBox::SC_MOD_BEFOREDELETE))
                    forgetFrom(position);
            });
}

void ViewLexing::setActive(bool active)
{
    active_ = active;
    // Stretches recorded under the previous state are dropped on every switch.
    passedOver_.clear();
}

bool ViewLexing::eventFilter(QObject *watched, QEvent *event)
{
    if (active_ && event->type() == QEvent::Paint && watched == box_.viewport())
        lexShownLines();
    // Returning false lets the paint reach the viewport as usual.
    return false;
}

long ViewLexing::lineStartAt(long position) const
{
    return box_.SendScintilla(TextBox::SCI_POSITIONFROMLINE,
                              box_.SendScintilla(TextBox::SCI_LINEFROMPOSITION, position));
}

// The editor lexes everything from an edit on again, and from wherever
// lexing is set to start: what was passed over beyond is no longer.
void ViewLexing::forgetFrom(long position)
{
    // Stretches stay ordered, so only the last kept one can reach past position. With
    // {(100,500),(900,2000)}, position 1200 trims the second to (900,1200), while position 300
    // drops the second and trims the first to (100,300).
    std::erase_if(passedOver_, [position](const Stretch &s) { return s.first >= position; });
    if (!passedOver_.empty())
        passedOver_.back().second = std::min(passedOver_.back().second, position);
}

long ViewLexing::lookBackFrom(long firstLine, long shownStart) const
{
    const long linesBack =
        box_.SendScintilla(TextBox::SCI_POSITIONFROMLINE, std::max(0L, firstLine - kLookBackLines));
    return std::max(linesBack, lineStartAt(std::max(0L, shownStart - kLookBack)));
}

void ViewLexing::lexShownLines()
{
    const long length = box_.SendScintilla(TextBox::SCI_GETLENGTH);
    const long firstLine = box_.SendScintilla(TextBox::SCI_DOCLINEFROMVISIBLE,
                                              box_.SendScintilla(TextBox::SCI_GETFIRSTVISIBLELINE));
    const long shownStart = box_.SendScintilla(TextBox::SCI_POSITIONFROMLINE, firstLine);
    // The +1 covers a partly shown bottom line, and the end is taken at the start of the line
    // after it, clamped to the length when it falls outside.
    const long lastLine = firstLine + box_.SendScintilla(TextBox::SCI_LINESONSCREEN) + 1;
    long shownEnd = box_.SendScintilla(TextBox::SCI_POSITIONFROMLINE, lastLine + 1);
    if (shownEnd < 0 || shownEnd > length)
        shownEnd = length;
    const long lexed = box_.SendScintilla(TextBox::SCI_GETENDSTYLED);
    // The editor lexes from `lexed` on anyway, so stretches from there are dropped.
    forgetFrom(lexed);
    const long from = lookBackFrom(firstLine, shownStart);
    // Lines shown, or just above them, that were passed over: lexing starts
    // again at the first of them, or at `from` if that is further down.
    const auto passed = std::find_if(passedOver_.begin(), passedOver_.end(),
                                     [from](const Stretch &s) { return s.second > from; });
    // One restart per paint: a later paint handles any further stretch.
    if (passed != passedOver_.end() && passed->first < shownEnd) {
        const long restart = std::max(passed->first, from);
        forgetFrom(restart);
        box_.SendScintilla(TextBox::SCI_STARTSTYLING, restart, 0L);
        return;
    }
    // When lexed is already at or past `from`, the editor's own lexing reaches the look-back and
    // nothing changes; otherwise the gap is recorded and skipped.
    if (lexed < from) {
        passedOver_.emplace_back(lexed, from);
        box_.SendScintilla(TextBox::SCI_STARTSTYLING, from, 0L);
    }
}
