#pragma once

#include "document/DocumentFormat.h"
#include "preview/LiveAnswer.h"
#include "preview/ServedFolder.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QTimer>
#include <QUrl>
#include <QWebSocketServer>

class LiveListener;
class QTcpSocket;
class QWebSocket;
struct HttpRequestHead;

// What the live preview shows: the document as it stands in the editor.
class LiveDocument
{
public:
    virtual ~LiveDocument() = default;
    // The whole text in UTF-8, valid until the text next changes.
    virtual QByteArrayView utf8Text() const = 0;
    virtual DocumentFormat format() const = 0;
    // The document's file; empty while it has never been saved.
    virtual QString filePath() const = 0;
};

// The live preview's web server, running from start() until it is
// destroyed. It listens on 127.0.0.1 only, for programs of the user running
// this one, and serves, below a random token, the document's text as the
// page (in the document's own encoding, with a script that reloads it when
// the text changes) and the regular files of the document's folder that the
// page names. Only GET and HEAD, and only for a Host header of this server;
// everything else gets an empty answer. Connections, request sizes and
// times are limited (LiveLimits). A page in a browser keeps a WebSocket
// open to learn of changes; the text is encoded only when a browser asks
// for the page.
class LivePreviewServer : public QObject
{
    Q_OBJECT
public:
    // How long typing must pause before the browsers reload.
    static constexpr int kPauseMilliseconds = 200;
    // The page's name while the document has no file.
    static QString untitledPageName();

    explicit LivePreviewServer(LiveDocument &document, const LiveLimits &limits = {},
                               QObject *parent = nullptr);
    ~LivePreviewServer() override;

    // Listens on a free port of 127.0.0.1; false when none could be had.
    bool start();
    // The page's address; empty before start().
    QUrl pageUrl() const;
    // The pages open in browsers now.
    qsizetype browserCount() const { return browsers_.size(); }
    // The connections open now, reload channels included.
    int connectionCount() const;

    // The text has changed: the browsers reload once typing pauses.
    void textChanged();
    // The document has become another file, or has been saved under
    // another name or format: the browsers go to the page's new address.
    void documentChanged();

Q_SIGNALS:
    void pageUrlChanged(const QUrl &url);
    // The browsers have been told to reload (for measuring).
    void reloadSent();

private:
    void acceptConnections();
    LiveAnswer answer(const HttpRequestHead &request);
    LiveAnswer answerFile(const QStringList &segments, bool head);
    bool isReloadChannel(const HttpRequestHead &request) const;
    void acceptBrowsers();
    void tellBrowsers(const QString &message);
    void reloadBrowsers();
    // The page with its script, encoded once for each version of the text.
    const QByteArray &pageBytes();
    QByteArray pagePath() const;
    QByteArray reloadPath() const;

    LiveDocument &document_;
    LiveLimits limits_;
    QByteArray token_;
    quint16 port_ = 0;
    LiveListener *listener_;
    QWebSocketServer reloadChannels_;
    // The document's folder, held open; none for an untitled document.
    QString folderPath_;
    ServedFolder folder_;
    QString pageName_;
    quint64 version_ = 1;
    quint64 encodedVersion_ = 0;
    QByteArray encodedPage_;
    QList<QWebSocket *> browsers_;
    QTimer pause_;
};
