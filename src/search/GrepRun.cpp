/*
 * Runs one search on plain threads. A lister walks the scope into queue_, and workers take paths
 * from it, searching each file and putting those with matches or a skip reason into outbox_. The
 * queue and outbox are shared under mutex_, and listed_ wakes the workers. Workers post deliver(),
 * which runs on the window thread, hands the outbox over through found() in batches, and emits
 * finished() after the last worker ends.
 */
#include "search/GrepRun.h"

#include <QDir>
#include <QFileInfo>
#include <QThread>

#include <sys/resource.h>
#include <unistd.h>

namespace
{

// The window takes at most this many rows at a time, so that it paints and
// answers between batches however fast the matches come.
constexpr qsizetype kRowsPerBatch = 1000;

// The search's threads give way to the window thread, so that results show
// and the window answers while every core searches.
void yieldToTheWindow()
{
    ::setpriority(PRIO_PROCESS, id_t(::gettid()), 10);
}

} // namespace

GrepRun::GrepRun(GrepScope scope, GrepPattern pattern, QHash<QString, QByteArray> openTexts,
                 QObject *parent)
    : QObject(parent), scope_(std::move(scope)), pattern_(std::move(pattern)), prefilter_(pattern_),
      openTexts_(std::move(openTexts))
{
}

GrepRun::~GrepRun()
{
    // Stopping first wakes every waiting worker, so the joins below do not wait on an empty queue.
    stop();
    for (std::thread &thread : threads_)
        thread.join();
}

void GrepRun::start()
{
    running_ = true;
    const int workers = qMax(1, QThread::idealThreadCount());
    // workersLeft_ is set before any worker starts, so workerDone() reaches 0 only when the last
    // worker ends.
    workersLeft_ = workers;
    threads_.emplace_back([this] { list(); });
    for (int i = 0; i < workers; ++i)
        threads_.emplace_back([this] { work(); });
}

void GrepRun::stop()
{
    // The notify happens under the lock, so a worker that is between checking stop_ and waiting
    // cannot miss it.
    stop_ = true;
    const std::lock_guard lock(mutex_);
    listed_.notify_all();
}

GrepTotals GrepRun::totals() const
{
    GrepTotals totals;
    totals.found = found_;
    totals.searched = searched_;
    totals.hidden = hidden_;
    totals.skipped = skipped_;
    totals.matchedFiles = matchedFiles_;
    totals.matches = matches_;
    return totals;
}

void GrepRun::list()
{
    yieldToTheWindow();
    walkScope(
        scope_, stop_,
        [this](const QString &path) {
            ++found_;
            const std::lock_guard lock(mutex_);
            queue_.push_back(path);
            listed_.notify_one();
        },
        [this] { ++hidden_; });
    const std::lock_guard lock(mutex_);
    // Every waiting worker sees the end of the listing and leaves once the queue is empty.
    listingDone_ = true;
    listed_.notify_all();
}

GrepFile GrepRun::search(const QString &path) const
{
    if (!openTexts_.isEmpty()) {
        // A file a window holds is matched by its canonical path and searched in that window's
        // text instead.
        const auto open = openTexts_.constFind(QFileInfo(path).canonicalFilePath());
        if (open != openTexts_.cend())
            return searchDocumentText(path, *open, pattern_);
    }
    return searchFile(path, pattern_, prefilter_);
}

void GrepRun::work()
{
    yieldToTheWindow();
    for (;;) {
        QString path;
        {
            std::unique_lock lock(mutex_);
            listed_.wait(lock, [this] { return stop_ || !queue_.empty() || listingDone_; });
            // A stop leaves at once, even with paths still queued. Otherwise the loop ends only
            // when the queue is empty and the listing is done.
            if (stop_ || queue_.empty())
                break;
            path = std::move(queue_.front());
            queue_.pop_front();
        }
        GrepFile file = search(path);
        file.relativePath = QDir(scope_.folder).relativeFilePath(path);
        // searched_ counts here on the worker, while skipped files count only when their batch
        // reaches batchOf().
        if (file.skipped.isEmpty())
            ++searched_;
        if (file.matches.isEmpty() && file.skipped.isEmpty())
            continue;
        const std::lock_guard lock(mutex_);
        outbox_.push_back(std::move(file));
        // At most one deliver() is queued at a time; files added meanwhile go out in that call.
        if (!deliveryPosted_) {
            deliveryPosted_ = true;
            QMetaObject::invokeMethod(this, &GrepRun::deliver, Qt::QueuedConnection);
        }
    }
    workerDone();
}

void GrepRun::workerDone()
{
    const std::lock_guard lock(mutex_);
    if (--workersLeft_ > 0)
        return;
    // Posting deliver() here, even with an empty outbox, is what lets finished() be emitted.
    allSearched_ = true;
    if (!deliveryPosted_) {
        deliveryPosted_ = true;
        QMetaObject::invokeMethod(this, &GrepRun::deliver, Qt::QueuedConnection);
    }
}

void GrepRun::deliver()
{
    std::vector<GrepFile> files;
    bool more = false;
    bool last = false;
    {
        const std::lock_guard lock(mutex_);
        qsizetype rows = 0;
        size_t taken = 0;
        // Files are taken until their rows reach kRowsPerBatch, and at least one is always taken.
        // Files with 600 and 500 matches reach 601 rows, then 1102, so a batch can pass the limit
        // by one file.
        while (taken < outbox_.size() && (taken == 0 || rows < kRowsPerBatch))
            rows += 1 + outbox_[taken++].matches.size();
        files.assign(std::make_move_iterator(outbox_.begin()),
                     std::make_move_iterator(outbox_.begin() + qsizetype(taken)));
        outbox_.erase(outbox_.begin(), outbox_.begin() + qsizetype(taken));
        more = !outbox_.empty();
        // The rest comes in a batch of its own, after the window has had
        // its turn; a worker posts nothing meanwhile.
        deliveryPosted_ = more;
        // finished comes only after the last worker ends and the outbox is drained, so it follows
        // every found batch.
        last = !more && allSearched_;
    }
    if (!files.empty())
        Q_EMIT found(batchOf(files));
    // Posted after the paint the batch asked for.
    if (more)
        QMetaObject::invokeMethod(this, &GrepRun::deliver, Qt::QueuedConnection);
    if (last) {
        running_ = false;
        Q_EMIT finished(stop_);
    }
}

QList<GrepFile> GrepRun::batchOf(std::vector<GrepFile> &files)
{
    QList<GrepFile> batch;
    batch.reserve(qsizetype(files.size()));
    for (GrepFile &file : files) {
        // skipped_, matchedFiles_ and matches_ are plain fields counted here on the window thread.
        if (!file.skipped.isEmpty()) {
            ++skipped_;
        } else {
            ++matchedFiles_;
            matches_ += file.matches.size();
        }
        batch << std::move(file);
    }
    return batch;
}
