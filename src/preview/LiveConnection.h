#pragma once

#include "preview/HttpRequestHead.h"
#include "preview/LiveAnswer.h"

#include <QObject>
#include <QTimer>
#include <functional>

class QTcpSocket;

// One client's connection to the live preview server, from its first byte
// until it closes or becomes the reload channel: reads requests one after
// the other within the limits, has the server answer each, and writes the
// answers out a piece at a time. A request that takes too long, is too
// large or cannot be read gets its answer (408, 414, 431, 400, 505) and the
// connection closes; so does a connection left idle.
class LiveConnection : public QObject
{
    Q_OBJECT
public:
    using Answerer = std::function<LiveAnswer(const HttpRequestHead &)>;
    // Takes the socket, its request unread, for the reload channel.
    using HandOver = std::function<void(QTcpSocket *)>;

    // Owns socket from now on and deletes itself when it is done.
    LiveConnection(QTcpSocket *socket, const LiveLimits &limits, Answerer answerer,
                   HandOver handOver, QObject *parent);

private:
    void readRequest();
    void respond(LiveAnswer answer);
    void writeMore();
    void answered();
    void timedOut();
    void finish();

    QTcpSocket *socket_;
    LiveLimits limits_;
    Answerer answerer_;
    HandOver handOver_;
    HttpHeadReader reader_;
    QTimer deadline_;
    bool requestStarted_ = true; // the first request's time runs from the start
    bool answering_ = false;
    bool closing_ = false;
    LiveAnswer answer_;
    qint64 left_ = 0; // of the content still to write
};
