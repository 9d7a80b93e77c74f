// The whole text of the text box: reading it, putting in a new one or a
// loaded document, and replacing it as one undo step.
#include "editor/TextBox.h"

#include "editor/TextLoader.h"
#include "editor/Utf8Text.h"

#include <algorithm>
#include <future>
#include <optional>

namespace
{

// Room to grow after loading: without it the buffer holds the text exactly,
// and an early edit has the editor copy the whole document into a new one.
long withGrowthRoom(qsizetype bytes)
{
    return long(bytes + bytes / 8 + (1 << 16));
}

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

QString TextBox::wholeText() const
{
    return textFromUtf8(wholeUtf8());
}

int TextBox::textLength() const
{
    catchUpIndex();
    return int(index_.units());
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

void TextBox::setWholeUtf8(QByteArrayView utf8)
{
    finishComposition();
    useLargeFileMode(utf8.size() > kLargeFileBytes);
    Q_EMIT documentReplaced(largeFileMode_);
    SendScintilla(SCI_SETUNDOCOLLECTION, 0L);
    SendScintilla(SCI_CLEARALL);
    SendScintilla(SCI_ALLOCATE, withGrowthRoom(utf8.size()));
    SendScintilla(SCI_ADDTEXT, long(utf8.size()), utf8.data());
    finishLoading();
}

std::shared_ptr<TextLoader> TextBox::loaderForFile(qsizetype fileBytes)
{
    if (!documentMaker_)
        documentMaker_ = std::make_unique<QsciScintillaBase>();
    const bool large = fileBytes > kLargeFileBytes;
    // Japanese text grows by about a quarter from a two-byte encoding to
    // UTF-8, and the growth room covers somewhat more.
    const qsizetype textBytes = fileBytes + fileBytes / 4;
    auto *loader = reinterpret_cast<ScintillaLoader *>(documentMaker_->SendScintilla(
        SCI_CREATELOADER, static_cast<unsigned long>(withGrowthRoom(textBytes)),
        long(large ? SC_DOCUMENTOPTION_STYLES_NONE : SC_DOCUMENTOPTION_DEFAULT)));
    if (!loader)
        return nullptr;
    return std::shared_ptr<TextLoader>(new TextLoader(loader, large));
}

void TextBox::adoptLoadedText(TextLoader &loader)
{
    finishComposition();
    Q_EMIT contentChanged(loader.index_.bytes() == 0);
    const bool large = loader.isLargeFileMode();
    showDocument(loader.takeDocument(), large);
    takeIndex(std::move(loader.index_));
    Q_EMIT documentReplaced(large);
    finishLoading();
}

// The undo history starts with the new text, which is the saved one.
void TextBox::finishLoading()
{
    SendScintilla(SCI_SETUNDOCOLLECTION, 1L);
    SendScintilla(SCI_EMPTYUNDOBUFFER);
    SendScintilla(SCI_SETSAVEPOINT);
    Q_EMIT wholeTextReplaced();
    SendScintilla(SCI_GOTOPOS, 0L);
}

// A large document gets a document of its own without styles; any other
// text goes back to a styled one.
void TextBox::useLargeFileMode(bool large)
{
    if (large == largeFileMode_)
        return;
    const long options = large ? SC_DOCUMENTOPTION_STYLES_NONE : SC_DOCUMENTOPTION_DEFAULT;
    showDocument(reinterpret_cast<void *>(SendScintilla(SCI_CREATEDOCUMENT, 0UL, options)), large);
    takeIndex(PositionIndex());
}

// Shows a document the editor made, in place of the one shown, and carries
// over the settings that belong to the editor's document rather than to the
// view.
void TextBox::showDocument(void *document, bool large)
{
    const long eolMode = SendScintilla(SCI_GETEOLMODE);
    const long eventMask = SendScintilla(SCI_GETMODEVENTMASK);
    QByteArray wordChars(SendScintilla(SCI_GETWORDCHARS, 0UL, static_cast<void *>(nullptr)), '\0');
    SendScintilla(SCI_GETWORDCHARS, 0UL, static_cast<void *>(wordChars.data()));

    SendScintilla(SCI_SETDOCPOINTER, 0UL, document);
    SendScintilla(SCI_RELEASEDOCUMENT, 0UL, document); // the text box holds it now
    largeFileMode_ = large;

    SendScintilla(SCI_SETCODEPAGE, long(SC_CP_UTF8));
    SendScintilla(SCI_SETEOLMODE, eolMode);
    SendScintilla(SCI_SETMODEVENTMASK, eventMask);
    SendScintilla(SCI_SETWORDCHARS, 0UL, wordChars.constData());
}

void TextBox::replaceWholeText(const QString &text)
{
    finishComposition();
    const QByteArray utf8 = text.toUtf8();
    const QByteArrayView stored = wholeUtf8();
    const std::string_view before(stored.data(), stored.size());
    const std::string_view after(utf8.constData(), utf8.size());
    const std::optional<ChangedPart> part = changedPart(before, after);
    if (!part)
        return;
    replaceUtf8(long(part->prefix), long(before.size() - part->suffix),
                after.substr(part->prefix, after.size() - part->prefix - part->suffix));
    Q_EMIT wholeTextReplaced();
    SendScintilla(SCI_GOTOPOS, 0L);
}

void TextBox::replaceUtf8(long start, long end, std::string_view utf8)
{
    SendScintilla(SCI_BEGINUNDOACTION);
    replaceTarget(start, end, utf8);
    SendScintilla(SCI_ENDUNDOACTION);
}

void TextBox::replaceEach(const std::vector<ByteEdit> &edits)
{
    if (edits.empty())
        return;
    finishComposition();
    catchUpIndex();
    // The editor stays silent until the last edit; the position index is
    // told of the others here.
    const long eventMask = SendScintilla(SCI_GETMODEVENTMASK);
    SendScintilla(SCI_SETMODEVENTMASK, 0L);
    SendScintilla(SCI_BEGINUNDOACTION);
    long shift = 0;
    for (const ByteEdit &edit : edits) {
        const long from = edit.from + shift;
        const long to = edit.to + shift;
        const bool last = &edit == &edits.back();
        if (last)
            SendScintilla(SCI_SETMODEVENTMASK, eventMask);
        else
            index_.removing(from, to - from);
        replaceTarget(from, to, edit.text);
        if (!last)
            index_.inserted(from, long(edit.text.size()));
        shift += long(edit.text.size()) - (edit.to - edit.from);
    }
    SendScintilla(SCI_ENDUNDOACTION);
    SendScintilla(SCI_GOTOPOS, edits.back().to + shift);
}

void TextBox::convertWholeText(const std::function<QByteArray(QByteArrayView)> &convert)
{
    finishComposition();
    // Pieces of about this size keep every buffer small; the document's own
    // buffer is grown ahead of them by the growth seen so far.
    static constexpr long kPiece = 1 << 20;
    const long oldLength = SendScintilla(SCI_GETLENGTH);
    // A piece of the text as it stands, ending after a line break, and what
    // it converts to, made on another thread while the piece before it goes
    // in.
    struct Piece {
        QByteArray before;
        std::future<QByteArray> after;
    };
    const auto startPiece = [this, &convert](long at, long rest) {
        // Scintilla's gap lies before `at`, so this moves no text.
        const auto *text =
            reinterpret_cast<const char *>(SendScintilla(SCI_GETRANGEPOINTER, at, rest));
        long length = std::min(kPiece, rest);
        while (length < rest && text[length - 1] != '\n' && text[length - 1] != '\r')
            ++length;
        Piece piece{QByteArray(text, length), {}};
        piece.after = std::async(std::launch::async,
                                 [&convert, before = piece.before] { return convert(before); });
        return piece;
    };
    long reserved = oldLength;
    bool changed = false;
    long position = 0;
    std::optional<Piece> next;
    if (oldLength > 0)
        next = startPiece(0, oldLength);
    for (long done = 0; next;) {
        const QByteArray converted = next->after.get();
        const QByteArray original = std::move(next->before);
        const long length = long(original.size());
        const long rest = oldLength - done;
        done += length;
        // The next piece still lies right after this one.
        next.reset();
        if (done < oldLength)
            next = startPiece(position + length, oldLength - done);
        const std::string_view before(original.constData(), original.size());
        const std::string_view after(converted.constData(), converted.size());
        if (const std::optional<ChangedPart> part = changedPart(before, after)) {
            if (!changed) {
                SendScintilla(SCI_BEGINUNDOACTION);
                changed = true;
            }
            const long newLength = SendScintilla(SCI_GETLENGTH) + long(after.size()) - length;
            if (newLength > reserved) {
                // Room for the rest to grow at this piece's rate, and at
                // least half as much again, so that the buffer is copied
                // only a few times.
                const long growth = (rest - length) * (long(after.size()) - length) / length;
                reserved = std::max(newLength + growth + kPiece, reserved / 2 * 3);
                SendScintilla(SCI_ALLOCATE, reserved);
            }
            replaceTarget(position + long(part->prefix), position + length - long(part->suffix),
                          after.substr(part->prefix, after.size() - part->prefix - part->suffix));
        }
        position += long(after.size());
    }
    if (!changed)
        return;
    SendScintilla(SCI_ENDUNDOACTION);
    Q_EMIT wholeTextReplaced();
    SendScintilla(SCI_GOTOPOS, 0L);
}

void TextBox::replaceTarget(long start, long end, std::string_view text)
{
    SendScintilla(SCI_SETTARGETRANGE, start, end);
    SendScintilla(SCI_REPLACETARGET, long(text.size()), text.data());
}

void TextBox::takeIndex(PositionIndex &&index)
{
    pendingInsertion_ = {};
    index_ = std::move(index);
    index_.setReader([this](long from, long to) { return indexedText(from, to); });
}
