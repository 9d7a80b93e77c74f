#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <optional>
#include <utility>

// The head of one HTTP/1.x request: the request line and its header lines,
// read from the bytes a client has sent so far.
struct HttpRequestHead {
    QByteArray method;
    QByteArray target;
    QByteArray version; // "HTTP/1.0" or "HTTP/1.1"
    QList<std::pair<QByteArray, QByteArray>> headers;

    // Every value of a header, its name compared without case.
    QList<QByteArray> values(QByteArrayView name) const;
    // The header's one value; nullopt when it is missing or given twice.
    std::optional<QByteArray> single(QByteArrayView name) const;
    // Whether a comma-separated header holds token, without case.
    bool hasToken(QByteArrayView name, QByteArrayView token) const;
    // Whether the connection may stay open for another request.
    bool keepsAlive() const;
    // Whether a body follows the head.
    bool announcesBody() const;
};

// Reads a request head as its bytes come in, allowing at most limit bytes
// for the request line and headers together. Lines end in CR LF or a lone
// LF; an empty line or two before the request line are skipped. Anything
// outside the HTTP/1.1 grammar is refused: a folded or nameless header
// line, blanks before a colon, control characters, a version other than
// 1.0 or 1.1.
class HttpHeadReader
{
public:
    enum State { Incomplete, Complete, Refused };

    explicit HttpHeadReader(qsizetype limit) : limit_(limit) {}

    // Reads on in bytes, everything the client has sent since the request
    // began (the bytes read before included); each line is read once.
    State read(QByteArrayView bytes);

    State state() const { return state_; }
    // When Complete: the head, and its length with the empty line.
    const HttpRequestHead &head() const { return head_; }
    qsizetype length() const { return at_; }
    // When Refused: the answer, 400, 414, 431 or 505.
    int status() const { return status_; }

private:
    State refuse(int status);

    qsizetype limit_;
    State state_ = Incomplete;
    HttpRequestHead head_;
    qsizetype at_ = 0; // where the next line starts
    int emptyLines_ = 0;
    bool requestLine_ = true;
    int status_ = 0;
};
