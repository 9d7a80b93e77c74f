#pragma once

#include "search/GrepFileSearch.h"
#include "search/GrepFiles.h"
#include "search/GrepPattern.h"
#include "search/GrepResult.h"

#include <QHash>
#include <QObject>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

// One search across files, on threads of its own: one lists the folder,
// the others read and search the files as they are listed. What they find
// comes to the window thread in batches, as soon as the window takes them;
// stop() ends the search at the next file.
class GrepRun : public QObject
{
    Q_OBJECT
public:
    // openTexts: the text (UTF-8) of every file a window holds, by its
    // canonical path; such a file is searched in that text, not on disk.
    GrepRun(GrepScope scope, GrepPattern pattern, QHash<QString, QByteArray> openTexts,
            QObject *parent = nullptr);
    // Stops the search and waits for its threads.
    ~GrepRun() override;

    void start();
    void stop();
    bool isRunning() const { return running_; }
    // Counts so far; files and matches count when their batch has come.
    GrepTotals totals() const;

Q_SIGNALS:
    // Files with matches or left out, in the order they were searched.
    void found(const QList<GrepFile> &files);
    void finished(bool stopped);

private:
    void list();
    void work();
    GrepFile search(const QString &path) const;
    void deliver();
    // Counts the files of a batch as the window takes them.
    QList<GrepFile> batchOf(std::vector<GrepFile> &files);
    void workerDone();

    const GrepScope scope_;
    const GrepPattern pattern_;
    const BytePrefilter prefilter_;
    const QHash<QString, QByteArray> openTexts_;

    std::mutex mutex_;
    std::condition_variable listed_;
    std::deque<QString> queue_;
    bool listingDone_ = false;
    std::vector<GrepFile> outbox_;
    bool deliveryPosted_ = false;
    int workersLeft_ = 0;
    bool allSearched_ = false;

    std::atomic<bool> stop_{false};
    std::atomic<qsizetype> found_{0};
    std::atomic<qsizetype> searched_{0};
    std::atomic<qsizetype> hidden_{0};
    qsizetype skipped_ = 0; // window thread
    qsizetype matchedFiles_ = 0;
    qsizetype matches_ = 0;
    bool running_ = false;
    std::vector<std::thread> threads_;
};
