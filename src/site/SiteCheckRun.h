#pragma once

#include "site/SiteFinding.h"

#include <QObject>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

// One run of the site check on threads of its own: the window thread only
// receives the rows, in batches, and the progress.
class SiteCheckRun : public QObject
{
    Q_OBJECT
public:
    SiteCheckRun(const QString &root, QObject *parent = nullptr);
    // Stops the check and waits for its threads.
    ~SiteCheckRun() override;

    const QString &root() const { return root_; }
    bool isRunning() const { return running_; }
    void cancel() { cancel_ = true; }

Q_SIGNALS:
    void findings(std::vector<SiteFinding> rows);
    void progress(int done, int total);
    // The check has ended, cancelled or not.
    void finished();

private:
    QString root_;
    std::atomic<bool> cancel_{false};
    bool running_ = true;
    std::thread thread_;
};
