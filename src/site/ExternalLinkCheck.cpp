/*
 * Checks external link targets over HTTP with one QNetworkAccessManager. The constructor drops
 * repeated targets and queues the rest by lower-case host. start() begins the run. pump() sends
 * requests, no more than kAtOnce at a time and one per host. ask() sends a HEAD or a GET, and
 * answered() turns each reply into a finding. report() emits that finding, frees the host and
 * pumps again until done_ reaches total_. cancel() empties the queues and aborts the live replies;
 * answered() then reports nothing.
 */
#include "site/ExternalLinkCheck.h"

#include <QNetworkReply>
#include <QNetworkRequest>

namespace
{

QUrl urlOf(const QString &target)
{
    QString text = target.trimmed();
    text.replace(QStringLiteral("&amp;"), QStringLiteral("&"), Qt::CaseInsensitive);
    if (text.startsWith(u"//"))
        text.prepend(u"https:");
    return QUrl(text, QUrl::TolerantMode);
}

} // namespace

ExternalLinkCheck::ExternalLinkCheck(const QStringList &targets, int timeoutMs, QObject *parent)
    : QObject(parent), timeoutMs_(timeoutMs)
{
    // Redirects are followed except those from https to http.
    network_.setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    // Repeats are judged on the target text as written, so two spellings of one URL are each
    // asked.
    QSet<QString> seen;
    for (const QString &target : targets) {
        if (seen.contains(target))
            continue;
        seen.insert(target);
        const QUrl url = urlOf(target);
        const QString host = url.host().toLower();
        if (!waiting_.contains(host))
            hosts_ << host;
        waiting_[host].push_back({target, url});
        ++total_;
    }
}

void ExternalLinkCheck::start()
{
    // With no targets, finished is emitted at once and progress never is.
    if (total_ == 0) {
        Q_EMIT finished();
        return;
    }
    Q_EMIT progress(0, total_);
    pump();
}

void ExternalLinkCheck::cancel()
{
    cancelled_ = true;
    waiting_.clear();
    for (QNetworkReply *reply : QSet<QNetworkReply *>(replies_))
        reply->abort();
}

void ExternalLinkCheck::pump()
{
    for (const QString &host : hosts_) {
        // The limit is checked before each host. A busy host is skipped, which keeps one request
        // per host.
        if (replies_.size() >= kAtOnce)
            return;
        auto links = waiting_.find(host);
        if (busyHosts_.contains(host) || links == waiting_.end() || links->empty())
            continue;
        const Pending link = links->front();
        links->pop_front();
        busyHosts_.insert(host);
        // An unusable URL is reported at once, without a request. report() frees the host and
        // pumps again.
        if (!link.url.isValid() || link.url.host().isEmpty()) {
            report(link, FindingKind::Warning,
                   QStringLiteral("外部リンクに届きません（URL が正しくありません）"));
            continue;
        }
        ask(link, true);
    }
}

void ExternalLinkCheck::ask(const Pending &link, bool head)
{
    QNetworkRequest request(link.url);
    request.setTransferTimeout(timeoutMs_);
    request.setMaximumRedirectsAllowed(10);
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Kelvara link check"));
    QNetworkReply *reply = head ? network_.head(request) : network_.get(request);
    replies_.insert(reply);
    if (!head) {
        // The status is all the check needs: the body is not read.
        connect(reply, &QNetworkReply::metaDataChanged, reply, [reply] {
            const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
            // A GET is aborted as soon as a status outside 3xx is known. Redirects are let through
            // so the manager can follow them. The status is kept in a property that answered()
            // reads first, so the aborted reply counts by its status.
            if (status.isValid() && (status.toInt() < 300 || status.toInt() >= 400)) {
                reply->setProperty("statusBeforeAbort", status);
                reply->abort();
            }
        });
    }
    connect(reply, &QNetworkReply::finished, this,
            [this, reply, link, head] { answered(reply, link, head); });
}

void ExternalLinkCheck::answered(QNetworkReply *reply, const Pending &link, bool head)
{
    replies_.remove(reply);
    reply->deleteLater();
    if (cancelled_)
        return;
    QVariant status = reply->property("statusBeforeAbort");
    if (!status.isValid())
        status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // Code 0 means there was no HTTP status: a network error or the timeout.
    const int code = status.isValid() ? status.toInt() : 0;
    const bool reached = code >= 200 && code < 400;
    // A HEAD answered with a failing status is retried as a GET. A HEAD with no status at all is
    // final.
    if (head && code > 0 && !reached) {
        // Some servers refuse HEAD (405, 501) or answer it wrongly; one
        // that did not answer at all is not asked again.
        ask(link, false);
        return;
    }
    // The reply's URL is the one reached after any redirects, so a difference from the asked URL
    // means the link was moved.
    const QUrl last = reply->url();
    const QString moved =
        last != link.url ? QStringLiteral("、転送先 ") + last.toString() : QString();
    if (reached) {
        report(link, FindingKind::Information,
               moved.isEmpty()
                   ? QStringLiteral("外部リンク: あります（HTTP %1）").arg(code)
                   : QStringLiteral("外部リンク: 転送されます（HTTP %1%2）").arg(code).arg(moved));
    } else if (code > 0) {
        report(link, FindingKind::Warning,
               QStringLiteral("外部リンクに届きません（HTTP %1%2）").arg(code).arg(moved));
    } else if (reply->error() == QNetworkReply::OperationCanceledError) {
        report(link, FindingKind::Warning,
               QStringLiteral("外部リンクに届きません（%1 秒たっても応答がありません）")
                   .arg(timeoutMs_ / 1000.0));
    } else {
        report(link, FindingKind::Warning,
               QStringLiteral("外部リンクに届きません（%1）").arg(reply->errorString()));
    }
}

void ExternalLinkCheck::report(const Pending &link, FindingKind kind, const QString &message)
{
    // The host is freed under the same lower-case key that the constructor queued it by.
    busyHosts_.remove(link.url.host().toLower());
    ++done_;
    Q_EMIT checked(link.target, kind, message);
    Q_EMIT progress(done_, total_);
    if (done_ == total_)
        Q_EMIT finished();
    else
        pump();
}
