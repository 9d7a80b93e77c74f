#include "editor/TextBox.h"

#include "editor/Utf8Text.h"

#include <QApplication>
#include <QFontDatabase>

#include <algorithm>

// The text box: its set-up, positions and selection. Loading and replacing
// the whole text, verbatim paste and drop, the input method and
// accessibility each have a file of their own.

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

} // namespace

TextBox::TextBox(QWidget *parent) : QsciScintilla(parent)
{
    installAccessibility();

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
    // No annotations are ever shown; left visible, the editor measures
    // every line's annotation whenever a document is shown.
    setAnnotationDisplay(AnnotationHidden);
    SendScintilla(SCI_SETSCROLLWIDTHTRACKING, 1L);
    SendScintilla(SCI_SETSCROLLWIDTH, 1L);
    takeIndex(PositionIndex());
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
    connect(this, &QsciScintillaBase::SCN_UPDATEUI, this, [this](int updated) {
        tellInputMethod(updated);
        const long caret = SendScintilla(SCI_GETCURRENTPOS);
        if (caret == caretByte_)
            return;
        caretByte_ = caret;
        notifyCaretMoved();
        keepCaretSteadyOnLongLines();
    });
    connect(this, &QsciScintillaBase::SCN_MODIFIED, this,
            [this](int position, int type, const char *, int length, int, int, int, int, int, int) {
                onModified(type, position, length);
            });
}

void TextBox::onModified(int modificationType, int position, int length)
{
    if (length <= 0 || !(modificationType & (SC_MOD_BEFOREINSERT | SC_MOD_BEFOREDELETE)))
        return;
    catchUpIndex();
    const bool inserting = modificationType & SC_MOD_BEFOREINSERT;
    Q_EMIT contentChanged(!inserting && SendScintilla(SCI_GETLENGTH) - length <= 0);
    // The editor does not say what it inserts until it has: the index reads
    // it once it is in. Meanwhile positions are as they were.
    if (inserting)
        pendingInsertion_ = {position, length};
    else
        index_.removing(position, length);
}

// Takes in an insertion the editor has made since it announced it.
void TextBox::catchUpIndex() const
{
    if (pendingInsertion_.length == 0)
        return;
    const long length = SendScintilla(SCI_GETLENGTH);
    if (length == index_.bytes())
        return; // not made yet
    const PendingInsertion insertion = std::exchange(pendingInsertion_, {});
    if (length == index_.bytes() + insertion.length) {
        index_.inserted(insertion.at, insertion.length);
    } else {
        // Never expected; counted afresh rather than left wrong.
        index_.clear();
        index_.inserted(0, length);
    }
}

std::string_view TextBox::indexedText(long from, long to) const
{
    const auto range = [this](long start, long end) {
        return reinterpret_cast<const char *>(
            SendScintilla(SCI_GETRANGEPOINTER, start, end - start));
    };
    const long gap = SendScintilla(SCI_GETGAPPOSITION);
    if (from < gap && gap < to) {
        // Asked for in one piece, the editor would move its gap.
        indexedPiece_.assign(range(from, gap), gap - from);
        indexedPiece_.append(range(gap, to), to - gap);
        return indexedPiece_;
    }
    return to > from ? std::string_view(range(from, to), to - from) : std::string_view();
}

void TextBox::keepCaretSteadyOnLongLines()
{
    const long line = SendScintilla(SCI_LINEFROMPOSITION, SendScintilla(SCI_GETCURRENTPOS));
    const long period = SendScintilla(SCI_LINELENGTH, line) > kSteadyCaretLine ? 0 : caretPeriod_;
    if (period != SendScintilla(SCI_GETCARETPERIOD))
        SendScintilla(SCI_SETCARETPERIOD, period);
}

// ---- positions -------------------------------------------------------------

int TextBox::bytePosition(int position) const
{
    catchUpIndex();
    return int(index_.byteAt(position));
}

int TextBox::position(int bytePosition) const
{
    catchUpIndex();
    return int(index_.unitsBefore(bytePosition));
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
    finishComposition();
    const long anchor = bytePosition(start);
    const long caretByte = bytePosition(start + std::max(length, 0));
    SendScintilla(SCI_SETSEL, anchor, caretByte);
}

int TextBox::caret() const
{
    return position(int(SendScintilla(SCI_GETCURRENTPOS)));
}

void TextBox::setWrapMode(WrapMode mode)
{
    QsciScintilla::setWrapMode(mode);
    if (mode == WrapNone)
        SendScintilla(SCI_SETLAYOUTCACHE, long(SC_CACHE_PAGE));
}

void TextBox::setCaret(int position)
{
    finishComposition();
    SendScintilla(SCI_GOTOPOS, long(bytePosition(position)));
}

void TextBox::setCaretAt(int line, int column)
{
    if (line > SendScintilla(SCI_GETLINECOUNT)) {
        SendScintilla(SCI_DOCUMENTEND);
        return;
    }
    const long index = std::max(line, 1) - 1;
    const long start = SendScintilla(SCI_POSITIONFROMLINE, index);
    const long end = SendScintilla(SCI_GETLINEENDPOSITION, index);
    const long characters = std::max(column, 1) - 1;
    long target = SendScintilla(SCI_POSITIONRELATIVE, start, characters);
    // Scintilla answers 0 for a place beyond the end of the text.
    if ((characters > 0 && target == 0) || target > end)
        target = end;
    SendScintilla(SCI_GOTOPOS, target);
}

void TextBox::replaceSelection(const QString &text)
{
    finishComposition();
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
