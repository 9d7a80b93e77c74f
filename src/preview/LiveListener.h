#pragma once

#include "preview/LoopbackPeers.h"

#include <QTcpServer>
#include <QTimer>

// Accepts the live preview's connections: only from programs of the user
// running this one, and no more than a limit at once. Any other connection
// is closed as soon as it comes, before it can cost more than a moment's
// descriptor, and counted in the log.
class LiveListener : public QTcpServer
{
    Q_OBJECT
public:
    LiveListener(int maxConnections, QObject *parent);
    ~LiveListener() override;

    // The accepted connections whose sockets are still open.
    int openConnections() const { return open_; }

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    void reportRefusals();

    LoopbackPeers peers_;
    int limit_;
    int open_ = 0;
    // Refused since the last report.
    int overLimit_ = 0;
    int otherUsers_ = 0;
    QTimer report_;
};
