/*
 * Walks the recovery folder from its oldest file to its newest, taking each file's lock so that
 * files whose program still runs are skipped, then reads, parses and offers the document in it. A
 * yes hands the text to a window's document commands, and the file together with its held lock to
 * that window's recovery; a no, or a file that cannot be read or parsed, deletes the file.
 */
#include "app/CrashRecovery.h"

#include "app/DocumentCommands.h"
#include "app/DocumentRecovery.h"
#include "app/Form1.h"
#include "document/DocumentFile.h"
#include "document/RecoveryFile.h"
#include "platform/MessageBox.h"

#include <QDir>
#include <QFile>
#include <QLockFile>

namespace
{

QString offerText(const UnsavedDocument &document)
{
    const QString name = document.path.isEmpty() ? QStringLiteral("（無題）") : document.path;
    return QStringLiteral("Kelvara が前回正しく終了しなかったため、保存されていない文書が"
                          "残っています。\n\n%1（%2）\n\n復元しますか？"
                          "「いいえ」を選ぶと、この文書は破棄されます。")
        .arg(name, encodingDisplayName(document.format.encoding));
}

} // namespace

int offerRecoveredDocuments(Form1 &first)
{
    const QString folder = first.services().recoveryFolder;
    if (folder.isEmpty())
        return 0;
    const QFileInfoList files = QDir(folder).entryInfoList(
        {QStringLiteral("*.recovery")}, QDir::Files, QDir::Time | QDir::Reversed);
    int restored = 0;
    for (const QFileInfo &info : files) {
        const QString file = info.absoluteFilePath();
        // The lock is kept on the heap so that it can move, still held, to the window that
        // restores the document.
        auto lock = std::make_unique<QLockFile>(DocumentRecovery::lockFileFor(file));
        lock->setStaleLockTime(0);
        if (!lock->tryLock(0))
            continue; // its program still runs
        QString reason;
        const std::optional<QByteArray> bytes = readWholeFile(file, reason);
        const std::optional<UnsavedDocument> document =
            bytes ? parseRecoveryBytes(*bytes) : std::nullopt;
        if (!document) {
            QFile::remove(file);
            continue;
        }
        const MsgAnswer answer = first.services().messageBox->show(
            offerText(*document), MsgIcon::Question, MsgButtons::YesNo);
        if (answer != MsgAnswer::Yes) {
            QFile::remove(file);
            continue;
        }
        // The first restored document goes into the start-up window; each later one opens a new
        // window beside it.
        Form1 &window = restored == 0 ? first : first.openNewWindow();
        window.documents->restoreUnsaved(document->utf8, document->path, document->format);
        // The file stays locked while the window holds it, so another start-up skips it.
        window.recovery->adopt(file, std::move(lock));
        ++restored;
    }
    return restored;
}
