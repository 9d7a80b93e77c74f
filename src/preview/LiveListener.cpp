#include "preview/LiveListener.h"

#include <QLoggingCategory>
#include <QPointer>
#include <QTcpSocket>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcLivePreview, "kelvara.livepreview")

namespace
{

// A flood is reported once in so long, not once a connection.
constexpr int kReportMilliseconds = 5000;
constexpr int kBacklog = 1024;
// After the process ran out of descriptors, accepting waits this long.
constexpr int kAcceptPauseMilliseconds = 100;

// Counts a socket as open for as long as it exists: a child of the socket,
// it goes with it, whatever has been disconnected from the socket's
// signals on the way.
class OpenSocket : public QObject
{
public:
    OpenSocket(QTcpSocket &socket, int &count, QObject &owner)
        : QObject(&socket), count_(count), owner_(&owner)
    {
        ++count_;
    }
    ~OpenSocket() override
    {
        if (owner_)
            --count_;
    }

private:
    int &count_;
    QPointer<QObject> owner_; // the count goes with it
};

} // namespace

LiveListener::LiveListener(int maxConnections, QObject *parent)
    : QTcpServer(parent), limit_(maxConnections)
{
    // A burst of connections waits in the kernel's queue rather than being
    // dropped there, the browser's among them, until they are sorted out.
    setListenBacklogSize(kBacklog);
    if (!peers_.available())
        qCWarning(lcLivePreview) << "live preview: the kernel does not tell who connects;"
                                    " connections of other users are not told apart";
    report_.setSingleShot(true);
    report_.setInterval(kReportMilliseconds);
    connect(&report_, &QTimer::timeout, this, &LiveListener::reportRefusals);
    // Out of descriptors, the server stops accepting: it starts again
    // once some may have come free.
    connect(this, &QTcpServer::acceptError, this, [this] {
        QTimer::singleShot(kAcceptPauseMilliseconds, this, [this] { resumeAccepting(); });
    });
}

LiveListener::~LiveListener()
{
    reportRefusals();
}

void LiveListener::incomingConnection(qintptr descriptor)
{
    const int socket = int(descriptor);
    const bool ownUser = !peers_.available() || peers_.ownerOf(socket) == geteuid();
    if (!ownUser || open_ >= limit_) {
        ::close(socket);
        ++(ownUser ? overLimit_ : otherUsers_);
        if (!report_.isActive())
            report_.start();
        return;
    }
    auto *client = new QTcpSocket;
    if (!client->setSocketDescriptor(descriptor)) {
        ::close(socket);
        delete client;
        return;
    }
    new OpenSocket(*client, open_, *this);
    addPendingConnection(client);
}

void LiveListener::reportRefusals()
{
    if (overLimit_ > 0)
        qCWarning(lcLivePreview).noquote()
            << QStringLiteral("live preview: %1 connections refused, %2 were open already")
                   .arg(overLimit_)
                   .arg(limit_);
    if (otherUsers_ > 0)
        qCWarning(lcLivePreview).noquote()
            << QStringLiteral("live preview: %1 connections of other users refused")
                   .arg(otherUsers_);
    overLimit_ = otherUsers_ = 0;
}
