#pragma once

#include <QObject>
#include <functional>
#include <optional>

#include "document/DocumentCodec.h"
#include "document/DocumentFormat.h"

class CommonDialog;
class DocumentWindow;
class MessageBoxService;
class ProgressScope;
class ProgressService;

// New, Open, Save, Save As, Paste from file, Print, Exit, Blank page and the
// close check. The document's standing is the window caption, sFileName and
// bModified of Module1; the document also remembers the format of its file,
// so that Save writes it back as it came.
class DocumentCommands : public QObject
{
    Q_OBJECT
public:
    explicit DocumentCommands(DocumentWindow &form);

    // Reads the file and makes it the document; on failure tells the user
    // and leaves everything as it was.
    void openFile(const QString &path);
    // Open without its dialog (a file dropped, given on the command line or
    // picked from the recent files): the unsaved-changes prompt, then
    // openFile. False when the prompt was cancelled.
    bool openAfterPrompt(const QString &path);
    // Makes text, unsaved, the document again, as it stood before the
    // program ended without saving it: its file (empty for an untitled
    // document) and the format that file is written in.
    void restoreUnsaved(QByteArrayView utf8, const QString &path, const DocumentFormat &format);
    // The close check: true when the window may close.
    bool Form_QueryUnload();

    const DocumentFormat &format() const { return format_; }
    // The document's own file (the name Save As offers); none for a new one.
    QString ownFileName() const;
    // The document as Save would write it, with character references for
    // what its encoding cannot hold, so that a browser shows every character.
    QByteArray browserBytes() const;

    void mniNew_Click();
    void mniOpen_Click();
    void mniSave_Click();
    void mniNameSave_Click();
    void mniFail_Click();
    void mniPrint_Click();
    void mniExit_Click();
    void mniHakusi_Click();

Q_SIGNALS:
    // New, Open or a write has set the document's format.
    void formatChanged();
    // A document file was read into the window or written from it.
    void fileUsed(const QString &path);

private:
    // The unsaved-changes prompt of New, Open and Blank page; true when the
    // command goes on.
    bool askToSaveFirst();
    // Each is true when the file was written.
    bool save();
    bool saveAs();
    bool writeDocument(const QString &path);

    // Reads the file and decodes its bytes on a thread of their own, runs
    // `meanwhile` here, and waits for the outcome away from the window, or
    // tells why there is none; `decode` throws std::bad_alloc when the
    // memory runs out. Nothing when the user cancelled.
    using Decoding = std::function<DecodedDocument(QByteArrayView bytes)>;
    std::optional<DecodedDocument> readDocument(ProgressScope &progress, const QString &path,
                                                const Decoding &decode,
                                                const std::function<void()> &meanwhile = {});
    // One message with what saving will write differently from the file, or
    // keep as bytes, if anything.
    void tellWhatSavingKeeps(const QString &path, const DecodedDocument &document);
    // Moves the byte escapes of the document and of a text to be pasted
    // into one block that neither uses for characters; false when there is
    // none.
    bool joinEscapes(DecodedDocument &pasted);
    // A character of the escapes' block typed or pasted into the document
    // is a character: once it is in, the escapes move to a free block.
    void watchInsertion(int position, int type, int length);
    void moveEscapesAround(long position, long length);
    enum class FileDialog { Open, Save };
    // Shows the shared dialog with cancel-as-error; true when a file was
    // chosen (in dialog().FileName). With `offered` the dialog offers that
    // name (none when empty) instead of the last one any dialog returned;
    // a cancel puts the last one back for the other dialogs.
    bool chooseFile(FileDialog kind, const QString &title, const QString &filter,
                    const std::optional<QString> &offered = std::nullopt);

    QString startFolder();
    CommonDialog &dialog();
    MessageBoxService &messages();
    ProgressService &progress();

    DocumentWindow &form_;
    DocumentFormat format_;
    // Text the commands put in themselves holds escapes of the document.
    bool placingText_ = false;
};
