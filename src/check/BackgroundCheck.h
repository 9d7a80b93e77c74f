#pragma once

#include "check/PageCheck.h"

#include <QObject>
#include <QThread>

#include <vector>

// Checks pages on a thread of its own, one at a time: a page asked for
// while another is checked waits, and a later one takes its turn.
class BackgroundCheck : public QObject
{
    Q_OBJECT
public:
    explicit BackgroundCheck(QObject *parent = nullptr);
    ~BackgroundCheck() override;

    // Checks the page; `version` names the text it was taken from.
    void request(QByteArray page, quint64 version);
    bool isBusy() const { return busy_; }

Q_SIGNALS:
    // On the thread of this object: the findings of the page of `version`.
    void checked(quint64 version, std::vector<Finding> findings);

private:
    void finished(quint64 version, std::vector<Finding> findings);
    void start(QByteArray page, quint64 version);

    QThread thread_;
    QObject *worker_;
    bool busy_ = false;
    QByteArray waitingPage_;
    quint64 waitingVersion_ = 0;
    bool waiting_ = false;
};
