#include "search/GrepRun.h"

#include <QDir>
#include <QFileInfo>
#include <QThread>

GrepRun::GrepRun(GrepScope scope, GrepPattern pattern, QHash<QString, QByteArray> openTexts,
                 QObject *parent)
    : QObject(parent), scope_(std::move(scope)), pattern_(std::move(pattern)), prefilter_(pattern_),
      openTexts_(std::move(openTexts))
{
}

GrepRun::~GrepRun()
{
    stop();
    for (std::thread &thread : threads_)
        thread.join();
}

void GrepRun::start()
{
    running_ = true;
    const int workers = qMax(1, QThread::idealThreadCount());
    workersLeft_ = workers;
    threads_.emplace_back([this] { list(); });
    for (int i = 0; i < workers; ++i)
        threads_.emplace_back([this] { work(); });
}

void GrepRun::stop()
{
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
    listingDone_ = true;
    listed_.notify_all();
}

GrepFile GrepRun::search(const QString &path) const
{
    if (!openTexts_.isEmpty()) {
        const auto open = openTexts_.constFind(QFileInfo(path).canonicalFilePath());
        if (open != openTexts_.cend())
            return searchDocumentText(path, *open, pattern_);
    }
    return searchFile(path, pattern_, prefilter_);
}

void GrepRun::work()
{
    for (;;) {
        QString path;
        {
            std::unique_lock lock(mutex_);
            listed_.wait(lock, [this] { return stop_ || !queue_.empty() || listingDone_; });
            if (stop_ || queue_.empty())
                break;
            path = std::move(queue_.front());
            queue_.pop_front();
        }
        GrepFile file = search(path);
        file.relativePath = QDir(scope_.folder).relativeFilePath(path);
        if (file.skipped.isEmpty())
            ++searched_;
        if (file.matches.isEmpty() && file.skipped.isEmpty())
            continue;
        const std::lock_guard lock(mutex_);
        outbox_.push_back(std::move(file));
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
    QMetaObject::invokeMethod(
        this,
        [this] {
            deliver();
            running_ = false;
            Q_EMIT finished(stop_);
        },
        Qt::QueuedConnection);
}

void GrepRun::deliver()
{
    std::vector<GrepFile> files;
    {
        const std::lock_guard lock(mutex_);
        files.swap(outbox_);
        deliveryPosted_ = false;
    }
    if (files.empty())
        return;
    QList<GrepFile> batch;
    batch.reserve(qsizetype(files.size()));
    for (GrepFile &file : files) {
        if (!file.skipped.isEmpty()) {
            ++skipped_;
        } else {
            ++matchedFiles_;
            matches_ += file.matches.size();
        }
        batch << std::move(file);
    }
    Q_EMIT found(batch);
}
