/*
 * Keeps a recovery copy of an unsaved document. A timer calls writeNow each interval; it writes
 * the text box's UTF-8 text, the document's file name and its format into a file in a private
 * folder, and that file is held under a lock. The file and its lock are made together on the first
 * write and dropped together by discard. discard also runs when a file is read or written, or when
 * writeNow finds nothing unsaved. adopt swaps in a file found earlier, with its lock. Each edit
 * sets changedSinceWrite_ and each successful write clears it, so an unchanged document is not
 * written again.
 */
#include "app/DocumentRecovery.h"

#include "app/DocumentCommands.h"
#include "app/DocumentWindow.h"
#include "document/DocumentFile.h"
#include "document/RecoveryFile.h"
#include "editor/TextBox.h"
#include "panels/Module1.h"
#include "platform/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QUuid>

namespace
{

constexpr int kDefaultIntervalSeconds = 60;

// Recovery files may hold what the user wrote: the folder is the user's alone.
bool makePrivateFolder(const QString &folder)
{
    // mkpath also succeeds when the folder already exists; the permissions are then set on it
    // again.
    if (!QDir().mkpath(folder))
        return false;
    return QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace

int recoveryIntervalSeconds(SettingsStore &settings)
{
    bool ok = false;
    const int seconds =
        settings
            .GetSetting(settingsAppName(), QStringLiteral("Recovery"), QStringLiteral("Interval"))
            .toInt(&ok);
    // A missing, unparsable, zero or negative value falls back to 60: "abc" or "0" gives 60, "30"
    // gives 30.
    return ok && seconds > 0 ? seconds : kDefaultIntervalSeconds;
}

DocumentRecovery::DocumentRecovery(DocumentWindow &form, DocumentCommands &documents,
                                   QString folder, int intervalSeconds)
    : QObject(&form.widget()), form_(form), documents_(documents), folder_(std::move(folder))
{
    // With no folder nothing is connected and the timer never starts; writeNow returns at once and
    // discard finds no file.
    if (folder_.isEmpty())
        return;
    connect(&form.textBox(), &TextBox::contentChanged, this, [this] { changedSinceWrite_ = true; });
    // Reading or writing a file leaves nothing unsaved, so the copy goes.
    connect(&documents, &DocumentCommands::fileUsed, this, &DocumentRecovery::discard);
    timer_.setInterval(intervalSeconds * 1000);
    connect(&timer_, &QTimer::timeout, this, &DocumentRecovery::writeNow);
    timer_.start();
}

// The lock goes with the object; the recovery file stays unless discarded,
// so a program told to end keeps what it wrote for the next start.
DocumentRecovery::~DocumentRecovery() = default;

QString DocumentRecovery::lockFileFor(const QString &file)
{
    return file + QStringLiteral(".lock");
}

bool DocumentRecovery::lockNewFile()
{
    if (!makePrivateFolder(folder_))
        return false;
    // A fresh random name for each file keeps windows and runs from sharing one.
    const QString file = QDir(folder_).filePath(QUuid::createUuid().toString(QUuid::WithoutBraces) +
                                                QStringLiteral(".recovery"));
    auto lock = std::make_unique<QLockFile>(lockFileFor(file));
    lock->setStaleLockTime(0);
    // tryLock(0) does not wait; on failure file_ stays empty, so the next tick tries again with a
    // new name.
    if (!lock->tryLock(0))
        return false;
    file_ = file;
    lock_ = std::move(lock);
    return true;
}

void DocumentRecovery::writeNow()
{
    if (folder_.isEmpty())
        return;
    // Nothing unsaved needs no copy, and a copy left from before is removed.
    if (!form_.module1().bModified) {
        discard();
        return;
    }
    // Skips only when nothing changed and the file still exists; a copy deleted from outside is
    // written again.
    if (!changedSinceWrite_ && !file_.isEmpty() && QFile::exists(file_))
        return;
    if (file_.isEmpty() && !lockNewFile())
        return;
    const QByteArray bytes =
        recoveryBytes(form_.textBox().wholeUtf8(), form_.module1().sFileName, documents_.format());
    QString reason;
    // On failure changedSinceWrite_ stays set, so the next tick retries; the reason is not shown
    // to the user.
    if (writeFileAtomically(file_, bytes, reason))
        changedSinceWrite_ = false;
}

void DocumentRecovery::discard()
{
    changedSinceWrite_ = false;
    if (file_.isEmpty())
        return;
    // The file is removed while its lock is still held, so a recovery file never lies there
    // unlocked.
    QFile::remove(file_);
    lock_.reset();
    file_.clear();
}

void DocumentRecovery::adopt(const QString &file, std::unique_ptr<QLockFile> lock)
{
    // Drops this window's own copy and lock before taking the found one.
    discard();
    file_ = file;
    lock_ = std::move(lock);
    changedSinceWrite_ = false;
}
