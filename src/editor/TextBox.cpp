#include "editor/TextBox.h"

#include "editor/TextBoxAccessibility.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QFontDatabase>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>

namespace
{

QFont documentFont()
{
    const QString cjkMono = QStringLiteral("Noto Sans Mono CJK JP");
    if (QFontDatabase::families().contains(cjkMono))
        return QFont(cjkMono, 11);
    return QFontDatabase::systemFont(QFontDatabase::FixedFont);
}

} // namespace

TextBox::TextBox(QWidget *parent) : QsciScintilla(parent)
{
    installTextBoxAccessibility();

    setUtf8(true);
    setWrapMode(WrapNone);
    setEolMode(EolWindows);
    setEolVisibility(false);
    for (int margin = 0; margin < 5; ++margin)
        setMarginWidth(margin, 0);
    setFont(documentFont());
    setPaper(Qt::white);
    setColor(Qt::black);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    SendScintilla(SCI_SETSCROLLWIDTHTRACKING, 1L);
    SendScintilla(SCI_SETSCROLLWIDTH, 1L);
    // Positions are converted through Scintilla's UTF-16 line index.
    SendScintilla(SCI_ALLOCATELINECHARACTERINDEX, SC_LINECHARACTERINDEX_UTF16);
    // Only the notifications before a change: they carry what change
    // tracking needs, and leave out the per-edit work that QScintilla's own
    // handlers of the later notifications do.
    SendScintilla(SCI_SETMODEVENTMASK, SC_MOD_BEFOREINSERT | SC_MOD_BEFOREDELETE);
    connect(this, &QsciScintillaBase::SCN_MODIFIED, this,
            [this](int position, int type, const char *, int length, int, int, int, int, int, int) {
                onModified(type, position, length);
            });
}

void TextBox::onModified(int modificationType, int /*position*/, int length)
{
    if (length <= 0)
        return;
    bool emptyAfter = false;
    if (modificationType & SC_MOD_BEFOREDELETE)
        emptyAfter = SendScintilla(SCI_GETLENGTH) - length <= 0;
    Q_EMIT contentChanged(emptyAfter);
}

// ---- whole text ----------------------------------------------------------

QString TextBox::wholeText() const
{
    const long bytes = SendScintilla(SCI_GETLENGTH);
    const auto *data = reinterpret_cast<const char *>(SendScintilla(SCI_GETCHARACTERPOINTER));
    return QString::fromUtf8(data, bytes);
}

int TextBox::textLength() const
{
    return position(int(SendScintilla(SCI_GETLENGTH)));
}

void TextBox::setWholeText(const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    SendScintilla(SCI_SETUNDOCOLLECTION, 0L);
    SendScintilla(SCI_CLEARALL);
    SendScintilla(SCI_ADDTEXT, utf8.size(), utf8.constData());
    SendScintilla(SCI_SETUNDOCOLLECTION, 1L);
    SendScintilla(SCI_EMPTYUNDOBUFFER);
    SendScintilla(SCI_SETSAVEPOINT);
    SendScintilla(SCI_GOTOPOS, 0L);
}

void TextBox::replaceWholeText(const QString &text)
{
    const QString old = wholeText();
    // Only the part between the common start and end changes, which keeps
    // the undo record and the repaint small.
    qsizetype prefix = 0;
    const qsizetype shorter = std::min(old.size(), text.size());
    while (prefix < shorter && old[prefix] == text[prefix])
        ++prefix;
    if (prefix == old.size() && prefix == text.size())
        return;
    if (prefix > 0 && old[prefix - 1].isHighSurrogate())
        --prefix;
    qsizetype suffix = 0;
    while (suffix < shorter - prefix &&
           old[old.size() - 1 - suffix] == text[text.size() - 1 - suffix])
        ++suffix;
    if (suffix > 0 && old[old.size() - suffix].isLowSurrogate())
        --suffix;

    const QByteArray middle = text.mid(prefix, text.size() - prefix - suffix).toUtf8();
    const long start = bytePosition(int(prefix));
    const long end = bytePosition(int(old.size() - suffix));
    SendScintilla(SCI_BEGINUNDOACTION);
    SendScintilla(SCI_SETTARGETRANGE, start, end);
    SendScintilla(SCI_REPLACETARGET, middle.size(), middle.constData());
    SendScintilla(SCI_ENDUNDOACTION);
    SendScintilla(SCI_GOTOPOS, 0L);
}

// ---- positions -------------------------------------------------------------

int TextBox::bytePosition(int position) const
{
    if (position <= 0)
        return 0;
    const long length = SendScintilla(SCI_GETLENGTH);
    const long line =
        SendScintilla(SCI_LINEFROMINDEXPOSITION, position, SC_LINECHARACTERINDEX_UTF16);
    const long lineStart = SendScintilla(SCI_POSITIONFROMLINE, line);
    const long lineStart16 =
        SendScintilla(SCI_INDEXPOSITIONFROMLINE, line, SC_LINECHARACTERINDEX_UTF16);
    const long rest = position - lineStart16;
    if (rest <= 0)
        return int(lineStart);
    long byte = SendScintilla(SCI_POSITIONRELATIVECODEUNITS, lineStart, rest);
    if (byte == 0) {
        // Past the end, or inside a surrogate pair: clamp, or snap to the
        // start of the pair.
        byte = SendScintilla(SCI_POSITIONRELATIVECODEUNITS, lineStart, rest - 1);
        if (byte == 0 || byte >= length)
            return int(length);
    }
    return int(byte);
}

int TextBox::position(int bytePosition) const
{
    if (bytePosition <= 0)
        return 0;
    const long line = SendScintilla(SCI_LINEFROMPOSITION, bytePosition);
    const long lineStart = SendScintilla(SCI_POSITIONFROMLINE, line);
    const long lineStart16 =
        SendScintilla(SCI_INDEXPOSITIONFROMLINE, line, SC_LINECHARACTERINDEX_UTF16);
    return int(lineStart16 + SendScintilla(SCI_COUNTCODEUNITS, lineStart, bytePosition));
}

// ---- selection ---------------------------------------------------------------

int TextBox::selStart() const
{
    return position(int(SendScintilla(SCI_GETSELECTIONSTART)));
}

int TextBox::selLength() const
{
    const long start = SendScintilla(SCI_GETSELECTIONSTART);
    const long end = SendScintilla(SCI_GETSELECTIONEND);
    return end == start ? 0 : position(int(end)) - position(int(start));
}

QString TextBox::selText() const
{
    const long start = SendScintilla(SCI_GETSELECTIONSTART);
    const long end = SendScintilla(SCI_GETSELECTIONEND);
    if (end <= start)
        return {};
    const auto *data =
        reinterpret_cast<const char *>(SendScintilla(SCI_GETRANGEPOINTER, start, end - start));
    return QString::fromUtf8(data, end - start);
}

void TextBox::setSelection(int start, int length)
{
    const long anchor = bytePosition(start);
    const long caretByte = bytePosition(start + std::max(length, 0));
    SendScintilla(SCI_SETSEL, anchor, caretByte);
}

int TextBox::caret() const
{
    return position(int(SendScintilla(SCI_GETCURRENTPOS)));
}

void TextBox::setCaret(int position)
{
    SendScintilla(SCI_GOTOPOS, long(bytePosition(position)));
}

void TextBox::replaceSelection(const QString &text)
{
    replaceBytes(SendScintilla(SCI_GETSELECTIONSTART), SendScintilla(SCI_GETSELECTIONEND), text);
}

void TextBox::replaceBytes(long start, long end, const QString &text)
{
    // Length-based, so U+0000 goes in like any other character.
    const QByteArray utf8 = text.toUtf8();
    SendScintilla(SCI_BEGINUNDOACTION);
    SendScintilla(SCI_SETTARGETRANGE, start, end);
    SendScintilla(SCI_REPLACETARGET, utf8.size(), utf8.constData());
    SendScintilla(SCI_ENDUNDOACTION);
    SendScintilla(SCI_GOTOPOS, start + long(utf8.size()));
}

// ---- line ends ---------------------------------------------------------------

TextBox::LineEnd TextBox::lineEnd() const
{
    const long end = SendScintilla(SCI_GETLINEENDPOSITION, 0L);
    if (end >= SendScintilla(SCI_GETLENGTH))
        return LineEnd::CrLf;
    if (SendScintilla(SCI_GETCHARAT, end) == '\n')
        return LineEnd::Lf;
    return SendScintilla(SCI_GETCHARAT, end + 1) == '\n' ? LineEnd::CrLf : LineEnd::Cr;
}

// ---- verbatim paste and drop -------------------------------------------------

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

// ---- input method ------------------------------------------------------------

void TextBox::inputMethodEvent(QInputMethodEvent *event)
{
    if (event->replacementLength() <= 0) {
        QsciScintilla::inputMethodEvent(event);
        return;
    }
    // The input method replaces text around the caret (start and length in
    // characters): remove it, then let the editor insert the commit string.
    const int from = std::max(0, caret() + event->replacementStart());
    SendScintilla(SCI_SETSEL, long(bytePosition(from)),
                  long(bytePosition(from + event->replacementLength())));
    replaceSelection(QString());
    QInputMethodEvent rest(event->preeditString(), event->attributes());
    rest.setCommitString(event->commitString());
    QsciScintilla::inputMethodEvent(&rest);
    event->accept();
}

QVariant TextBox::inputMethodQuery(Qt::InputMethodQuery query) const
{
    // The editor answers in bytes; input methods count characters relative
    // to the text around the caret, here the caret's line.
    const auto lineOf = [this](long byte) { return SendScintilla(SCI_LINEFROMPOSITION, byte); };
    const long caretByte = SendScintilla(SCI_GETCURRENTPOS);
    const long line = lineOf(caretByte);
    const int lineStart = position(int(SendScintilla(SCI_POSITIONFROMLINE, line)));
    const int lineEndPos = position(int(SendScintilla(SCI_GETLINEENDPOSITION, line)));
    switch (query) {
    case Qt::ImSurroundingText: {
        const long start = SendScintilla(SCI_POSITIONFROMLINE, line);
        const long end = SendScintilla(SCI_GETLINEENDPOSITION, line);
        const auto *data =
            reinterpret_cast<const char *>(SendScintilla(SCI_GETRANGEPOINTER, start, end - start));
        return QString::fromUtf8(data, end - start);
    }
    case Qt::ImCursorPosition:
        return position(int(caretByte)) - lineStart;
    case Qt::ImAnchorPosition: {
        const int anchor = position(int(SendScintilla(SCI_GETANCHOR)));
        return std::clamp(anchor, lineStart, lineEndPos) - lineStart;
    }
    case Qt::ImCurrentSelection:
        return selText();
    default:
        return QsciScintilla::inputMethodQuery(query);
    }
}
