#pragma once

#include "document/DocumentFormat.h"

#include <QAbstractHttpServer>
#include <QByteArray>
#include <QList>
#include <QTimer>
#include <QUrl>

class QWebSocket;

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
// destroyed. It listens on 127.0.0.1 only and serves, below a random token,
// the document's text as the page (in the document's own encoding, with a
// script that reloads it when the text changes) and the regular files of
// the document's folder that the page names. Only GET and HEAD, and only
// for a Host header of this server; everything else gets an empty answer.
// A page in a browser keeps a WebSocket open to learn of changes; the text
// is encoded only when a browser asks for the page.
class LivePreviewServer : public QAbstractHttpServer
{
    Q_OBJECT
public:
    // How long typing must pause before the browsers reload.
    static constexpr int kPauseMilliseconds = 200;
    // The page's name while the document has no file.
    static QString untitledPageName();

    explicit LivePreviewServer(LiveDocument &document, QObject *parent = nullptr);
    ~LivePreviewServer() override;

    // Listens on a free port of 127.0.0.1; false when none could be had.
    bool start();
    // The page's address; empty before start().
    QUrl pageUrl() const;
    // The pages open in browsers now.
    qsizetype browserCount() const { return browsers_.size(); }

    // The text has changed: the browsers reload once typing pauses.
    void textChanged();
    // The document has become another file, or has been saved under
    // another name or format: the browsers go to the page's new address.
    void documentChanged();

Q_SIGNALS:
    void pageUrlChanged(const QUrl &url);
    // The browsers have been told to reload (for measuring).
    void reloadSent();

protected:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override;
    void missingHandler(const QHttpServerRequest &request, QTcpSocket *socket) override;

private:
    bool isReloadChannel(const QHttpServerRequest &request) const;
    void acceptBrowsers();
    void tellBrowsers(const QString &message);
    void reloadBrowsers();
    void answer(const QHttpServerRequest &request, QTcpSocket *socket);
    // The page with its script, encoded once for each version of the text.
    const QByteArray &pageBytes();
    QByteArray pagePath() const;
    QByteArray reloadPath() const;

    LiveDocument &document_;
    QByteArray token_;
    quint16 port_ = 0;
    // Where the document's file is, canonical; empty for an untitled one.
    QString folder_;
    QString pageName_;
    quint64 version_ = 1;
    quint64 encodedVersion_ = 0;
    QByteArray encodedPage_;
    QList<QWebSocket *> browsers_;
    QTimer pause_;
};
