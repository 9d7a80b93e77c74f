// The text box and the input method: composition, commits and what the
// input method is told of the text around the caret.
#include "editor/TextBox.h"

#include "editor/PreeditFormats.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>

#include <algorithm>

namespace
{

// Input methods are told this many characters either side of the caret.
constexpr int kSurroundingText = 1024;

} // namespace

void TextBox::inputMethodEvent(QInputMethodEvent *event)
{
    if (event->replacementLength() <= 0) {
        QsciScintilla::inputMethodEvent(event);
    } else {
        // The input method replaces text around the caret (start and length
        // in characters): remove it, then let the editor insert the commit
        // string.
        const int from = std::max(0, caret() + event->replacementStart());
        SendScintilla(SCI_SETSEL, long(bytePosition(from)),
                      long(bytePosition(from + event->replacementLength())));
        replaceSelection(QString());
        QInputMethodEvent rest(event->preeditString(), event->attributes());
        rest.setCommitString(event->commitString());
        QsciScintilla::inputMethodEvent(&rest);
        event->accept();
    }

    preedit_ = event->preeditString();
    if (preedit_.isEmpty())
        return;
    // The editor leaves the caret where the input method's cursor is, inside
    // the unfinished text; its start lies that many bytes before.
    qsizetype cursor = 0;
    for (const QInputMethodEvent::Attribute &attribute : event->attributes())
        if (attribute.type == QInputMethodEvent::Cursor)
            cursor = std::clamp<qsizetype>(attribute.start, 0, preedit_.size());
    const long start = SendScintilla(SCI_GETCURRENTPOS) - preedit_.left(cursor).toUtf8().size();
    drawPreeditFormats(*this, start, *event);
}

// A click during composition commits the unfinished text where it stands,
// as Qt's own text boxes do. An input method that does not answer the
// request has its text committed here and is told to start afresh.
void TextBox::finishComposition()
{
    if (preedit_.isEmpty())
        return;
    QGuiApplication::inputMethod()->commit();
    if (preedit_.isEmpty())
        return;
    QInputMethodEvent commit;
    commit.setCommitString(preedit_);
    inputMethodEvent(&commit);
    QGuiApplication::inputMethod()->reset();
}

QVariant TextBox::inputMethodQuery(Qt::InputMethodQuery query) const
{
    // The editor answers in bytes and with the whole paragraph; input
    // methods count characters relative to the text around the caret, here
    // the caret's line, or a part of it around the caret on a long line.
    const long caretByte = SendScintilla(SCI_GETCURRENTPOS);
    const long line = SendScintilla(SCI_LINEFROMPOSITION, caretByte);
    const int caretPos = position(int(caretByte));
    const int from = std::max(position(int(SendScintilla(SCI_POSITIONFROMLINE, line))),
                              caretPos - kSurroundingText);
    const int to = std::min(position(int(SendScintilla(SCI_GETLINEENDPOSITION, line))),
                            caretPos + kSurroundingText);
    switch (query) {
    case Qt::ImSurroundingText: {
        const long start = bytePosition(from);
        const long end = bytePosition(to);
        const auto *data =
            reinterpret_cast<const char *>(SendScintilla(SCI_GETRANGEPOINTER, start, end - start));
        return QString::fromUtf8(data, end - start);
    }
    case Qt::ImCursorPosition:
        return caretPos - from;
    case Qt::ImAnchorPosition: {
        const int anchor = position(int(SendScintilla(SCI_GETANCHOR)));
        return std::clamp(anchor, from, to) - from;
    }
    case Qt::ImCurrentSelection:
        return selText();
    default:
        return QsciScintilla::inputMethodQuery(query);
    }
}
