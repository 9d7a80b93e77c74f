// The text box's accessibility interface, our own: the editor's stock one
// counts characters from the start of the document on every edit and caret
// move, which makes typing in a big document slow whenever an assistive
// technology is listening; ours answers through the text box's position index.
#include "editor/TextBox.h"

#include <QAccessibleWidget>

namespace
{

using Sci = QsciScintillaBase;

// A piece of the document as a text of its own, so that Qt's boundary
// finding (characters, words, lines) runs on a few lines, not the document.
class TextPiece : public QAccessibleTextInterface
{
public:
    explicit TextPiece(QString text) : text_(std::move(text)) {}

    QString text(int start, int end) const override { return text_.mid(start, end - start); }
    int characterCount() const override { return int(text_.size()); }

    void selection(int, int *start, int *end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int *start, int *end) const override
    {
        *start = *end = 0;
        return {};
    }

private:
    QString text_;
};

class TextBoxAccessible : public QAccessibleWidget,
                          public QAccessibleTextInterface,
                          public QAccessibleEditableTextInterface
{
public:
    explicit TextBoxAccessible(TextBox *box)
        : QAccessibleWidget(box, QAccessible::EditableText), box_(box)
    {
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = true;
        state.multiLine = true;
        state.selectableText = true;
        return state;
    }

    // ---- text ------------------------------------------------------------
    void selection(int index, int *start, int *end) const override
    {
        *start = *end = 0;
        // Only selection 0 exists, and only while the selection is non-empty; otherwise both ends
        // stay 0, which reports no selection.
        if (index == 0 && box_->selLength() > 0) {
            *start = box_->selStart();
            *end = *start + box_->selLength();
        }
    }
    int selectionCount() const override { return box_->selLength() > 0 ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    // Removing the selection collapses it by setting the caret where it already stands.
    void removeSelection(int) override { box_->setCaret(box_->caret()); }
    // The box's setSelection takes a start and a length, so the end is turned into a length; the
    // index is ignored because there is at most one selection.
    void setSelection(int, int start, int end) override { box_->setSelection(start, end - start); }
    int cursorPosition() const override { return box_->caret(); }
    void setCursorPosition(int position) override { box_->setCaret(position); }

    // Character offsets become byte positions through the box's index, so only the requested range
    // is touched; an empty or reversed range gives an empty string.
    QString text(int start, int end) const override
    {
        const long from = box_->bytePosition(start);
        const long to = box_->bytePosition(end);
        if (to <= from)
            return {};
        const auto *data = reinterpret_cast<const char *>(
            box_->SendScintilla(Sci::SCI_GETRANGEPOINTER, from, to - from));
        // The range pointer is not terminated at `to`, so exactly `to - from` bytes are decoded.
        return QString::fromUtf8(data, to - from);
    }
    int characterCount() const override { return box_->textLength(); }

    // The width runs to where the next character starts; at a line or document end that can be
    // zero or negative, so it is raised to one pixel, e.g. x 40 and nextX 40 give width 1.
    // Coordinates are mapped to the screen because accessibility geometry is global.
    QRect characterRect(int offset) const override
    {
        const long byte = box_->bytePosition(offset);
        const long next = box_->SendScintilla(Sci::SCI_POSITIONAFTER, byte);
        const int x = int(box_->SendScintilla(Sci::SCI_POINTXFROMPOSITION, 0L, byte));
        const int y = int(box_->SendScintilla(Sci::SCI_POINTYFROMPOSITION, 0L, byte));
        const int nextX = int(box_->SendScintilla(Sci::SCI_POINTXFROMPOSITION, 0L, next));
        const long line = box_->SendScintilla(Sci::SCI_LINEFROMPOSITION, byte);
        const int height = int(box_->SendScintilla(Sci::SCI_TEXTHEIGHT, line));
        const QPoint topLeft = box_->viewport()->mapToGlobal(QPoint(x, y));
        return {topLeft, QSize(std::max(nextX - x, 1), height)};
    }

    // SCI_POSITIONFROMPOINTCLOSE returns a negative byte when the point is not near any text,
    // which becomes -1; any other byte is turned back into a character offset.
    int offsetAtPoint(const QPoint &point) const override
    {
        const QPoint at = box_->viewport()->mapFromGlobal(point);
        const long byte = box_->SendScintilla(Sci::SCI_POSITIONFROMPOINTCLOSE, at.x(), at.y());
        return byte < 0 ? -1 : box_->position(int(byte));
    }

    // SCI_SCROLLRANGE takes the secondary end first and the primary one second, so `start` is the
    // end kept in view when the whole range does not fit.
    void scrollToSubstring(int start, int end) override
    {
        box_->SendScintilla(Sci::SCI_SCROLLRANGE, long(box_->bytePosition(end)),
                            long(box_->bytePosition(start)));
    }

    // No attributes are offered: the empty range at `offset` says so.
    QString attributes(int offset, int *start, int *end) const override
    {
        *start = *end = offset;
        return {};
    }

    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int *start,
                             int *end) const override
    {
        return inPiece(offset, type, start, end, &QAccessibleTextInterface::textBeforeOffset);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int *start,
                         int *end) const override
    {
        return inPiece(offset, type, start, end, &QAccessibleTextInterface::textAtOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int *start,
                            int *end) const override
    {
        return inPiece(offset, type, start, end, &QAccessibleTextInterface::textAfterOffset);
    }

    // ---- editing ---------------------------------------------------------
    void deleteText(int start, int end) override { replaceText(start, end, QString()); }
    void insertText(int offset, const QString &text) override { replaceText(offset, offset, text); }
    // Deleting and inserting arrive here as an empty text or an empty range; the edit goes through
    // the selection, so afterwards the caret stands after the new text.
    void replaceText(int start, int end, const QString &text) override
    {
        box_->setSelection(start, end - start);
        box_->replaceSelection(text);
    }

private:
    using Finder = QString (QAccessibleTextInterface::*)(int, QAccessible::TextBoundaryType, int *,
                                                         int *) const;

    // Runs Qt's boundary finding on the lines before, at and after the
    // offset; only "no boundary" needs the whole document.
    QString inPiece(int offset, QAccessible::TextBoundaryType type, int *start, int *end,
                    Finder finder) const
    {
        // Only this case needs every character; all other boundaries are found near the offset.
        if (type == QAccessible::NoBoundary) {
            *start = 0;
            *end = characterCount();
            return text(*start, *end);
        }
        const long byte = box_->bytePosition(offset);
        const long line = box_->SendScintilla(Sci::SCI_LINEFROMPOSITION, byte);
        const long lines = box_->SendScintilla(Sci::SCI_GETLINECOUNT);
        const int pieceStart = box_->position(
            int(box_->SendScintilla(Sci::SCI_POSITIONFROMLINE, std::max(line - 1, 0L))));
        const int pieceEnd = box_->position(
            int(box_->SendScintilla(Sci::SCI_POSITIONFROMLINE, std::min(line + 2, lines))));
        const TextPiece piece(text(pieceStart, pieceEnd));
        // TextPiece does not override the finders, so the pointer reaches Qt's default finding,
        // run on the piece. The offset is shifted into the piece and the results shifted back,
        // e.g. piece start 1200, offset 1250 becomes 50, and a word found at 48 to 53 is reported
        // as 1248 to 1253.
        const QString found = (piece.*finder)(offset - pieceStart, type, start, end);
        *start += pieceStart;
        *end += pieceStart;
        return found;
    }

    // Every answer reads the box afresh; nothing is cached here.
    TextBox *box_;
};

// Any object that is not a TextBox gets null, so the next factory is asked; the class name is not
// used.
QAccessibleInterface *textBoxInterface(const QString &, QObject *object)
{
    if (auto *box = qobject_cast<TextBox *>(object))
        return new TextBoxAccessible(box);
    return nullptr;
}

} // namespace

// The static is initialized once, so the factory is installed a single time however often this
// runs.
void TextBox::installAccessibility()
{
    // Factories installed later are asked first; the editor installs its
    // own when the first editor is built, so ours goes in after that.
    static const bool installed = [] {
        QAccessible::installFactory(textBoxInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

void TextBox::notifyCaretMoved()
{
    // Without a listening assistive technology the event is not built, so caret moves cost nothing
    // extra.
    if (!QAccessible::isActive())
        return;
    // The caret is given in characters, the same units as cursorPosition.
    QAccessibleTextCursorEvent event(this, caret());
    QAccessible::updateAccessibility(&event);
}
