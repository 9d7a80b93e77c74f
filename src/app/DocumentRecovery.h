#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <memory>

class DocumentCommands;
class DocumentWindow;
class QLockFile;
class SettingsStore;

// A window's recovery file: while its document holds unsaved changes, the
// text is written every interval (and on demand, as when the program is
// told to end) into the user's data folder, never beside the document's own
// file. Saving, opening another file or closing the window removes it.
//
// Each recovery file has a lock file that the writing process holds while
// it runs: a recovery file whose lock nobody holds is left from a program
// that ended without closing its window, and is offered back at the next
// start (see offerRecoveredDocuments).
class DocumentRecovery : public QObject
{
    Q_OBJECT
public:
    // folder empty: no recovery files. intervalSeconds: how often an
    // unsaved document is written.
    DocumentRecovery(DocumentWindow &form, DocumentCommands &documents, QString folder,
                     int intervalSeconds);
    ~DocumentRecovery() override;

    // Writes the unsaved document now if it changed since the last write.
    void writeNow();
    // Removes the recovery file: the document is saved, replaced or closed.
    void discard();
    // Takes over a recovery file found after a crash, with its held lock.
    void adopt(const QString &file, std::unique_ptr<QLockFile> lock);

    // The recovery file, empty before the first write.
    QString file() const { return file_; }

    // A recovery file's lock file.
    static QString lockFileFor(const QString &file);

private:
    bool lockNewFile();

    DocumentWindow &form_;
    DocumentCommands &documents_;
    QString folder_;
    QString file_;
    std::unique_ptr<QLockFile> lock_;
    QTimer timer_;
    bool changedSinceWrite_ = false;
};

// The interval setting, in seconds: section "Recovery", key "Interval".
int recoveryIntervalSeconds(SettingsStore &settings);
