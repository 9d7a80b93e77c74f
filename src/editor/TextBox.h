#pragma once

#include "editor/PositionIndex.h"

#include <Qsci/qsciscintilla.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TextLoader;

// The document text box. Positions and lengths are UTF-16 code units of the
// stored text, CR and LF counting one each (so CR LF counts two). The bytes
// are kept exactly: line ends, U+0000 and characters outside the BMP
// survive every edit the program makes, and paste and drop insert the
// clipboard's text verbatim.
class TextBox : public QsciScintilla
{
    Q_OBJECT
public:
    enum class LineEnd { CrLf, Lf, Cr };

    explicit TextBox(QWidget *parent = nullptr);

    // QScintilla's, keeping the layouts of the lines shown when the text is
    // not wrapped (QScintilla keeps the caret line's only): a repaint then
    // lays out again only the lines that changed.
    void setWrapMode(WrapMode mode);

    QString wholeText() const;
    int textLength() const;
    // Replaces the document and forgets the undo history (New, Open).
    void setWholeText(const QString &text);
    // The same two in the editor's own UTF-8, without a conversion; the view
    // is valid until the text next changes.
    QByteArrayView wholeUtf8() const;
    void setWholeUtf8(QByteArrayView utf8);
    // A text loaded above this size is kept without styles: it is shown
    // uncoloured, in half the memory, and loads faster.
    static constexpr qsizetype kLargeFileBytes = qsizetype(64) << 20;
    // True while the document was loaded in that plain large-file mode.
    bool isLargeFileMode() const { return largeFileMode_; }
    // A loader for the text of a file of `fileBytes`, to be filled away from
    // the window; a file over kLargeFileBytes loads in the large-file mode.
    // Nothing when the memory is lacking.
    std::shared_ptr<TextLoader> loaderForFile(qsizetype fileBytes);
    // Shows the loaded text in place of the document, as setWholeUtf8 does.
    void adoptLoadedText(TextLoader &loader);
    // Replaces the whole text as one undo step (conversions, Replace All);
    // the caret ends at the start. Does nothing when the text is unchanged.
    void replaceWholeText(const QString &text);
    // Replaces the UTF-8 bytes [start, end) by `utf8` as one undo step,
    // cheaply for a change of megabytes too; the caret is left where the
    // editor puts it. Both ends must fall between characters.
    void replaceUtf8(long start, long end, std::string_view utf8);
    // Replaces the whole text by what `convert` makes of it, in the same
    // way. `convert` is handed the stored UTF-8 in pieces that end after a
    // line break (CR or LF) or at the end of the text, so that a large
    // document needs no second copy; it must not join characters across a
    // line break. `convert` runs on other threads, one piece at a time,
    // while the piece before goes in.
    void convertWholeText(const std::function<QByteArray(QByteArrayView)> &convert);
    // A replacement of the UTF-8 bytes [from, to) of the text as it was.
    struct ByteEdit {
        long from;
        long to;
        std::string_view text;
    };
    // Makes the edits, in order and apart, as one undo step. Whoever follows
    // the content hears of the last one only, once the text is final, so
    // that thousands of edits cost no more than their own work.
    void replaceEach(const std::vector<ByteEdit> &edits);

    int selStart() const;
    int selLength() const;
    QString selText() const;
    void setSelection(int start, int length);
    // Replaces the selection, or inserts at the caret, as one undo step;
    // the caret ends after the inserted text.
    void replaceSelection(const QString &text);
    int caret() const;
    void setCaret(int position);
    // Puts the caret at a line and column counted from 1, the column in
    // characters (one for a character outside the BMP), as the status bar
    // shows them; past the end of the line or of the text, at that end.
    void setCaretAt(int line, int column);

    // The line-end style of the document: that of its first line break,
    // CR LF for a document without one. Return types it.
    LineEnd lineEnd() const;

    // Positions in the document's UTF-8 bytes, for code that talks to
    // Scintilla directly.
    int bytePosition(int position) const;
    int position(int bytePosition) const;

    // Gives the text box the keyboard focus. Called from a modeless window,
    // it brings the main window forward too, so that typing reaches the
    // document; under a modal dialog the focus returns when it closes.
    void takeFocus();

    // True while an input method's unfinished text is in the document.
    bool isComposing() const { return !preedit_.isEmpty(); }
    // Ends a composition before a command acts on the text: the input method
    // is asked to commit it, as Qt's own boxes ask; text it leaves behind is
    // kept as typed. Every command that edits or moves the selection through
    // this box calls it first.
    void finishComposition();

public Q_SLOTS:
    void paste() override;
    void undo() override;
    void redo() override;
    void cut() override;
    void removeSelectedText() override;
    void selectAll(bool select = true) override;

Q_SIGNALS:
    // Raised for every change of the content, typed or made by a command,
    // just before it is applied; emptyAfter tells whether the document will
    // be empty once it is.
    void contentChanged(bool emptyAfter);
    // Raised when New, Open, a conversion or Replace All has replaced the
    // whole text, before the caret moves and anything lays the text out.
    void wholeTextReplaced();
    // Raised when New, Open or a restore puts a new text in, before it goes
    // in (or, for a loaded text, once it is shown); largeFile tells whether
    // it is kept in the plain large-file mode. When that changes, the
    // editor's document is a new one: its styles and lexer state start
    // afresh.
    void documentReplaced(bool largeFile);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

private:
    void replaceBytes(long start, long end, const QString &text);
    void replaceTarget(long start, long end, std::string_view text);
    void useLargeFileMode(bool large);
    void showDocument(void *document, bool large);
    void finishLoading();
    void keepCaretSteadyOnLongLines();
    // Gives text boxes an accessibility interface of our own, once.
    static void installAccessibility();
    // Tells a listening assistive technology where the caret now is.
    void notifyCaretMoved();
    void onModified(int modificationType, int position, int length);
    void catchUpIndex() const;
    // The bytes [from, to) of the document in one piece, read without
    // moving the editor's gap.
    std::string_view indexedText(long from, long to) const;
    void takeIndex(PositionIndex &&index);
    long bytesMovedBy(long from, long units) const;
    QByteArray bytes(long start, long end) const;
    void replaceUnrecorded(long start, long end, QByteArrayView text);
    void commitInput(const QInputMethodEvent &event);
    void showPreedit(const QInputMethodEvent &event);
    void withdrawComposition(long &start, long &end);
    void tellInputMethod(int updated);

    // The input method's unfinished text, in the document from byte
    // preeditStart_ on (preeditBytes_ long) but kept out of its undo history;
    // empty when nothing is being composed. The text it replaced (a selection
    // typed over) is out of the document meanwhile, and goes back in before
    // the composition ends, so that the commit and what it replaced make one
    // undo step.
    QString preedit_;
    long preeditStart_ = -1;
    long preeditBytes_ = 0;
    QByteArray replaced_;
    long caretPeriod_ = 0;
    // Where the caret was when last followed, in bytes.
    long caretByte_ = -1;
    bool largeFileMode_ = false;
    // A hidden editor that makes the loaders' documents: making one resets
    // the folding state of the editor asked, which must not be this one
    // while it shows a document.
    std::unique_ptr<QsciScintillaBase> documentMaker_;
    // Positions in UTF-16 code units, kept up to date from the editor's
    // notifications before each change.
    mutable PositionIndex index_;
    struct PendingInsertion {
        long at = 0;
        long length = 0;
    };
    mutable PendingInsertion pendingInsertion_;
    mutable std::string indexedPiece_;
};
