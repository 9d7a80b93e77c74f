/*
 * Tracks text the writing help inserted, using two hidden Scintilla indicators. The ahead
 * indicator marks text after the caret that can be typed over, with a number per insertion. The
 * behind indicator marks text just added before the caret that may be typed again. typeOver runs
 * for each typed character and decides whether the key is swallowed; typedElse, forgetBehind and
 * forget turn marked text back into ordinary text. marked_ and behindMarked_ let those calls skip
 * work when nothing is marked.
 */
#include "assist/AddedText.h"

#include "editor/TextBox.h"

#include <utility>

namespace
{

char lower(char c)
{
    // Lowers ASCII letters only; every other byte, including UTF-8 bytes above 0x7F, is returned
    // as it is.
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

bool isLetter(char c)
{
    return lower(c) >= 'a' && lower(c) <= 'z';
}

// The added character, or the same letter in the other case.
bool goesOver(char added, char typed)
{
    // For example, an added 'p' is gone over by either 'p' or 'P', but an added '>' only by '>'.
    return added == typed || (isLetter(added) && lower(added) == lower(typed));
}

// Added texts are numbered in turn, up to this.
constexpr int kNumbers = 0xFFFF;

} // namespace

AddedText::AddedText(TextBox &box) : box_(box)
{
    // Both indicators stay hidden. They only keep positions, which Scintilla moves as text is
    // inserted or deleted before them.
    for (const int indicator : {kAheadIndicator, kBehindIndicator})
        box.SendScintilla(TextBox::SCI_INDICSETSTYLE, indicator, TextBox::INDIC_HIDDEN);
}

void AddedText::addAhead(long from, long to)
{
    // Numbers run from 1 to kNumbers and then wrap back to 1, never reaching 0, because indicator
    // value 0 means unmarked. For example, after 65535 the next number is 1.
    lastNumber_ = lastNumber_ % kNumbers + 1;
    box_.SendScintilla(TextBox::SCI_SETINDICATORCURRENT, kAheadIndicator);
    box_.SendScintilla(TextBox::SCI_SETINDICATORVALUE, lastNumber_);
    box_.SendScintilla(TextBox::SCI_INDICATORFILLRANGE, from, to - from);
    // Others fill their indicators with the value left here.
    box_.SendScintilla(TextBox::SCI_SETINDICATORVALUE, 1L);
    marked_ = true;
}

void AddedText::addBehind(long from, long to)
{
    // Only the latest insertion before the caret is kept; an earlier one stops being retypable.
    forgetBehind();
    box_.SendScintilla(TextBox::SCI_SETINDICATORCURRENT, kBehindIndicator);
    box_.SendScintilla(TextBox::SCI_INDICATORFILLRANGE, from, to - from);
    marked_ = behindMarked_ = true;
}

bool AddedText::typeOver(char typed)
{
    if (!marked_)
        return false;
    const long caret = box_.SendScintilla(TextBox::SCI_GETCURRENTPOS);
    // The behind range ends at the caret and shrinks from its start. For example, with "p>" added
    // at 10..12 and the caret at 12, typing 'p' matches 10 and clears it; typing '>' then matches
    // 11. The caret stays at 12 throughout.
    if (behindMarked_ && caret > 0 &&
        box_.SendScintilla(TextBox::SCI_INDICATORVALUEAT, kBehindIndicator, caret - 1) != 0) {
        const long next =
            box_.SendScintilla(TextBox::SCI_INDICATORSTART, kBehindIndicator, caret - 1);
        if (goesOver(charAt(next), typed)) {
            retype(next, typed);
            clear(kBehindIndicator, next, next + 1);
            box_.SendScintilla(TextBox::SCI_GOTOPOS, caret);
            return true;
        }
    }
    // Any key that is not a retype ends the retypable text before the caret.
    forgetBehind();
    // lessThan_ is consumed here, so it counts only for the key that directly follows the '<'.
    const long lessThan = std::exchange(lessThan_, -1);
    const int number =
        int(box_.SendScintilla(TextBox::SCI_INDICATORVALUEAT, kAheadIndicator, caret));
    const bool endTagAhead = number != 0 && charAt(caret) == '<' && charAt(caret + 1) == '/';
    // A '<' may begin an element inside this one as well as its end tag:
    // it goes in, and becomes the end tag's once a '/' follows it.
    if (endTagAhead && typed == '<') {
        typedElse();
        lessThan_ = caret;
        return false;
    }
    // The '<' typed at caret-1 and this '/' begin the end tag by hand. The added '<' at the caret
    // is deleted, and the added '/' now at the caret is typed over just below.
    if (endTagAhead && typed == '/' && lessThan == caret - 1 && charAt(lessThan) == '<') {
        box_.SendScintilla(TextBox::SCI_BEGINUNDOACTION);
        box_.SendScintilla(TextBox::SCI_DELETERANGE, caret, 1L);
        box_.SendScintilla(TextBox::SCI_ENDUNDOACTION);
    }
    // For example, with an added closing quote after the caret, typing '"' moves past it instead
    // of inserting a second one.
    if (number != 0 && goesOver(charAt(caret), typed)) {
        retype(caret, typed);
        clear(kAheadIndicator, caret, caret + 1);
        box_.SendScintilla(TextBox::SCI_GOTOPOS, caret + 1);
        // The number is recorded so that typedElse ends the rest of this one insertion only.
        typingOver_ = number;
        return true;
    }
    typedElse();
    return false;
}

void AddedText::typedElse()
{
    forgetBehind();
    if (typingOver_ == 0)
        return;
    const long caret = box_.SendScintilla(TextBox::SCI_GETCURRENTPOS);
    // Only the rest of the insertion being typed over is cleared, from the caret to the end of
    // that indicator run. A different insertion that follows carries another number and keeps its
    // mark.
    if (box_.SendScintilla(TextBox::SCI_INDICATORVALUEAT, kAheadIndicator, caret) == typingOver_)
        clear(kAheadIndicator, caret,
              box_.SendScintilla(TextBox::SCI_INDICATOREND, kAheadIndicator, caret));
    typingOver_ = 0;
}

void AddedText::forgetBehind()
{
    if (!behindMarked_)
        return;
    behindMarked_ = false;
    clear(kBehindIndicator, 0, box_.SendScintilla(TextBox::SCI_GETLENGTH));
}

void AddedText::forget()
{
    if (!marked_)
        return;
    forgetBehind();
    clear(kAheadIndicator, 0, box_.SendScintilla(TextBox::SCI_GETLENGTH));
    marked_ = false;
    typingOver_ = 0;
}

char AddedText::charAt(long position) const
{
    return char(box_.SendScintilla(TextBox::SCI_GETCHARAT, position));
}

void AddedText::clear(int indicator, long from, long to)
{
    box_.SendScintilla(TextBox::SCI_SETINDICATORCURRENT, indicator);
    // The Scintilla call takes a start and a length, hence to - from.
    box_.SendScintilla(TextBox::SCI_INDICATORCLEARRANGE, from, to - from);
}

void AddedText::retype(long position, char typed)
{
    // A byte that already matches needs no edit and adds no undo step.
    if (charAt(position) == typed)
        return;
    box_.SendScintilla(TextBox::SCI_BEGINUNDOACTION);
    box_.SendScintilla(TextBox::SCI_SETTARGETRANGE, position, position + 1);
    // goesOver lets only equal bytes or ASCII letters through, so this is one ASCII byte replacing
    // another, and the text's length is unchanged.
    box_.SendScintilla(TextBox::SCI_REPLACETARGET, 1L, &typed);
    box_.SendScintilla(TextBox::SCI_ENDUNDOACTION);
}
