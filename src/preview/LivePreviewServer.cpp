/*
 * Serves the live preview over HTTP and keeps its reload channels. The listener hands each
 * accepted socket to a LiveConnection, which asks answer() about each request; a valid WebSocket
 * upgrade goes to reloadChannels_, whose browsers acceptBrowsers keeps. textChanged and
 * documentChanged raise version_, which decides when pageBytes encodes again and whether a new
 * channel reloads at once. Reloads wait for pause_, while a new page address is sent at once.
 */
#include "preview/LivePreviewServer.h"

#include "document/DocumentCodec.h"
#include "preview/HttpRequestHead.h"
#include "preview/LiveConnection.h"
#include "preview/LiveListener.h"
#include "preview/LivePageScript.h"
#include "preview/LiveRequestRules.h"

#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QTcpSocket>
#include <QUrlQuery>
#include <QWebSocket>
#include <unistd.h>

namespace
{

// The browser's page sends nothing on its reload channel but the closing.
constexpr qint64 kMaxBrowserMessage = 1024;

} // namespace

QString LivePreviewServer::untitledPageName()
{
    return QStringLiteral("無題.html");
}

LivePreviewServer::LivePreviewServer(LiveDocument &document, const LiveLimits &limits,
                                     QObject *parent)
    : QObject(parent), document_(document), limits_(limits), token_(newLiveToken()),
      listener_(new LiveListener(limits.connections, this)),
      reloadChannels_(QStringLiteral("Kelvara"), QWebSocketServer::NonSecureMode)
{
    pause_.setSingleShot(true);
    pause_.setInterval(kPauseMilliseconds);
    connect(&pause_, &QTimer::timeout, this, &LivePreviewServer::reloadBrowsers);
    connect(listener_, &QTcpServer::newConnection, this, &LivePreviewServer::acceptConnections);
    // A reload channel that never finishes its handshake gets the same time as a request.
    reloadChannels_.setHandshakeTimeout(limits.requestMilliseconds);
    connect(&reloadChannels_, &QWebSocketServer::newConnection, this,
            &LivePreviewServer::acceptBrowsers);
    // Sets the first folder and page name; with port_ still 0 it tells no browser and emits
    // nothing.
    documentChanged();
}

LivePreviewServer::~LivePreviewServer()
{
    // acceptBrowsers took each browser out of the object tree, so they are deleted here.
    qDeleteAll(browsers_);
}

bool LivePreviewServer::start()
{
    if (!listener_->listen(QHostAddress::LocalHost, 0))
        return false;
    port_ = listener_->serverPort();
    return true;
}

int LivePreviewServer::connectionCount() const
{
    return listener_->openConnections();
}

QUrl LivePreviewServer::pageUrl() const
{
    if (port_ == 0)
        return {};
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(QStringLiteral("127.0.0.1"));
    url.setPort(port_);
    // Set in decoded mode, a name with blanks or non-ASCII letters comes out percent-encoded in
    // the fully encoded path pagePath returns.
    url.setPath(u'/' + QString::fromLatin1(token_) + u'/' + pageName_, QUrl::DecodedMode);
    return url;
}

QByteArray LivePreviewServer::pagePath() const
{
    return pageUrl().path(QUrl::FullyEncoded).toLatin1();
}

QByteArray LivePreviewServer::reloadPath() const
{
    return '/' + token_ + "/.reload";
}

void LivePreviewServer::textChanged()
{
    ++version_;
    // Restarting the single-shot timer moves the reload on: changes 100 ms apart reload 200 ms
    // after the last one. With no browser open, nothing is scheduled.
    if (!browsers_.isEmpty())
        pause_.start();
}

void LivePreviewServer::documentChanged()
{
    ++version_; // the format may have changed
    const QString path = document_.filePath();
    const QString folder =
        path.isEmpty() ? QString() : QFileInfo(QFileInfo(path).absolutePath()).canonicalFilePath();
    const QString name = path.isEmpty() ? untitledPageName() : QFileInfo(path).fileName();
    // The folder counts as the same only when its canonical path matches and folder_ is open
    // exactly when there is a folder; a save under a new name in the same folder keeps folder_ and
    // changes only pageName_.
    const bool sameFolder = folder == folderPath_ && folder_.isOpen() == !folder.isEmpty();
    if (sameFolder && name == pageName_)
        return;
    if (!sameFolder)
        folder_ = ServedFolder(folder);
    folderPath_ = folder;
    pageName_ = name;
    if (port_ == 0)
        return;
    // The browsers load the new address, which shows the current text, so a pending reload is
    // dropped.
    pause_.stop();
    tellBrowsers(QString::fromLatin1(pagePath()));
    Q_EMIT pageUrlChanged(pageUrl());
}

void LivePreviewServer::acceptConnections()
{
    while (QTcpSocket *socket = listener_->nextPendingConnection())
        new LiveConnection(
            socket, limits_, [this](const HttpRequestHead &request) { return answer(request); },
            [this](QTcpSocket *channel) {
                // Parenting the socket to reloadChannels_ lets acceptBrowsers find it among that
                // server's children afterwards.
                channel->setParent(&reloadChannels_);
                reloadChannels_.handleConnection(channel);
            },
            this);
}

LiveAnswer LivePreviewServer::answer(const HttpRequestHead &request)
{
    // Only the reload channel may change protocols.
    if (!request.values("Upgrade").isEmpty()) {
        // A request carrying any Upgrade header is either the reload channel or refused and
        // closed, before its path or method is looked at.
        if (!isReloadChannel(request)) {
            LiveAnswer refused = LiveAnswer::empty(400);
            refused.close = true;
            return refused;
        }
        LiveAnswer upgrade;
        upgrade.upgrade = true;
        return upgrade;
    }
    const std::optional<QByteArray> path = targetPath(request.target, port_);
    const std::optional<QByteArray> host = request.single("Host");
    // A wrong target or Host gets 403, a path outside the token 404, and only after both a method
    // other than GET or HEAD gets 405.
    if (!path || !host || !isOwnHost(*host, port_))
        return LiveAnswer::empty(403);
    const auto segments = segmentsAfterToken(*path, token_);
    if (!segments)
        return LiveAnswer::empty(404);
    const bool head = request.method == "HEAD";
    if (request.method != "GET" && !head) {
        LiveAnswer refused = LiveAnswer::empty(405);
        refused.headers = {{"Allow", "GET, HEAD"}};
        return refused;
    }
    // Only a single segment equal to the page's name is the page; any other path is looked up in
    // the folder.
    if (*segments == QStringList{pageName_}) {
        LiveAnswer page;
        page.headers = {
            {"Content-Type",
             "text/html; charset=" + encodingDisplayName(document_.format().encoding).toLatin1()}};
        page.bytes = head ? QByteArray() : pageBytes();
        // A HEAD answer still needs the length, so it encodes the text as a GET would.
        page.length = pageBytes().size();
        return page;
    }
    return answerFile(*segments, head);
}

LiveAnswer LivePreviewServer::answerFile(const QStringList &segments, bool head)
{
    const int descriptor = folder_.openFile(segments);
    if (descriptor < 0)
        return LiveAnswer::empty(404);
    auto file = std::make_shared<QFile>();
    // AutoCloseHandle gives the descriptor to the QFile; only when opening fails is it closed
    // here.
    if (!file->open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return LiveAnswer::empty(404);
    }
    LiveAnswer answer;
    const QString type =
        QMimeDatabase().mimeTypeForFileNameAndData(segments.last(), file.get()).name();
    answer.headers = {{"Content-Type", type.toLatin1()}};
    answer.length = file->size();
    // For HEAD the file is dropped with its shared pointer while its size stays in length.
    if (!head)
        answer.file = std::move(file);
    return answer;
}

bool LivePreviewServer::isReloadChannel(const HttpRequestHead &request) const
{
    const std::optional<QByteArray> host = request.single("Host");
    const std::optional<QByteArray> origin = request.single("Origin");
    const std::optional<QByteArray> path = targetPath(request.target, port_);
    // All must hold: GET, an Upgrade listing websocket, one Host and one Origin of this server,
    // and a path equal to the reload path.
    return request.method == "GET" && request.hasToken("Upgrade", "websocket") && host &&
           isOwnHost(*host, port_) && origin && isOwnOrigin(*origin, port_) && path &&
           *path == reloadPath();
}

void LivePreviewServer::acceptBrowsers()
{
    while (reloadChannels_.hasPendingConnections()) {
        QWebSocket *browser = reloadChannels_.nextPendingConnection();
        browser->setParent(nullptr);
        // The WebSocket leaves its connection's socket behind: it goes with
        // the WebSocket, after it.
        const QObjectList children = reloadChannels_.children();
        for (QObject *child : children)
            if (auto *socket = qobject_cast<QTcpSocket *>(child);
                socket && socket->peerPort() == browser->peerPort())
                socket->setParent(browser);
        browser->setMaxAllowedIncomingFrameSize(kMaxBrowserMessage);
        browser->setMaxAllowedIncomingMessageSize(kMaxBrowserMessage);
        browsers_ << browser;
        connect(browser, &QWebSocket::disconnected, this, [this, browser] {
            browsers_.removeOne(browser);
            browser->deleteLater();
        });
        // The text changed between the page's answer and its channel.
        const quint64 shown =
            QUrlQuery(browser->requestUrl()).queryItemValue(QStringLiteral("v")).toULongLong();
        // toULongLong gives 0 for a missing v, which version_ (starting at 1 and only rising)
        // never equals, so such a page reloads; while pause_ runs, its timeout reloads every
        // browser anyway.
        if (shown != version_ && !pause_.isActive())
            browser->sendTextMessage(QStringLiteral("reload"));
    }
}

void LivePreviewServer::tellBrowsers(const QString &message)
{
    for (QWebSocket *browser : std::as_const(browsers_))
        browser->sendTextMessage(message);
}

void LivePreviewServer::reloadBrowsers()
{
    tellBrowsers(QStringLiteral("reload"));
    Q_EMIT reloadSent();
}

const QByteArray &LivePreviewServer::pageBytes()
{
    // The script embeds version_, so the served page's v is the version it was encoded at;
    // encodedVersion_ starting at 0 forces the first encoding.
    if (encodedVersion_ != version_) {
        const QByteArray page =
            withLivePageScript(document_.utf8Text(), livePageScript(reloadPath(), version_));
        encodedPage_ = encodeForBrowser(page, document_.format());
        encodedVersion_ = version_;
    }
    return encodedPage_;
}
