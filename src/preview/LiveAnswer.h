#pragma once

#include <QByteArray>
#include <QList>
#include <memory>
#include <utility>

class QFile;

// How long and how much a client of the live preview may take.
struct LiveLimits {
    int connections = 64;            // open at once
    qsizetype headBytes = 16384;     // request line and headers together
    int requestMilliseconds = 10000; // for a request to arrive whole
    int idleMilliseconds = 30000;    // between requests, or while an answer stalls
};

// One answer of the live preview server.
struct LiveAnswer {
    int status = 200;
    QList<std::pair<QByteArray, QByteArray>> headers; // besides those every answer has
    // The content: bytes, or a file to stream. A HEAD answer has the
    // length without either.
    QByteArray bytes;
    std::shared_ptr<QFile> file;
    qint64 length = 0;
    // The connection closes once the answer is out.
    bool close = false;
    // The connection is handed to the reload channel: nothing is written.
    bool upgrade = false;

    static LiveAnswer empty(int status);
};

// The status line and headers of answer, Content-Length and the headers
// every answer has included: nothing is kept by the browser, guessed about
// types, sent on with the address to other sites, or shown in a frame or
// fetched by a page of another site.
QByteArray liveAnswerHead(const LiveAnswer &answer);
