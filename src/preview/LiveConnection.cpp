#include "preview/LiveConnection.h"

#include <QFile>
#include <QTcpSocket>

namespace
{

// What an answer hands the socket at a time, and how much the socket may
// hold unsent before more is read: a client that reads slowly costs no
// more than this.
constexpr qint64 kPiece = 64 * 1024;

} // namespace

LiveConnection::LiveConnection(QTcpSocket *socket, const LiveLimits &limits, Answerer answerer,
                               HandOver handOver, QObject *parent)
    : QObject(parent), socket_(socket), limits_(limits), answerer_(std::move(answerer)),
      handOver_(std::move(handOver)), reader_(limits.headBytes)
{
    socket_->setParent(this);
    // The socket itself keeps no more than one head and a byte.
    socket_->setReadBufferSize(limits_.headBytes + 1);
    deadline_.setSingleShot(true);
    connect(&deadline_, &QTimer::timeout, this, &LiveConnection::timedOut);
    connect(socket_, &QTcpSocket::readyRead, this, &LiveConnection::readRequest);
    connect(socket_, &QTcpSocket::bytesWritten, this, &LiveConnection::writeMore);
    connect(socket_, &QTcpSocket::disconnected, this, &LiveConnection::finish);
    deadline_.start(limits_.requestMilliseconds);
    if (socket_->bytesAvailable() > 0)
        readRequest();
}

void LiveConnection::readRequest()
{
    if (answering_ || closing_ || socket_->bytesAvailable() == 0)
        return;
    if (!requestStarted_) {
        requestStarted_ = true;
        deadline_.start(limits_.requestMilliseconds);
    }
    switch (reader_.read(socket_->peek(limits_.headBytes + 1))) {
    case HttpHeadReader::Incomplete:
        return;
    case HttpHeadReader::Refused: {
        LiveAnswer answer = LiveAnswer::empty(reader_.status());
        answer.close = true;
        return respond(std::move(answer));
    }
    case HttpHeadReader::Complete:
        break;
    }
    LiveAnswer answer = answerer_(reader_.head());
    if (answer.upgrade) {
        // The reload channel reads the request again from the socket.
        deadline_.stop();
        disconnect(socket_, nullptr, this, nullptr);
        socket_->setParent(nullptr);
        handOver_(socket_);
        socket_ = nullptr;
        deleteLater();
        return;
    }
    socket_->skip(reader_.length());
    answer.close = answer.close || !reader_.head().keepsAlive() || reader_.head().announcesBody();
    respond(std::move(answer));
}

void LiveConnection::respond(LiveAnswer answer)
{
    answering_ = true;
    answer_ = std::move(answer);
    left_ = answer_.bytes.isEmpty() && !answer_.file ? 0 : answer_.length;
    deadline_.start(limits_.idleMilliseconds);
    socket_->write(liveAnswerHead(answer_));
    writeMore();
}

void LiveConnection::writeMore()
{
    if (!answering_)
        return;
    deadline_.start(limits_.idleMilliseconds); // the client is reading
    while (left_ > 0 && socket_->bytesToWrite() < kPiece) {
        const qint64 size = std::min(left_, kPiece);
        QByteArray piece;
        if (answer_.file) {
            piece = answer_.file->read(size);
            if (piece.isEmpty()) { // the file shrank: the length sent is wrong
                answer_.close = true;
                left_ = 0;
                break;
            }
        } else {
            piece = answer_.bytes.sliced(answer_.length - left_, size);
        }
        socket_->write(piece);
        left_ -= piece.size();
    }
    if (left_ == 0)
        answered();
}

void LiveConnection::answered()
{
    answering_ = false;
    const bool close = answer_.close;
    answer_ = LiveAnswer();
    if (close) {
        closing_ = true;
        socket_->disconnectFromHost(); // once what is written has gone out
        return;
    }
    reader_ = HttpHeadReader(limits_.headBytes);
    requestStarted_ = false;
    deadline_.start(limits_.idleMilliseconds);
    readRequest(); // a request may be waiting behind the last one
}

void LiveConnection::timedOut()
{
    if (!answering_ && !closing_ && requestStarted_ && socket_->bytesAvailable() > 0) {
        LiveAnswer answer = LiveAnswer::empty(408);
        answer.close = true;
        respond(std::move(answer));
        deadline_.start(limits_.requestMilliseconds); // to write it, at most
        return;
    }
    socket_->abort();
    finish();
}

void LiveConnection::finish()
{
    deadline_.stop();
    answering_ = false;
    closing_ = true;
    deleteLater();
}
