#include "editor/TextBox.h"

#include "editor/PreeditFormats.h"
#include "editor/TextBoxAccessibility.h"
#include "editor/Utf8Text.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>

#include <algorithm>
#include <cstring>
#include <optional>

namespace
{

QFont documentFont()
{
    const QString cjkMono = QStringLiteral("Noto Sans Mono CJK JP");
    if (QFontDatabase::families().contains(cjkMono))
        return QFont(cjkMono, 11);
    return QFontDatabase::systemFont(QFontDatabase::FixedFont);
}

// A blinking caret has its line painted twice a second, and painting lays
// the line out from its start: past this many bytes the caret stays still.
constexpr long kSteadyCaretLine = 1 << 16;

// Input methods are told this many characters either side of the caret.
constexpr int kSurroundingText = 1024;

// Room to grow after loading: without it the buffer holds the text exactly,
// and an early edit has the editor copy the whole document into a new one.
long withGrowthRoom(qsizetype bytes)
{
    return long(bytes + bytes / 8 + (1 << 16));
}

// A big new text goes in in pieces of about this size.
constexpr qsizetype kLoadPiece = 16 << 20;

// The length of the next piece of a new text to put in: it ends after a
// line break, or else before a character's first byte, near kLoadPiece.
qsizetype loadPieceLength(QByteArrayView rest)
{
    if (rest.size() <= kLoadPiece)
        return rest.size();
    const auto *lineBreak =
        static_cast<const char *>(memrchr(rest.data() + kLoadPiece / 2, '\n', kLoadPiece / 2));
    if (lineBreak)
        return lineBreak + 1 - rest.data();
    qsizetype length = kLoadPiece;
    while ((static_cast<unsigned char>(rest[length]) & 0xC0) == 0x80)
        --length;
    return length;
}

// Above this many bytes, a whole-text replacement rebuilds the line index
// once instead of keeping it up to date.
constexpr std::size_t kLargeChange = 1 << 20;

// Where two texts differ: all but the common start and end. Both ends fall
// between whole characters, as a UTF-8 continuation byte never starts the
// changed part. Nothing when the texts are the same.
struct ChangedPart {
    std::size_t prefix;
    std::size_t suffix;
};

std::optional<ChangedPart> changedPart(std::string_view before, std::string_view after)
{
    const auto isContinuation = [](std::string_view bytes, std::size_t at) {
        return at < bytes.size() && (bytes[at] & 0xC0) == 0x80;
    };
    const std::size_t shorter = std::min(before.size(), after.size());
    std::size_t prefix =
        std::mismatch(before.begin(), before.begin() + shorter, after.begin()).first -
        before.begin();
    if (prefix == before.size() && prefix == after.size())
        return std::nullopt;
    while (prefix > 0 && (isContinuation(before, prefix) || isContinuation(after, prefix)))
        --prefix;
    std::size_t suffix =
        std::mismatch(before.rbegin(), before.rbegin() + (shorter - prefix), after.rbegin()).first -
        before.rbegin();
    while (suffix > 0 && isContinuation(before, before.size() - suffix))
        --suffix;
    return ChangedPart{prefix, suffix};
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
    // handlers of the later notifications do (telling accessibility where an
    // edit was counts the characters from the start of the document).
    SendScintilla(SCI_SETMODEVENTMASK, SC_MOD_BEFOREINSERT | SC_MOD_BEFOREDELETE);
    caretPeriod_ = SendScintilla(SCI_GETCARETPERIOD);
    // QScintilla's own caret tracking counts the caret's column from the
    // start of its line on every move, which is slow on a long line; the
    // caret is followed here without it.
    disconnect(this, SIGNAL(SCN_UPDATEUI(int)), this, SLOT(handleUpdateUI(int)));
    connect(this, &QsciScintillaBase::SCN_UPDATEUI, this, [this] {
        const long caret = SendScintilla(SCI_GETCURRENTPOS);
        if (caret == caretByte_)
            return;
        caretByte_ = caret;
        notifyCaretMoved(*this);
        keepCaretSteadyOnLongLines();
    });
    connect(this, &QsciScintillaBase::SCN_MODIFIED, this,
            [this](int position, int type, const char *, int length, int, int, int, int, int, int) {
                onModified(type, position, length);
            });
}

void TextBox::onModified(int modificationType, int /*position*/, int length)
{
    if (length <= 0 || !(modificationType & (SC_MOD_BEFOREINSERT | SC_MOD_BEFOREDELETE)))
        return;
    bool emptyAfter = false;
    if (modificationType & SC_MOD_BEFOREDELETE)
        emptyAfter = SendScintilla(SCI_GETLENGTH) - length <= 0;
    Q_EMIT contentChanged(emptyAfter);
}

// ---- whole text ----------------------------------------------------------

QString TextBox::wholeText() const
{
    return textFromUtf8(wholeUtf8());
}

int TextBox::textLength() const
{
    return position(int(SendScintilla(SCI_GETLENGTH)));
}

QByteArrayView TextBox::wholeUtf8() const
{
    const long bytes = SendScintilla(SCI_GETLENGTH);
    const auto *data = reinterpret_cast<const char *>(SendScintilla(SCI_GETCHARACTERPOINTER));
    return QByteArrayView(data, bytes);
}

void TextBox::setWholeText(const QString &text)
{
    setWholeUtf8(text.toUtf8());
}

void TextBox::setWholeUtf8(QByteArrayView utf8, const std::function<void()> &betweenPieces)
{
    SendScintilla(SCI_SETUNDOCOLLECTION, 0L);
    SendScintilla(SCI_CLEARALL);
    SendScintilla(SCI_ALLOCATE, withGrowthRoom(utf8.size()));
    // The text box is not painted until the whole text is in, so that no
    // line is laid out half loaded.
    const bool inPieces = betweenPieces && utf8.size() > kLoadPiece;
    if (inPieces)
        viewport()->setUpdatesEnabled(false);
    for (qsizetype done = 0; done < utf8.size();) {
        const qsizetype length = loadPieceLength(utf8.sliced(done));
        SendScintilla(SCI_ADDTEXT, long(length), utf8.constData() + done);
        done += length;
        if (inPieces && done < utf8.size())
            betweenPieces();
    }
    if (inPieces)
        viewport()->setUpdatesEnabled(true);
    SendScintilla(SCI_SETUNDOCOLLECTION, 1L);
    SendScintilla(SCI_EMPTYUNDOBUFFER);
    SendScintilla(SCI_SETSAVEPOINT);
    Q_EMIT wholeTextReplaced();
    SendScintilla(SCI_GOTOPOS, 0L);
}

void TextBox::keepCaretSteadyOnLongLines()
{
    const long line = SendScintilla(SCI_LINEFROMPOSITION, SendScintilla(SCI_GETCURRENTPOS));
    const long period = SendScintilla(SCI_LINELENGTH, line) > kSteadyCaretLine ? 0 : caretPeriod_;
    if (period != SendScintilla(SCI_GETCARETPERIOD))
        SendScintilla(SCI_SETCARETPERIOD, period);
}

void TextBox::replaceWholeText(const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    const QByteArrayView stored = wholeUtf8();
    const std::string_view before(stored.data(), stored.size());
    const std::string_view after(utf8.constData(), utf8.size());
    const std::optional<ChangedPart> part = changedPart(before, after);
    if (!part)
        return;
    const bool large =
        std::max(before.size(), after.size()) - part->prefix - part->suffix > kLargeChange;
    if (large)
        setLineIndexKept(false);
    SendScintilla(SCI_BEGINUNDOACTION);
    replaceTarget(long(part->prefix), long(before.size() - part->suffix),
                  after.substr(part->prefix, after.size() - part->prefix - part->suffix));
    SendScintilla(SCI_ENDUNDOACTION);
    if (large)
        setLineIndexKept(true);
    Q_EMIT wholeTextReplaced();
    SendScintilla(SCI_GOTOPOS, 0L);
}

void TextBox::convertWholeText(const std::function<QByteArray(QByteArrayView)> &convert)
{
    // Pieces of about this size keep every buffer small; the document's own
    // buffer is grown ahead of them by the growth seen so far.
    constexpr long kPiece = 1 << 20;
    const long oldLength = SendScintilla(SCI_GETLENGTH);
    long reserved = oldLength;
    bool changed = false;
    bool indexReleased = false;
    long position = 0;
    for (long done = 0; done < oldLength;) {
        const long rest = oldLength - done;
        // After the first replacement Scintilla's gap lies before
        // `position`, so this moves no text.
        const auto *text =
            reinterpret_cast<const char *>(SendScintilla(SCI_GETRANGEPOINTER, position, rest));
        long length = std::min(kPiece, rest);
        while (length < rest && text[length - 1] != '\n' && text[length - 1] != '\r')
            ++length;
        const QByteArray converted = convert({text, length});
        const std::string_view before(text, length);
        const std::string_view after(converted.constData(), converted.size());
        if (const std::optional<ChangedPart> part = changedPart(before, after)) {
            if (!changed) {
                SendScintilla(SCI_BEGINUNDOACTION);
                changed = true;
            }
            if (!indexReleased && std::size_t(oldLength) > kLargeChange) {
                setLineIndexKept(false);
                indexReleased = true;
            }
            const long newLength = SendScintilla(SCI_GETLENGTH) + long(after.size()) - length;
            if (newLength > reserved) {
                // Room for the rest to grow at this piece's rate, and at
                // least half as much again, so that the buffer is copied
                // only a few times.
                const long growth = (rest - length) * (long(after.size()) - length) / length;
                reserved = std::max(newLength + growth + kPiece, reserved / 2 * 3);
                SendScintilla(SCI_ALLOCATE, reserved); // moves the text: `before` is stale
            }
            replaceTarget(position + long(part->prefix), position + length - long(part->suffix),
                          after.substr(part->prefix, after.size() - part->prefix - part->suffix));
        }
        position += long(after.size());
        done += length;
    }
    if (!changed)
        return;
    SendScintilla(SCI_ENDUNDOACTION);
    if (indexReleased)
        setLineIndexKept(true);
    Q_EMIT wholeTextReplaced();
    SendScintilla(SCI_GOTOPOS, 0L);
}

void TextBox::replaceTarget(long start, long end, std::string_view text)
{
    SendScintilla(SCI_SETTARGETRANGE, start, end);
    SendScintilla(SCI_REPLACETARGET, long(text.size()), text.data());
}

// Scintilla keeps its UTF-16 line index up to date line by line as text goes
// in; for a large change, building it afresh afterwards is several times
// faster.
void TextBox::setLineIndexKept(bool kept)
{
    SendScintilla(kept ? SCI_ALLOCATELINECHARACTERINDEX : SCI_RELEASELINECHARACTERINDEX,
                  SC_LINECHARACTERINDEX_UTF16);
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
    return textFromUtf8(QByteArrayView(data, end - start));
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

void TextBox::takeFocus()
{
    // A modeless window (find, replace, the palette) keeps the keyboard
    // unless the main window is activated; a modal one gives it back on close.
    if (!QApplication::activeModalWidget() && window() != QApplication::activeWindow())
        window()->activateWindow();
    setFocus(Qt::OtherFocusReason);
}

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
    finishComposition();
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
