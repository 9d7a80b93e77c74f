#include "assist/TagAssist.h"

#include "assist/ClosingTags.h"
#include "editor/TextBox.h"

#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QTimer>

namespace
{

// How far before and after the caret the markup is read.
constexpr long kReach = 64 * 1024;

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

// A key that types its character, without a command key held.
std::optional<char> typedCharacter(const QKeyEvent &key)
{
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return std::nullopt;
    const QString text = key.text();
    if (text.size() != 1 || text[0].unicode() < 0x20 || text[0].unicode() >= 0x7F)
        return std::nullopt;
    return char(text[0].unicode());
}

constexpr char kSeparator = '\n';

} // namespace

TagAssist::TagAssist(TextBox &box, std::function<QStringList()> recentColours)
    : QObject(&box), box_(box), recentColours_(std::move(recentColours)), added_(box), renamer_(box)
{
    connect(&box, &QsciScintillaBase::SCN_CHARADDED, this, &TagAssist::charAdded);
    connect(&box, &QsciScintillaBase::SCN_AUTOCCHARDELETED, this, [this] {
        if (list_ && listActive())
            narrowList();
    });
    // A double click in the list; keys that choose are taken before the
    // editor sees them.
    connect(&box, qOverload<const char *, int, int, int>(&QsciScintillaBase::SCN_AUTOCSELECTION),
            this, [this](const char *chosen, int, int, int) { listSelected(chosen); });
    box.installEventFilter(this);
    box.viewport()->installEventFilter(this);
}

void TagAssist::setCompletionEnabled(bool enabled)
{
    completion_ = enabled;
    if (!enabled)
        closeList();
    added_.forget();
}

void TagAssist::setClosingEnabled(bool enabled)
{
    closing_ = enabled;
    added_.forget();
}

void TagAssist::setLinkedRenameEnabled(bool enabled)
{
    linkedRename_ = enabled;
    renamer_.end();
}

bool TagAssist::eventFilter(QObject *, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        // A click takes the caret away from what was added, even when it
        // puts it back where it was.
        added_.forget();
        renamer_.end();
        return false;
    }
    if (event->type() == QEvent::KeyPress) {
        // A key that comes while an input method composes commits the
        // composition first; neither is the help's.
        fromInputMethod_ = box_.isComposing();
        return !fromInputMethod_ && keyPressed(*static_cast<QKeyEvent *>(event));
    }
    if (event->type() == QEvent::InputMethod) {
        const auto *input = static_cast<QInputMethodEvent *>(event);
        if (!input->preeditString().isEmpty() || !input->commitString().isEmpty()) {
            fromInputMethod_ = true;
            renamer_.end();
            // The list would take the composed text for its own.
            closeList();
        }
    }
    return false;
}

long TagAssist::caret() const
{
    return box_.SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS);
}

void TagAssist::caretSettled()
{
    settledCaret_ = caret();
}

// Typing over what the help added and renaming a start tag act before the
// key reaches the editor, so that one key makes one undo step.
bool TagAssist::keyPressed(const QKeyEvent &key)
{
    if (box_.isLargeFileMode() || box_.isReadOnly())
        return false;
    const long at = caret();
    if (std::exchange(deletedAtCaret_, false))
        settledCaret_ = at;
    const bool noSelection = box_.SendScintilla(QsciScintillaBase::SCI_GETANCHOR) == at;
    if (at != settledCaret_ || !noSelection) {
        added_.forget();
        renamer_.end();
    }
    if (!noSelection)
        return false;
    if (const std::optional<char> typed = typedCharacter(key)) {
        if (linkedRename_ && renamer_.typed(*typed)) {
            closeList();
            caretSettled();
            return true;
        }
        if (added_.typeOver(*typed)) {
            // Typing again what was just added before the caret keeps the
            // list that was offered after it.
            if (caret() != at)
                closeList();
            caretSettled();
            return true;
        }
        return false;
    }
    const bool plain = key.modifiers() == Qt::NoModifier || key.modifiers() == Qt::KeypadModifier;
    if (plain && (key.key() == Qt::Key_Backspace || key.key() == Qt::Key_Delete)) {
        if (linkedRename_ && renamer_.deleted(key.key() == Qt::Key_Delete)) {
            closeList();
            caretSettled();
            return true;
        }
        added_.forgetBehind();
        deletedAtCaret_ = true;
        return false;
    }
    if (plain && list_ && listActive() &&
        (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter || key.key() == Qt::Key_Tab)) {
        const long index = box_.SendScintilla(QsciScintillaBase::SCI_AUTOCGETCURRENT);
        if (index < 0 || index >= list_->shown.size())
            return false;
        choose(list_->shown[index], true);
        return true;
    }
    return false;
}

void TagAssist::charAdded(int ch)
{
    if (ch <= 0 || box_.isLargeFileMode())
        return;
    if (fromInputMethod_ || box_.isComposing() || ch >= 0x80) {
        // Committed text is the user's own, as it stands.
        added_.typedElse();
        if (!box_.isComposing())
            caretSettled();
        return;
    }
    const long at = caret();
    if (box_.SendScintilla(QsciScintillaBase::SCI_GETANCHOR) != at)
        return;
    const char typed = char(ch);
    added_.typedElse();
    if (list_ && listActive()) {
        if (continuesWord(typed)) {
            narrowList();
            caretSettled();
            return;
        }
        closeList();
    }
    if (!(closing_ && closeTag(typed, at)) && completion_)
        offerList(typed, at);
    caretSettled();
}

// The end tag goes in after the caret, which stays before it; the end of
// "</" goes in before the caret. The insertion joins the typed character's
// undo step, as typing joins up.
bool TagAssist::closeTag(char typed, long at)
{
    std::optional<std::string> insert;
    if (typed == '>')
        insert = ClosingTags::endTagForStartTag(textBefore(box_, at), textAfter(box_, at));
    else if (typed == '/')
        insert = ClosingTags::restOfEndTag(textBefore(box_, at), textAfter(box_, at));
    if (!insert)
        return false;
    closeList();
    box_.SendScintilla(QsciScintillaBase::SCI_INSERTTEXT, at, insert->c_str());
    const long end = at + long(insert->size());
    if (typed == '>') {
        added_.addAhead(at, end);
    } else {
        box_.SendScintilla(QsciScintillaBase::SCI_GOTOPOS, end);
        added_.addBehind(at, end);
    }
    return true;
}

void TagAssist::offerList(char typed, long at)
{
    const std::optional<CompletionLists::List> list =
        CompletionLists::listAfter(textBefore(box_, at), typed, recentColours_());
    if (list)
        showList(*list, at - list->typedLength);
}

void TagAssist::showList(const CompletionLists::List &list, long start)
{
    list_ = ShownList{list, {}, start};
    narrowList();
}

void TagAssist::narrowList()
{
    const long at = caret();
    if (at < list_->start) {
        closeList();
        return;
    }
    const std::string_view typed = range(box_, list_->start, at);
    list_->shown = CompletionLists::narrowed(
        list_->list.items, QString::fromUtf8(typed.data(), qsizetype(typed.size())));
    if (list_->shown.isEmpty() || !caretOnAScreen()) {
        closeList();
        return;
    }
    box_.SendScintilla(QsciScintillaBase::SCI_AUTOCSETSEPARATOR, long(kSeparator));
    box_.SendScintilla(QsciScintillaBase::SCI_AUTOCSETIGNORECASE, 1L);
    box_.SendScintilla(QsciScintillaBase::SCI_AUTOCSETAUTOHIDE, 1L);
    box_.SendScintilla(QsciScintillaBase::SCI_AUTOCSETCANCELATSTART, 0L);
    box_.SendScintilla(QsciScintillaBase::SCI_AUTOCSETCHOOSESINGLE, 0L);
    box_.SendScintilla(QsciScintillaBase::SCI_AUTOCSETDROPRESTOFWORD, 0L);
    box_.SendScintilla(QsciScintillaBase::SCI_AUTOCSETMAXHEIGHT, 10L);
    box_.SendScintilla(QsciScintillaBase::SCI_AUTOCSETORDER,
                       long(QsciScintillaBase::SC_ORDER_CUSTOM));
    const QByteArray items = list_->shown.join(QChar::fromLatin1(kSeparator)).toUtf8();
    box_.SendScintilla(QsciScintillaBase::SCI_AUTOCSHOW, long(typed.size()), items.constData());
}

// The editor places its list by the screen under the caret, and fails
// when none is (a window moved partly off the screens).
bool TagAssist::caretOnAScreen() const
{
    const long at = caret();
    const QPoint point(int(box_.SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0L, at)),
                       int(box_.SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0L, at)));
    return QGuiApplication::screenAt(box_.viewport()->mapToGlobal(point)) != nullptr;
}

bool TagAssist::continuesWord(char typed) const
{
    if (list_->list.kind != CompletionLists::Kind::Value)
        return MarkupScan::isNameChar(typed);
    return typed != ' ' && typed != '\t' && typed != '\r' && typed != '\n' && typed != '"' &&
           typed != '\'' && typed != '<' && typed != '>';
}

void TagAssist::choose(const QString &chosen, bool offerValuesNow)
{
    const ShownList shown = *std::exchange(list_, std::nullopt);
    box_.SendScintilla(QsciScintillaBase::SCI_AUTOCCANCEL);
    const long at = caret();
    const std::string_view typedBytes = range(box_, shown.start, at);
    const CompletionLists::Written written = CompletionLists::written(
        shown.list, chosen, QString::fromUtf8(typedBytes.data(), qsizetype(typedBytes.size())));
    long end = at;
    // The value's closing quote may stand there already.
    if (shown.list.kind == CompletionLists::Kind::Value &&
        box_.SendScintilla(QsciScintillaBase::SCI_GETCHARAT, at) == shown.list.quote)
        ++end;
    box_.SendScintilla(QsciScintillaBase::SCI_BEGINUNDOACTION);
    box_.SendScintilla(QsciScintillaBase::SCI_SETTARGETRANGE, shown.start, end);
    box_.SendScintilla(QsciScintillaBase::SCI_REPLACETARGET, long(written.text.size()),
                       written.text.c_str());
    box_.SendScintilla(QsciScintillaBase::SCI_ENDUNDOACTION);
    const long caretAt = shown.start + long(written.caret);
    box_.SendScintilla(QsciScintillaBase::SCI_GOTOPOS, caretAt);
    if (written.retypable < written.caret)
        added_.addBehind(shown.start + long(written.retypable), caretAt);
    if (written.caret < written.text.size())
        added_.addAhead(caretAt, shown.start + long(written.text.size()));
    caretSettled();
    if (!written.offersValues)
        return;
    const auto values = [this, element = shown.list.element, attribute = chosen, caretAt] {
        if (caret() != caretAt)
            return;
        if (const auto list =
                CompletionLists::valueList(element, attribute.toLower(), '"', recentColours_()))
            showList(*list, caretAt);
    };
    if (offerValuesNow)
        values();
    else
        QTimer::singleShot(0, this, values);
}

// The editor would write the entry itself once its notification returns;
// the list is put away first so that it does not.
void TagAssist::listSelected(const char *chosen)
{
    if (list_)
        choose(QString::fromUtf8(chosen), false);
}

bool TagAssist::listActive() const
{
    return box_.SendScintilla(QsciScintillaBase::SCI_AUTOCACTIVE) != 0;
}

void TagAssist::closeList()
{
    list_.reset();
    if (listActive())
        box_.SendScintilla(QsciScintillaBase::SCI_AUTOCCANCEL);
}
