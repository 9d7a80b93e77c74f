// Paste, middle-click and drop put the text in exactly as it is: the
// editor's own would convert its line ends to the current mode.
#include "editor/TextBox.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>

void TextBox::paste()
{
    const QMimeData *data = QApplication::clipboard()->mimeData();
    if (!data || !data->hasText() || isReadOnly())
        return;
    replaceSelection(data->text());
    SendScintilla(SCI_SCROLLCARET);
}

void TextBox::keyPressEvent(QKeyEvent *event)
{
    // A key the input method let through while it composes acts on the text
    // as committed, as in Qt's boxes.
    finishComposition();
    if (event->matches(QKeySequence::Paste)) {
        paste();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Return types the document's own line break.
        static constexpr EolMode modes[] = {EolWindows, EolUnix, EolMac};
        setEolMode(modes[int(lineEnd())]);
    }
    QsciScintilla::keyPressEvent(event);
}

void TextBox::mousePressEvent(QMouseEvent *event)
{
    // A click commits the composition where it stands, as Qt's boxes do.
    finishComposition();
    QClipboard *clipboard = QApplication::clipboard();
    if (event->button() == Qt::MiddleButton && clipboard->supportsSelection() && !isReadOnly()) {
        const QString text = clipboard->text(QClipboard::Selection);
        const QPoint at = event->position().toPoint();
        const long bytePos = SendScintilla(SCI_POSITIONFROMPOINT, at.x(), at.y());
        setFocus(Qt::MouseFocusReason);
        if (!text.isEmpty())
            replaceBytes(bytePos, bytePos, text);
        event->accept();
        return;
    }
    QsciScintilla::mousePressEvent(event);
}

void TextBox::dropEvent(QDropEvent *event)
{
    finishComposition();
    const QMimeData *data = event->mimeData();
    if (!data || !data->hasText() || isReadOnly()) {
        QsciScintilla::dropEvent(event);
        return;
    }
    const QPoint at = event->position().toPoint();
    long target = SendScintilla(SCI_POSITIONFROMPOINT, at.x(), at.y());
    const bool fromHere = event->source() == this || event->source() == viewport();
    const bool move = fromHere && event->dropAction() == Qt::MoveAction;
    const long selStartByte = SendScintilla(SCI_GETSELECTIONSTART);
    const long selEndByte = SendScintilla(SCI_GETSELECTIONEND);
    if (fromHere && target >= selStartByte && target <= selEndByte) {
        // Dropped onto its own selection: nothing moves.
        event->acceptProposedAction();
        return;
    }
    SendScintilla(SCI_BEGINUNDOACTION);
    if (move) {
        SendScintilla(SCI_DELETERANGE, selStartByte, selEndByte - selStartByte);
        if (target > selEndByte)
            target -= selEndByte - selStartByte;
    }
    replaceBytes(target, target, data->text());
    SendScintilla(SCI_ENDUNDOACTION);
    event->acceptProposedAction();
}
