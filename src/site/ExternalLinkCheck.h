#pragma once

#include "check/TidyRun.h"

#include <QHash>
#include <QNetworkAccessManager>
#include <QObject>
#include <QSet>
#include <QStringList>

#include <deque>

class QNetworkReply;

// Asks the servers of external links whether their pages are there: HEAD
// first, then GET (read no further than its headers) where the answer to
// HEAD is not a success; at most four requests at a time and one per host, each given up
// after the timeout; redirects are followed (ten at most) and reported. A
// link that cannot be reached is a warning with the HTTP status or the
// network error, never an error: the page may be there tomorrow.
class ExternalLinkCheck : public QObject
{
    Q_OBJECT
public:
    static constexpr int kTimeoutMs = 10'000;
    static constexpr int kAtOnce = 4;

    // The targets as written in the pages ("http://...", "//host/..."),
    // each asked once.
    explicit ExternalLinkCheck(const QStringList &targets, int timeoutMs = kTimeoutMs,
                               QObject *parent = nullptr);

    void start();
    void cancel();
    int total() const { return total_; }

Q_SIGNALS:
    void checked(const QString &target, FindingKind kind, const QString &message);
    void progress(int done, int total);
    void finished();

private:
    struct Pending {
        QString target;
        QUrl url;
    };
    void pump();
    void ask(const Pending &link, bool head);
    void answered(QNetworkReply *reply, const Pending &link, bool head);
    void report(const Pending &link, FindingKind kind, const QString &message);

    QNetworkAccessManager network_;
    int timeoutMs_;
    // Links waiting, by host, hosts in the order first met.
    QHash<QString, std::deque<Pending>> waiting_;
    QStringList hosts_;
    QSet<QString> busyHosts_;
    QSet<QNetworkReply *> replies_;
    int total_ = 0;
    int done_ = 0;
    bool cancelled_ = false;
};
