/*
 * Runs checkPage on a worker object in a low-priority thread and emits the findings back on this
 * object's thread, one check at a time. A page requested while busy is parked, replacing any page
 * parked before it, so only the newest one waits. finished starts the parked page before emitting.
 * busy_ and the parked page are touched only on this object's thread.
 */
#include "check/BackgroundCheck.h"

#include <QMetaObject>

BackgroundCheck::BackgroundCheck(QObject *parent) : QObject(parent), worker_(new QObject)
{
    thread_.setObjectName(QStringLiteral("PageCheck"));
    worker_->moveToThread(&thread_);
    connect(&thread_, &QThread::finished, worker_, &QObject::deleteLater);
    thread_.start(QThread::LowPriority);
}

BackgroundCheck::~BackgroundCheck()
{
    // A check under way runs to its end; its findings go nowhere.
    thread_.quit();
    thread_.wait();
}

void BackgroundCheck::request(QByteArray page, quint64 version)
{
    if (busy_) {
        waitingPage_ = std::move(page);
        waitingVersion_ = version;
        waiting_ = true;
        return;
    }
    start(std::move(page), version);
}

void BackgroundCheck::start(QByteArray page, quint64 version)
{
    busy_ = true;
    // The worker lives in the other thread, so this runs there; the result comes back queued so
    // that finished runs here.
    QMetaObject::invokeMethod(worker_, [this, page = std::move(page), version]() mutable {
        std::vector<Finding> findings = checkPage(std::move(page));
        QMetaObject::invokeMethod(
            this,
            [this, version, findings = std::move(findings)]() mutable {
                finished(version, std::move(findings));
            },
            Qt::QueuedConnection);
    });
}

void BackgroundCheck::finished(quint64 version, std::vector<Finding> findings)
{
    busy_ = false;
    if (waiting_) {
        waiting_ = false;
        start(std::move(waitingPage_), waitingVersion_);
    }
    Q_EMIT checked(version, std::move(findings));
}
