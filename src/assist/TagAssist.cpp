#include "assist/TagAssist.h"

#include "assist/ClosingTags.h"
#include "assist/CompletionLists.h"
#include "editor/TextBox.h"

#include <QInputMethodEvent>

namespace
{

// How far before and after the caret the markup is read.
constexpr long kReach = 64 * 1024;

bool isLetter(int c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

std::string_view range(const TextBox &box, long from, long to)
{
    const auto *data = reinterpret_cast<const char *>(
        box.SendScintilla(QsciScintillaBase::SCI_GETRANGEPOINTER, from, to - from));
    return {data, std::size_t(to - from)};
}

// The text before the caret to read, from a line start about kReach bytes
// back (or the start of the document).
std::string_view textBefore(const TextBox &box, long caret)
{
    long from = 0;
    if (caret > kReach) {
        const long line =
            box.SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, caret - kReach);
        from = box.SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, line);
        if (caret - from > 2 * kReach)
            from = caret - kReach; // a very long line
    }
    return range(box, from, caret);
}

std::string_view textAfter(const TextBox &box, long caret)
{
    const long length = box.SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
    return range(box, caret, std::min(length, caret + kReach));
}

} // namespace

TagAssist::TagAssist(TextBox &box, std::function<QStringList()> recentColours)
    : QObject(&box), box_(box), recentColours_(std::move(recentColours))
{
    connect(&box, &QsciScintillaBase::SCN_CHARADDED, this, &TagAssist::charAdded);
    box.installEventFilter(this);
}

void TagAssist::setCompletionEnabled(bool enabled)
{
    completion_ = enabled;
    if (!enabled && listActive())
        box_.SendScintilla(QsciScintillaBase::SCI_AUTOCCANCEL);
}

void TagAssist::setClosingEnabled(bool enabled)
{
    closing_ = enabled;
}

bool TagAssist::eventFilter(QObject *, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        fromInputMethod_ = false;
    } else if (event->type() == QEvent::InputMethod) {
        const auto *input = static_cast<QInputMethodEvent *>(event);
        if (!input->preeditString().isEmpty() || !input->commitString().isEmpty()) {
            fromInputMethod_ = true;
            // The list would take the composed text for its own.
            if (listActive())
                box_.SendScintilla(QsciScintillaBase::SCI_AUTOCCANCEL);
        }
    }
    return false;
}

bool TagAssist::listActive() const
{
    return box_.SendScintilla(QsciScintillaBase::SCI_AUTOCACTIVE) != 0;
}

void TagAssist::charAdded(int ch)
{
    if (ch <= 0 || ch >= 0x80 || fromInputMethod_ || box_.isComposing())
        return;
    if (box_.isLargeFileMode())
        return;
    const long caret = box_.SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS);
    if (box_.SendScintilla(QsciScintillaBase::SCI_GETANCHOR) != caret)
        return;
    const char typed = char(ch);
    if (closing_ && closeTag(typed, caret))
        return;
    if (completion_)
        offerList(typed, caret);
}

// The end tag goes in after the caret, which stays before it; the end of
// "</" goes in before the caret. The insertion joins the typed character's
// undo step, as typing joins up.
bool TagAssist::closeTag(char typed, long caret)
{
    std::optional<std::string> insert;
    bool caretAfter = false;
    if (typed == '>') {
        insert = ClosingTags::endTagForStartTag(textBefore(box_, caret), textAfter(box_, caret));
    } else if (typed == '/') {
        insert = ClosingTags::restOfEndTag(textBefore(box_, caret), textAfter(box_, caret));
        caretAfter = true;
    }
    if (!insert)
        return false;
    if (listActive())
        box_.SendScintilla(QsciScintillaBase::SCI_AUTOCCANCEL);
    box_.SendScintilla(QsciScintillaBase::SCI_INSERTTEXT, caret, insert->c_str());
    if (caretAfter)
        box_.SendScintilla(QsciScintillaBase::SCI_GOTOPOS, caret + long(insert->size()));
    return true;
}

void TagAssist::offerList(char typed, long caret)
{
    const bool active = listActive();
    // Letters typed into a list choose from it.
    if (active && isLetter(typed))
        return;
    const std::optional<CompletionLists::List> list =
        CompletionLists::listAfter(textBefore(box_, caret), typed, recentColours_());
    if (!list)
        return;
    if (active)
        box_.SendScintilla(QsciScintillaBase::SCI_AUTOCCANCEL);
    constexpr char kSeparator = '\n';
    box_.SendScintilla(QsciScintillaBase::SCI_AUTOCSETSEPARATOR, long(kSeparator));
    box_.SendScintilla(QsciScintillaBase::SCI_AUTOCSETIGNORECASE, 1L);
    box_.SendScintilla(QsciScintillaBase::SCI_AUTOCSETAUTOHIDE, 1L);
    box_.SendScintilla(QsciScintillaBase::SCI_AUTOCSETCHOOSESINGLE, 0L);
    box_.SendScintilla(QsciScintillaBase::SCI_AUTOCSETDROPRESTOFWORD, 0L);
    box_.SendScintilla(QsciScintillaBase::SCI_AUTOCSETMAXHEIGHT, 10L);
    box_.SendScintilla(QsciScintillaBase::SCI_AUTOCSETORDER,
                       list->keepOrder ? long(QsciScintillaBase::SC_ORDER_CUSTOM)
                                       : long(QsciScintillaBase::SC_ORDER_PERFORMSORT));
    const QByteArray items = list->items.join(QChar::fromLatin1(kSeparator)).toUtf8();
    box_.SendScintilla(QsciScintillaBase::SCI_AUTOCSHOW, long(list->typedLength),
                       items.constData());
}
