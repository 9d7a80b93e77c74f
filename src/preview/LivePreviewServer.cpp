#include "preview/LivePreviewServer.h"

#include "document/DocumentCodec.h"
#include "preview/LivePageScript.h"
#include "preview/LiveRequestRules.h"

#include <QFile>
#include <QFileInfo>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QMimeDatabase>
#include <QUrlQuery>
#include <QWebSocket>
#include <memory>

namespace
{

using Status = QHttpServerResponder::StatusCode;

// Nothing is kept by the browser, nothing is guessed about content types,
// and no address with the token is sent on to other sites.
// clang-format off
#define LIVE_HEADERS \
    {"Cache-Control", "no-store"}, \
    {"X-Content-Type-Options", "nosniff"}, \
    {"Referrer-Policy", "same-origin"}
// clang-format on

// An answer without content.
void refuse(QHttpServerResponder &responder, Status status)
{
    if (status == Status::MethodNotAllowed)
        responder.write({{"Allow", "GET, HEAD"}, LIVE_HEADERS}, status);
    else
        responder.write({LIVE_HEADERS}, status);
}

// HEAD gets the headers GET would, without the body.
void writeHeadersOnly(QHttpServerResponder &responder, const QByteArray &type, qint64 length)
{
    responder.writeStatusLine(Status::Ok);
    responder.writeHeaders(
        {{"Content-Type", type}, {"Content-Length", QByteArray::number(length)}, LIVE_HEADERS});
    responder.writeBody(QByteArray());
}

void writeBytes(QHttpServerResponder &responder, bool head, const QByteArray &type,
                const QByteArray &bytes)
{
    if (head)
        writeHeadersOnly(responder, type, bytes.size());
    else
        responder.write(bytes, {{"Content-Type", type}, LIVE_HEADERS});
}

void writeFile(QHttpServerResponder &responder, bool head, const QString &path)
{
    const QByteArray type = QMimeDatabase().mimeTypeForFile(path).name().toLatin1();
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::ReadOnly))
        refuse(responder, Status::NotFound);
    else if (head)
        writeHeadersOnly(responder, type, file->size());
    else if (file->size() == 0) // the responder streams only a device with something to read
        responder.write(QByteArray(), {{"Content-Type", type}, LIVE_HEADERS});
    else
        responder.write(file.release(), {{"Content-Type", type}, LIVE_HEADERS});
}

bool isUpgrade(const QHttpServerRequest &request)
{
    return !request.value("Upgrade").isEmpty();
}

} // namespace

QString LivePreviewServer::untitledPageName()
{
    return QStringLiteral("無題.html");
}

LivePreviewServer::LivePreviewServer(LiveDocument &document, QObject *parent)
    : QAbstractHttpServer(parent), document_(document), token_(newLiveToken())
{
    pause_.setSingleShot(true);
    pause_.setInterval(kPauseMilliseconds);
    connect(&pause_, &QTimer::timeout, this, &LivePreviewServer::reloadBrowsers);
    connect(this, &QAbstractHttpServer::newWebSocketConnection, this,
            &LivePreviewServer::acceptBrowsers);
    documentChanged();
}

LivePreviewServer::~LivePreviewServer()
{
    qDeleteAll(browsers_);
}

bool LivePreviewServer::start()
{
    port_ = listen(QHostAddress::LocalHost, 0);
    return port_ != 0;
}

QUrl LivePreviewServer::pageUrl() const
{
    if (port_ == 0)
        return {};
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(QStringLiteral("127.0.0.1"));
    url.setPort(port_);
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
    if (folder == folder_ && name == pageName_)
        return;
    folder_ = folder;
    pageName_ = name;
    if (port_ == 0)
        return;
    pause_.stop();
    tellBrowsers(QString::fromLatin1(pagePath()));
    Q_EMIT pageUrlChanged(pageUrl());
}

bool LivePreviewServer::handleRequest(const QHttpServerRequest &request, QTcpSocket *socket)
{
    // A WebSocket is accepted only as the reload channel; refused, the
    // connection is dropped without an answer.
    if (isUpgrade(request))
        return isReloadChannel(request);
    answer(request, socket);
    return true;
}

void LivePreviewServer::missingHandler(const QHttpServerRequest &request, QTcpSocket *socket)
{
    if (isUpgrade(request))
        return;
    QHttpServerResponder responder = makeResponder(request, socket);
    refuse(responder, Status::NotFound);
}

bool LivePreviewServer::isReloadChannel(const QHttpServerRequest &request) const
{
    return request.method() == QHttpServerRequest::Method::Get &&
           isOwnHost(request.value("Host"), port_) && isOwnOrigin(request.value("Origin"), port_) &&
           request.url().path(QUrl::FullyEncoded).toLatin1() == reloadPath();
}

void LivePreviewServer::acceptBrowsers()
{
    while (hasPendingWebSocketConnections()) {
        QWebSocket *browser = nextPendingWebSocketConnection().release();
        browsers_ << browser;
        connect(browser, &QWebSocket::disconnected, this, [this, browser] {
            browsers_.removeOne(browser);
            browser->deleteLater();
        });
        // The text changed between the page's answer and its channel.
        const quint64 shown =
            QUrlQuery(browser->requestUrl()).queryItemValue(QStringLiteral("v")).toULongLong();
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

void LivePreviewServer::answer(const QHttpServerRequest &request, QTcpSocket *socket)
{
    QHttpServerResponder responder = makeResponder(request, socket);
    if (!isOwnHost(request.value("Host"), port_))
        return refuse(responder, Status::Forbidden);
    const auto method = request.method();
    const auto segments =
        segmentsAfterToken(request.url().path(QUrl::FullyEncoded).toLatin1(), token_);
    if (!segments)
        return refuse(responder, Status::NotFound);
    if (method != QHttpServerRequest::Method::Get && method != QHttpServerRequest::Method::Head)
        return refuse(responder, Status::MethodNotAllowed);
    const bool head = method == QHttpServerRequest::Method::Head;
    if (*segments == QStringList{pageName_}) {
        const QByteArray type =
            "text/html; charset=" + encodingDisplayName(document_.format().encoding).toLatin1();
        return writeBytes(responder, head, type, pageBytes());
    }
    const QString file = servedFile(folder_, *segments);
    if (file.isEmpty())
        return refuse(responder, Status::NotFound);
    writeFile(responder, head, file);
}

const QByteArray &LivePreviewServer::pageBytes()
{
    if (encodedVersion_ != version_) {
        const QByteArray page =
            withLivePageScript(document_.utf8Text(), livePageScript(reloadPath(), version_));
        encodedPage_ = encodeForBrowser(page, document_.format());
        encodedVersion_ = version_;
    }
    return encodedPage_;
}
