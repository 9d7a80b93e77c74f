/*
 * Carries out a document window's File menu commands (new, open, save, save as, paste from file,
 * print, exit, blank page) and keeps the document's format, which open, restore, paste and save
 * set and which formatChanged announces. Reading, decoding and encoding run on other threads under
 * a progress scope, while the window waits. placingText_ marks text that the commands put in
 * themselves, so that watchInsertion reacts only to what the user types or pastes. When the user
 * inserts characters from the block the document's byte escapes use, the existing escapes are
 * moved to a free block after the insertion lands.
 */
#include "app/DocumentCommands.h"

#include "app/DocumentWindow.h"
#include "app/FileLoading.h"
#include "document/ByteEscapeDisplay.h"
#include "document/ByteEscapeText.h"
#include "document/DocumentFile.h"
#include "document/DocumentMessages.h"
#include "document/DocumentPrinter.h"
#include "editor/TextBox.h"
#include "editor/Utf8Text.h"
#include "panels/Module1.h"
#include "platform/CommonDialog.h"
#include "platform/MessageBox.h"
#include "platform/PrinterService.h"
#include "platform/ProgressService.h"

#include <QDir>
#include <QFileInfo>
#include <QTimer>

#include <functional>
#include <future>
#include <memory>
#include <new>

using namespace DocumentMessages;

namespace
{

const QString kOpeningProgress = QStringLiteral("ファイルを開いています...");
const QString kSavingProgress = QStringLiteral("ファイルを保存しています...");

const QString kHtmlFilter = QStringLiteral("HTML(*.html)|*.html;*.htm");

} // namespace

// Parented to the window's widget, so the commands live as long as the window; every change to the
// text box reaches watchInsertion.
DocumentCommands::DocumentCommands(DocumentWindow &form) : QObject(&form.widget()), form_(form)
{
    form.connectItem("mniNew", this, &DocumentCommands::mniNew_Click);
    form.connectItem("mniOpen", this, &DocumentCommands::mniOpen_Click);
    form.connectItem("mniSave", this, &DocumentCommands::mniSave_Click);
    form.connectItem("mniNameSave", this, &DocumentCommands::mniNameSave_Click);
    form.connectItem("mniFail", this, &DocumentCommands::mniFail_Click);
    form.connectItem("mniPrint", this, &DocumentCommands::mniPrint_Click);
    form.connectItem("mniExit", this, &DocumentCommands::mniExit_Click);
    form.connectItem("mniHakusi", this, &DocumentCommands::mniHakusi_Click);
    connect(&form.textBox(), &QsciScintillaBase::SCN_MODIFIED, this,
            [this](int position, int type, const char *, int length, int, int, int, int, int, int) {
                watchInsertion(position, type, length);
            });
}

CommonDialog &DocumentCommands::dialog()
{
    return *form_.services().commonDialog;
}

ProgressService &DocumentCommands::progress()
{
    return *form_.services().progress;
}

MessageBoxService &DocumentCommands::messages()
{
    return *form_.services().messageBox;
}

// ---- the prompt and the close check ------------------------------------------

bool DocumentCommands::askToSaveFirst()
{
    // Returns true when the command may go on: the document is unchanged, it has been saved, or
    // the user chose not to save it; Cancel or a failed save returns false.
    if (!form_.module1().bModified)
        return true;
    switch (messages().show(kSavePrompt, MsgIcon::Exclamation, MsgButtons::YesNoCancel)) {
    case MsgAnswer::Yes:
        // Save As even when the document has a file; the command goes on only
        // once the document is safe.
        return saveAs();
    case MsgAnswer::No:
        return true;
    default:
        return false;
    }
}

// Unlike askToSaveFirst, Yes goes through save, which writes to the document's own file when it
// has one, and the prompt is titled with the window's caption.
bool DocumentCommands::Form_QueryUnload()
{
    if (!form_.module1().bModified)
        return true;
    switch (messages().show(kSavePrompt, MsgIcon::Question, MsgButtons::YesNoCancel,
                            form_.widget().windowTitle())) {
    case MsgAnswer::Yes:
        return save();
    case MsgAnswer::No:
        return true;
    default:
        return false;
    }
}

// The current text, encoded in the document's own format, for showing in a browser.
QByteArray DocumentCommands::browserBytes() const
{
    return encodeForBrowser(form_.textBox().wholeUtf8(), format_);
}

// ---- commands ------------------------------------------------------------------

void DocumentCommands::mniNew_Click()
{
    if (!askToSaveFirst())
        return;
    // A new document starts from the window's template with the default format, no escapes shown
    // and the panels' colours cleared.
    form_.widget().setWindowTitle(kUntitledCaption);
    form_.textBox().setWholeText(form_.newDocumentTemplate());
    form_.module1().bModified = false;
    format_ = DocumentFormat{};
    Q_EMIT formatChanged();
    showByteEscapes(form_.textBox(), 0);
    form_.clearPanelColours();
}

void DocumentCommands::mniOpen_Click()
{
    if (!askToSaveFirst())
        return;
    // Another dialog's file (a picture, a style sheet) is never offered.
    if (!chooseFile(FileDialog::Open, QStringLiteral("ファイルを開く"), kHtmlFilter, QString()))
        return;
    form_.openFile(dialog().FileName);
}

void DocumentCommands::openFile(const QString &path)
{
    ProgressScope progress(this->progress(), kOpeningProgress);
    TextBox &box = form_.textBox();
    // The file is read, decoded and loaded on other threads, while the
    // editor makes room for its text here.
    std::promise<std::shared_ptr<TextLoader>> loaderMade;
    // Shared, because the decoding thread waits on the same loader that this thread makes.
    const LoaderMaking loaderMaking = loaderMade.get_future().share();
    // Runs here, as readDocument's meanwhile step, while the file is read; it sets the promise in
    // every case, even to a null loader, so the decoding is never left waiting.
    const auto makeLoader = [&] {
        const qsizetype fileSize = QFileInfo(path).size();
        // A file too large is refused by the read, before any memory is
        // taken. The reading waits for an answer, whatever it is.
        std::shared_ptr<TextLoader> loader;
        try {
            // A size too large leaves the loader null, and so does an allocation failure inside
            // loaderForFile.
            if (fitsInMemory(fileSize))
                loader = box.loaderForFile(fileSize);
        } catch (const std::bad_alloc &) {
        }
        loaderMade.set_value(std::move(loader));
    };
    std::optional<DecodedDocument> document = readDocument(
        progress, path,
        [loaderMaking](QByteArrayView bytes) { return decodeIntoLoader(bytes, loaderMaking); },
        makeLoader);
    // Null after a failed read, which has already been reported, or after a cancel, which leaves
    // the document as it was.
    if (!document)
        return;
    Module1 &module = form_.module1();
    module.sFileName = path;
    form_.widget().setWindowTitle(titledCaption(path));
    // Keeps watchInsertion from treating the loaded text as typed.
    placingText_ = true;
    box.adoptLoadedText(*loaderMaking.get());
    placingText_ = false;
    // The invalid bytes are looked for again in the loaded text, by the format's escape base, so
    // that the note after loading can list them.
    if (document->format.keepsInvalidBytes)
        document->invalidBytes = findInvalidBytes(box.wholeUtf8(), document->format.escapeBase);
    progress.end();
    box.setFocus();
    module.bModified = false;
    format_ = document->format;
    Q_EMIT formatChanged();
    showByteEscapes(form_.textBox(), format_.writtenEscapeBase());
    tellWhatSavingKeeps(path, *document);
    Q_EMIT fileUsed(path);
}

// Returns false only when the save prompt stops the open; a failed read still returns true.
bool DocumentCommands::openAfterPrompt(const QString &path)
{
    if (!askToSaveFirst())
        return false;
    openFile(path);
    return true;
}

// Puts a recovered document back with its path and format, marked as modified because it was never
// saved; with no path the caption is the untitled one.
void DocumentCommands::restoreUnsaved(QByteArrayView utf8, const QString &path,
                                      const DocumentFormat &format)
{
    Module1 &module = form_.module1();
    module.sFileName = path;
    form_.widget().setWindowTitle(path.isEmpty() ? kUntitledCaption : titledCaption(path));
    placingText_ = true;
    form_.textBox().setWholeUtf8(utf8);
    placingText_ = false;
    module.bModified = true;
    format_ = format;
    Q_EMIT formatChanged();
    showByteEscapes(form_.textBox(), format_.writtenEscapeBase());
}

void DocumentCommands::mniSave_Click()
{
    save();
}

void DocumentCommands::mniNameSave_Click()
{
    saveAs();
}

// Reads a text or HTML file and puts its text in place of the selection, after making its escapes
// agree with the document's own.
void DocumentCommands::mniFail_Click()
{
    if (!chooseFile(FileDialog::Open, QStringLiteral("ファイルから貼り付け"),
                    QStringLiteral("テキストファイル(*.txt)|*.txt|"
                                   "HTMLファイル(*.html)|*.htm;*.html|")))
        return;
    const QString path = dialog().FileName;
    ProgressScope progress(this->progress(), kOpeningProgress);
    std::optional<DecodedDocument> document = readDocument(progress, path, decodeDocument);
    progress.end();
    if (!document || !joinEscapes(*document))
        return;
    placingText_ = true;
    form_.textBox().replaceSelection(textFromUtf8(document->text));
    placingText_ = false;
    form_.textBox().setFocus();
    // The pasted file's kept forms are added only when its encoding is the document's; otherwise
    // the document's kept forms stay as they are.
    if (document->format.encoding == format_.encoding) {
        for (auto it = document->format.forms.kept.cbegin();
             it != document->format.forms.kept.cend(); ++it)
            format_.forms.kept.insert(it.key(), it.value());
    }
    showByteEscapes(form_.textBox(), format_.writtenEscapeBase());
    tellWhatSavingKeeps(path, *document);
}

// Makes the pasted text and the document use one escape block, returning false only when no block
// is free. Nothing changes when the paste keeps no invalid bytes and uses none of the document's
// block. Otherwise the document's base stays, unless it is unset or the paste already uses its
// block; then a base whose block neither text uses is chosen, the document's escapes are rebased
// to it in place, and the pasted escapes are rebased as well.
bool DocumentCommands::joinEscapes(DecodedDocument &pasted)
{
    const bool pastedKeeps = pasted.format.keepsInvalidBytes;
    const char16_t pastedBase = pasted.format.writtenEscapeBase();
    const char16_t ownBase = format_.writtenEscapeBase();
    const unsigned pastedUses = ByteEscapeText::usedBlocks(pasted.text, pastedBase);
    // usedBlocks gives one bit per block: if blockOf returns 2 for the own base, the test reads
    // the bit 1u << 2, that is 4.
    if (!pastedKeeps && !(ownBase && (pastedUses & 1u << ByteEscape::blockOf(ownBase))))
        return true;
    char16_t base = ownBase;
    if (!base || (pastedUses & 1u << ByteEscape::blockOf(base))) {
        const QByteArrayView own = form_.textBox().wholeUtf8();
        base = ByteEscapeText::freeBase(pastedUses | ByteEscapeText::usedBlocks(own, ownBase));
        if (!base) {
            messages().show(pasteNeedsEscapeBlock(), MsgIcon::Critical);
            return false;
        }
        if (ownBase) {
            // Escapes keep their length, so the selection stays in place.
            const int start = form_.textBox().selStart(), length = form_.textBox().selLength();
            placingText_ = true;
            form_.textBox().convertWholeText([ownBase, base](QByteArrayView piece) {
                return ByteEscapeText::rebased(piece, ownBase, base);
            });
            placingText_ = false;
            form_.textBox().setSelection(start, length);
        }
    }
    // From here on the document keeps invalid bytes in the chosen base, even when only the pasted
    // file kept them before.
    if (pastedKeeps && pastedBase != base)
        pasted.text = ByteEscapeText::rebased(pasted.text, pastedBase, base);
    format_.keepsInvalidBytes = true;
    format_.escapeBase = base;
    return true;
}

void DocumentCommands::mniPrint_Click()
{
    // A cancelled printer dialog ends the command without printing.
    dialog().CancelError = true;
    QPrinter &printer = form_.services().printer->printer();
    if (!dialog().ShowPrinter(printer))
        return;
    if (!printDocument(form_.textBox().wholeText(), form_.textBox().font(), printer))
        messages().show(printFailed(), MsgIcon::Critical);
}

void DocumentCommands::mniExit_Click()
{
    form_.widget().close();
}

// Empties the text after the save prompt; unlike New, it keeps the file name, caption and format.
void DocumentCommands::mniHakusi_Click()
{
    if (!askToSaveFirst())
        return;
    form_.textBox().replaceWholeText(QString());
    form_.textBox().setFocus();
}

// Only text the user inserts into a document that keeps invalid bytes is checked; text placed by
// these commands is skipped through placingText_.
void DocumentCommands::watchInsertion(int position, int type, int length)
{
    // Scintilla tells before the text goes in: it is looked at once it is.
    if (!placingText_ && format_.keepsInvalidBytes && length > 0 &&
        (type & QsciScintillaBase::SC_MOD_BEFOREINSERT) &&
        (type & QsciScintillaBase::SC_PERFORMED_USER))
        QTimer::singleShot(0, this,
                           [this, position, length] { moveEscapesAround(position, length); });
}

// If the inserted text holds characters from the block the escapes use, those characters stay as
// typed, and every older escape moves to a block that no part of the text uses, so the two remain
// distinct. The inserted span is read with base 0, counting its characters as plain text, while
// the text on either side is read with the current base. Nothing moves when no block is free.
void DocumentCommands::moveEscapesAround(long position, long length)
{
    TextBox &box = form_.textBox();
    const char16_t from = format_.writtenEscapeBase();
    const QByteArrayView whole = box.wholeUtf8();
    // The text may have shrunk before this runs on a later turn of the event loop; a span that now
    // reaches past the end is dropped.
    if (!from || position + length > whole.size())
        return;
    const QByteArrayView inserted = whole.sliced(position, length);
    if (!(ByteEscapeText::usedBlocks(inserted, 0) & 1u << ByteEscape::blockOf(from)))
        return;
    const unsigned used = ByteEscapeText::usedBlocks(whole.first(position), from) |
                          ByteEscapeText::usedBlocks(inserted, 0) |
                          ByteEscapeText::usedBlocks(whole.sliced(position + length), from);
    const char16_t to = ByteEscapeText::freeBase(used);
    if (!to)
        return;
    QList<qsizetype> escapes = ByteEscapeText::positions(whole, from);
    // Escapes inside the inserted span are the user's own characters, so they are not moved.
    escapes.removeIf([&](qsizetype at) { return at >= position && at < position + length; });
    // Each escape keeps its length, so positions and the undo history stay
    // true; the move itself is not an edit to undo.
    placingText_ = true;
    box.SendScintilla(QsciScintillaBase::SCI_SETUNDOCOLLECTION, 0L);
    for (const qsizetype at : escapes) {
        // Each escape is three bytes of UTF-8, replaced by three bytes in the new block, so
        // nothing after it shifts.
        const QByteArray bytes = ByteEscapeText::rebased(box.wholeUtf8().sliced(at, 3), from, to);
        box.SendScintilla(QsciScintillaBase::SCI_SETTARGETRANGE, long(at), long(at + 3));
        box.SendScintilla(QsciScintillaBase::SCI_REPLACETARGET, 3L, bytes.constData());
    }
    box.SendScintilla(QsciScintillaBase::SCI_SETUNDOCOLLECTION, 1L);
    placingText_ = false;
    format_.escapeBase = to;
    showByteEscapes(box, to);
}

// ---- saving ----------------------------------------------------------------------

bool DocumentCommands::save()
{
    Module1 &module = form_.module1();
    // A document with the untitled caption or no file name goes through Save As; the modified flag
    // clears only after a successful write.
    if (form_.widget().windowTitle() == kUntitledCaption || module.sFileName.isEmpty())
        return saveAs();
    if (!writeDocument(module.sFileName))
        return false;
    module.bModified = false;
    return true;
}

bool DocumentCommands::saveAs()
{
    // Offering the file another dialog returned (a picture) would let the
    // page overwrite it.
    if (!chooseFile(FileDialog::Save, QStringLiteral("名前を付けて保存"), kHtmlFilter,
                    ownFileName()))
        return false;
    const QString path = dialog().FileName;
    if (!writeDocument(path))
        return false;
    // The name and caption change only once the file is written, so a failed Save As leaves Save
    // aimed at the old file.
    form_.module1().sFileName = path;
    form_.module1().bModified = false;
    // The caption names the file that Save now writes, as after Open.
    form_.widget().setWindowTitle(titledCaption(path));
    return true;
}

bool DocumentCommands::writeDocument(const QString &path)
{
    // Encoded and written away from the window, which takes no input
    // meanwhile, so the text stays as it is; a save is never given up
    // halfway.
    const QByteArrayView text = form_.textBox().wholeUtf8();
    // A copy of the format: it reaches format_ only after a successful write, so the fall-back to
    // UTF-8 is kept only if the file is written.
    DocumentFormat format = format_;
    EncodedDocument encoded;
    std::optional<ProgressScope> progress;
    // Optional, so that the scope can be ended for the question and opened again for the second
    // encoding.
    progress.emplace(this->progress(), kSavingProgress);
    try {
        progress->inBackground(false, [&] { encoded = encodeDocument(text, format); });
        // The text has characters the encoding cannot hold: OK encodes the whole text again as
        // UTF-8, and Cancel saves nothing.
        if (!encoded.unencodable.isEmpty()) {
            progress->end();
            if (messages().show(unencodableChars(format.encoding, encoded.unencodable),
                                MsgIcon::Exclamation, MsgButtons::OKCancel) != MsgAnswer::OK)
                return false;
            // With a byte-order mark, so that the file reads back as UTF-8
            // even when its meta tag still names the old encoding.
            format.encoding = TextEncoding::Utf8;
            format.hasBom = true;
            encoded = EncodedDocument();
            progress.emplace(this->progress(), kSavingProgress);
            progress->inBackground(false, [&] { encoded = encodeDocument(text, format); });
        }
    } catch (const std::bad_alloc &) {
        progress->end();
        messages().show(saveOutOfMemory(), MsgIcon::Critical);
        return false;
    }
    QString reason;
    bool fileChanged = false;
    bool written = false;
    progress->inBackground(
        false, [&] { written = writeDocumentFile(path, encoded.bytes, reason, fileChanged); });
    progress->end();
    if (!written) {
        // fileChanged, set by the write, picks which of the two failure messages is shown.
        messages().show(fileChanged ? writeFailedInPlace(path, reason) : writeFailed(path, reason),
                        MsgIcon::Critical);
        return false;
    }
    format_ = format;
    Q_EMIT formatChanged();
    Q_EMIT fileUsed(path);
    return true;
}

// ---- helpers -----------------------------------------------------------------------

bool DocumentCommands::chooseFile(FileDialog kind, const QString &title, const QString &filter,
                                  const std::optional<QString> &offered)
{
    // Sets up the shared dialog and shows it. A cancelled or empty choice puts back the file name
    // the dialog last returned, so that startFolder and later commands still see it. Only Save
    // dialogs get a default extension.
    CommonDialog &d = dialog();
    d.CancelError = true;
    d.DialogTitle = title;
    d.Filter = filter;
    d.FilterIndex = 1;
    d.DefaultExt = kind == FileDialog::Save ? QStringLiteral("html") : QString();
    d.InitDir = startFolder();
    const QString lastReturned = d.FileName;
    if (offered)
        d.FileName = *offered;
    const bool chosen =
        (kind == FileDialog::Save ? d.ShowSave() : d.ShowOpen()) && !d.FileName.isEmpty();
    if (!chosen)
        d.FileName = lastReturned;
    return chosen;
}

QString DocumentCommands::ownFileName() const
{
    // Empty for an untitled document, so Save As offers no name.
    return form_.widget().windowTitle() == kUntitledCaption ? QString() : form_.module1().sFileName;
}

// The document's own folder; else the folder of the file any dialog last
// returned, or of the newest recent file; else the home folder.
QString DocumentCommands::startFolder()
{
    // For example, an untitled document before any dialog has been used starts in the newest
    // recent file's folder; a path whose folder no longer exists is passed over.
    const QStringList recent = form_.recentFileList();
    for (const QString &file : {form_.module1().sFileName, dialog().FileName, recent.value(0)}) {
        const QFileInfo folder(QFileInfo(file).absolutePath());
        if (!file.isEmpty() && folder.isDir())
            return folder.absoluteFilePath();
    }
    return QDir::homePath();
}

std::optional<DecodedDocument>
DocumentCommands::readDocument(ProgressScope &progress, const QString &path, const Decoding &decode,
                               const std::function<void()> &meanwhile)
{
    // Reads and decodes on a separate thread, runs meanwhile here, then waits under the progress
    // scope; a cancel returns null at once. When no document comes back, the progress ends and the
    // out-of-memory or read-failed message is shown before null is returned.
    struct Outcome {
        std::optional<DecodedDocument> document;
        QString reason;
        bool outOfMemory = false;
    };
    // Shared, so that the wait below can hold its own copy of the future.
    const std::shared_future<Outcome> reading =
        std::async(std::launch::async, [path, decode] {
            Outcome outcome;
            try {
                if (const std::optional<QByteArray> bytes = readWholeFile(path, outcome.reason))
                    outcome.document = decode(*bytes);
            } catch (const std::bad_alloc &) {
                outcome.outOfMemory = true;
            }
            return outcome;
        }).share();
    if (meanwhile)
        meanwhile();
    // A cancelled open leaves the document as it was and says nothing; the
    // reading goes on to its end away from the window.
    if (!progress.inBackground(true, [reading] { reading.wait(); }))
        return std::nullopt;
    Outcome outcome = reading.get();
    if (!outcome.document) {
        progress.end();
        messages().show(outcome.outOfMemory ? readOutOfMemory(path)
                                            : readFailed(path, outcome.reason),
                        MsgIcon::Critical);
    }
    return std::move(outcome.document);
}

// Gathers every note that applies into one message: the note on kept escape sequences takes the
// place of the one on invalid bytes, and the note on normalised mixed forms is added to either;
// with no notes, nothing is shown.
void DocumentCommands::tellWhatSavingKeeps(const QString &path, const DecodedDocument &document)
{
    QStringList notes;
    if (document.format.escapeSequencesKept)
        notes << escapeSequencesKept(path, document.invalidBytes);
    else if (!document.invalidBytes.isEmpty())
        notes << invalidBytesKept(path, document.format.encoding, document.invalidBytes);
    if (!document.mixedForms.isEmpty())
        notes << mixedFormsNormalised(path, document.format.encoding, document.mixedForms,
                                      document.mixedFormsHeldBack);
    if (!notes.isEmpty())
        messages().show(notes.join(QStringLiteral("\n\n")), MsgIcon::Information);
}
