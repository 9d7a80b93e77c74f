#include "site/SiteCheckRun.h"

#include "site/SiteCheck.h"

SiteCheckRun::SiteCheckRun(const QString &root, QObject *parent) : QObject(parent), root_(root)
{
    // Queued calls to this object are dropped once it is gone.
    thread_ = std::thread([this] {
        SiteCheckCalls calls;
        calls.cancel = &cancel_;
        calls.findings = [this](std::vector<SiteFinding> rows) {
            QMetaObject::invokeMethod(
                this,
                [this, rows = std::move(rows)]() mutable { Q_EMIT findings(std::move(rows)); },
                Qt::QueuedConnection);
        };
        // A few dozen updates for the whole run are enough for the eye.
        calls.progress = [this](int done, int total) {
            if (done == total || done % std::max(1, total / 50) == 0)
                QMetaObject::invokeMethod(
                    this, [this, done, total] { Q_EMIT progress(done, total); },
                    Qt::QueuedConnection);
        };
        checkSite(root_, calls);
        QMetaObject::invokeMethod(
            this,
            [this] {
                running_ = false;
                Q_EMIT finished();
            },
            Qt::QueuedConnection);
    });
}

SiteCheckRun::~SiteCheckRun()
{
    cancel_ = true;
    thread_.join();
}
