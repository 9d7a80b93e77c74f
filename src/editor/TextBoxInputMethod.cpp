// The text box and the input method: composition, commits and what the
// input method is told of the text around the caret, in the way Qt's own
// text boxes do it. The unfinished text is put into the document, so that it
// is laid out and painted in place, but kept out of the undo history and out
// of what the input method is told; a commit is one undo step together with
// whatever it replaced.
#include "editor/PreeditFormats.h"
#include "editor/TextBox.h"
#include "editor/Utf8Text.h"
#include "platform/InputMethod.h"

#include <QFocusEvent>
#include <QInputMethodEvent>

#include <algorithm>
#include <string_view>

namespace
{

// Input methods are told this many characters either side of the caret.
constexpr int kSurroundingText = 1024;

// Where the input method's cursor stands in its unfinished text: at its end
// unless the event says otherwise, as in Qt's boxes.
qsizetype preeditCursor(const QInputMethodEvent &event)
{
    const qsizetype size = event.preeditString().size();
    qsizetype cursor = size;
    for (const QInputMethodEvent::Attribute &attribute : event.attributes())
        if (attribute.type == QInputMethodEvent::Cursor)
            cursor = std::clamp<qsizetype>(attribute.start, 0, size);
    return cursor;
}

// The editor takes no null pointer, not even for no text.
constexpr std::string_view kNothing("");

qsizetype utf8Size(QStringView text)
{
    return text.toUtf8().size();
}

} // namespace

void TextBox::inputMethodEvent(QInputMethodEvent *event)
{
    if (isReadOnly()) {
        event->ignore();
        return;
    }
    const bool edits = !event->commitString().isEmpty() || event->replacementLength() > 0;
    if (!edits && event->preeditString() == preedit_ && event->attributes().isEmpty()) {
        event->ignore();
        return;
    }
    if (edits)
        commitInput(*event);
    showPreedit(*event);
    event->accept();
}

// The selection (or the text a composition typed over) goes first; the
// replacement range then counts characters from where the caret stands, in
// the text without the selection and without the composition.
void TextBox::commitInput(const QInputMethodEvent &event)
{
    long start = SendScintilla(SCI_GETSELECTIONSTART);
    long end = SendScintilla(SCI_GETSELECTIONEND);
    if (isComposing())
        withdrawComposition(start, end);
    const QByteArray commit = event.commitString().toUtf8();
    SendScintilla(SCI_BEGINUNDOACTION);
    if (end > start)
        replaceTarget(start, end, kNothing);
    const long from = bytesMovedBy(start, event.replacementStart());
    const long to = std::max(from, bytesMovedBy(from, std::max(event.replacementLength(), 0)));
    if (to > from || !commit.isEmpty())
        replaceTarget(from, to, std::string_view(commit.constData(), size_t(commit.size())));
    SendScintilla(SCI_ENDUNDOACTION);
    SendScintilla(SCI_GOTOPOS, from + long(commit.size()));
    // Committed text counts as typed for whoever follows the typing.
    for (const char32_t character : event.commitString().toUcs4())
        Q_EMIT SCN_CHARADDED(int(character));
}

void TextBox::showPreedit(const QInputMethodEvent &event)
{
    const QString text = event.preeditString();
    if (text.isEmpty()) {
        if (!isComposing())
            return;
        // Cancelled: what it typed over stays removed, as an undo step.
        long start = 0;
        long end = 0;
        withdrawComposition(start, end);
        if (end > start) {
            SendScintilla(SCI_BEGINUNDOACTION);
            replaceTarget(start, end, kNothing);
            SendScintilla(SCI_ENDUNDOACTION);
        }
        SendScintilla(SCI_GOTOPOS, start);
        return;
    }
    const QByteArray utf8 = text.toUtf8();
    if (!isComposing()) {
        // A composition types over the selection.
        preeditStart_ = SendScintilla(SCI_GETSELECTIONSTART);
        const long end = SendScintilla(SCI_GETSELECTIONEND);
        replaced_ = bytes(preeditStart_, end);
        replaceUnrecorded(preeditStart_, end, utf8);
    } else if (text != preedit_) {
        // Only what changed goes in, so that a key costs what a keystroke
        // costs however long the composition is.
        const qsizetype shorter = std::min(text.size(), preedit_.size());
        qsizetype same = 0;
        while (same < shorter && text[same] == preedit_[same])
            ++same;
        if (same > 0 && text[same - 1].isHighSurrogate())
            --same;
        qsizetype sameEnd = 0;
        while (sameEnd < shorter - same &&
               text[text.size() - 1 - sameEnd] == preedit_[preedit_.size() - 1 - sameEnd])
            ++sameEnd;
        if (sameEnd > 0 && text[text.size() - sameEnd].isLowSurrogate())
            --sameEnd;
        const long head = long(utf8Size(QStringView(text).first(same)));
        const long tail = long(utf8Size(QStringView(text).last(sameEnd)));
        replaceUnrecorded(preeditStart_ + head, preeditStart_ + preeditBytes_ - tail,
                          QByteArrayView(utf8).sliced(head, utf8.size() - head - tail));
    }
    preedit_ = text;
    preeditBytes_ = long(utf8.size());
    SendScintilla(SCI_GOTOPOS,
                  preeditStart_ + long(utf8Size(QStringView(text).first(preeditCursor(event)))));
    drawPreeditFormats(*this, preeditStart_, event);
}

// Puts the document back as it was before the composition: its text out,
// the text it typed over back in, neither recorded for undo. [start, end)
// is where that text now is.
void TextBox::withdrawComposition(long &start, long &end)
{
    start = preeditStart_;
    end = preeditStart_ + long(replaced_.size());
    replaceUnrecorded(preeditStart_, preeditStart_ + preeditBytes_, replaced_);
    preedit_.clear();
    replaced_.clear();
    preeditStart_ = -1;
    preeditBytes_ = 0;
}

void TextBox::replaceUnrecorded(long start, long end, QByteArrayView text)
{
    SendScintilla(SCI_SETUNDOCOLLECTION, 0L);
    replaceTarget(start, end,
                  text.isEmpty() ? kNothing : std::string_view(text.data(), size_t(text.size())));
    SendScintilla(SCI_SETUNDOCOLLECTION, 1L);
}

void TextBox::finishComposition()
{
    if (!isComposing())
        return;
    // The input method's composition is this box's only while it has the
    // focus; otherwise the text left here is this box's alone.
    if (hasFocus()) {
        InputMethod &method = InputMethod::current();
        method.commit();
        // Some input methods commit only when told to start afresh.
        if (isComposing())
            method.reset();
    }
    // One that forgot its text without committing it: keep it as typed.
    if (isComposing()) {
        QInputMethodEvent commit;
        commit.setCommitString(preedit_);
        inputMethodEvent(&commit);
    }
}

void TextBox::focusInEvent(QFocusEvent *event)
{
    // Text left from a composition the input method gave up while the focus
    // was away is kept as typed; the input method then hears where it is.
    finishComposition();
    QsciScintilla::focusInEvent(event);
    InputMethod::current().update();
}

void TextBox::tellInputMethod(int updated)
{
    if ((updated & (SC_UPDATE_CONTENT | SC_UPDATE_SELECTION)) && hasFocus())
        InputMethod::current().update();
}

// ---- commands finish a composition first ---------------------------------------

void TextBox::undo()
{
    finishComposition();
    QsciScintilla::undo();
}

void TextBox::redo()
{
    finishComposition();
    QsciScintilla::redo();
}

void TextBox::cut()
{
    finishComposition();
    QsciScintilla::cut();
}

void TextBox::removeSelectedText()
{
    finishComposition();
    QsciScintilla::removeSelectedText();
}

void TextBox::selectAll(bool select)
{
    finishComposition();
    QsciScintilla::selectAll(select);
}

// ---- what the input method is told ---------------------------------------------

QVariant TextBox::inputMethodQuery(Qt::InputMethodQuery query) const
{
    switch (query) {
    case Qt::ImSurroundingText:
    case Qt::ImCursorPosition:
    case Qt::ImAnchorPosition:
        break;
    case Qt::ImCurrentSelection:
        return isComposing() ? QString() : selText();
    default:
        return QsciScintilla::inputMethodQuery(query);
    }
    // The caret's line, or a part of it around the caret on a long line,
    // without the composition; the caret stands where the composition began.
    // Only the characters around the caret are counted.
    const long caret = isComposing() ? preeditStart_ : SendScintilla(SCI_GETCURRENTPOS);
    const long after = isComposing() ? preeditStart_ + preeditBytes_ : caret;
    const long line = SendScintilla(SCI_LINEFROMPOSITION, caret);
    const long from =
        std::max(SendScintilla(SCI_POSITIONFROMLINE, line), bytesMovedBy(caret, -kSurroundingText));
    const long to = std::min(SendScintilla(SCI_GETLINEENDPOSITION, line),
                             bytesMovedBy(after, kSurroundingText));
    const QString before = textFromUtf8(bytes(from, caret));
    if (query == Qt::ImSurroundingText)
        return before + textFromUtf8(bytes(after, to));
    const int cursor = int(before.size());
    if (query == Qt::ImCursorPosition || isComposing())
        return cursor;
    const long anchor = std::clamp(SendScintilla(SCI_GETANCHOR), from, to);
    return anchor < caret ? cursor - int(SendScintilla(SCI_COUNTCODEUNITS, anchor, caret))
                          : cursor + int(SendScintilla(SCI_COUNTCODEUNITS, caret, anchor));
}

// ---- bytes and characters --------------------------------------------------------

// The byte `units` UTF-16 code units after (or, negative, before) `from`,
// clamped to the document and snapped to the start of a surrogate pair.
long TextBox::bytesMovedBy(long from, long units) const
{
    if (units == 0)
        return from;
    const long to = SendScintilla(SCI_POSITIONRELATIVECODEUNITS, from, units);
    if (to != 0)
        return to;
    // 0: the start of the document, a place past an end, or the middle of
    // a surrogate pair; one unit further back tells them apart.
    if (units > 0) {
        const long before =
            units > 1 ? SendScintilla(SCI_POSITIONRELATIVECODEUNITS, from, units - 1) : 0;
        return before != 0 ? before : SendScintilla(SCI_GETLENGTH);
    }
    return SendScintilla(SCI_POSITIONRELATIVECODEUNITS, from, units - 1);
}

QByteArray TextBox::bytes(long start, long end) const
{
    if (end <= start)
        return {};
    // The editor ends the copy with a NUL of its own.
    QByteArray out(end - start + 1, Qt::Uninitialized);
    SendScintilla(SCI_GETTEXTRANGE, start, end, out.data());
    out.chop(1);
    return out;
}
