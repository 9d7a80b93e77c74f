/*
 * Parses the head of an HTTP/1.0 or 1.1 request, meaning the request line and the header fields,
 * from bytes that may arrive in pieces. HttpHeadReader::read is called again with the whole buffer
 * received so far. It resumes at its saved offset, fills an HttpRequestHead one line at a time,
 * and stops as Complete at the blank line or as Refused with a status code. HttpRequestHead's
 * queries then look fields up by case-insensitive name to decide keep-alive and whether a body
 * follows.
 */
#include "preview/HttpRequestHead.h"

namespace
{

bool isTokenChar(char c)
{
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
        return true;
    // Letters, digits and these marks are the characters allowed in methods and field names.
    return QByteArrayView("!#$%&'*+-.^_`|~").contains(c);
}

bool isToken(QByteArrayView text)
{
    if (text.isEmpty())
        return false;
    for (char c : text)
        if (!isTokenChar(c))
            return false;
    return true;
}

bool isFieldValue(QByteArrayView text)
{
    for (char c : text) {
        const auto u = uchar(c);
        // Control characters other than tab, and DEL, are refused in a value, while bytes from
        // 0x80 up pass.
        if ((u < 0x20 && c != '\t') || u == 0x7f)
            return false;
    }
    return true;
}

bool isTargetChar(char c)
{
    // Only visible ASCII is allowed, so spaces, controls and non-ASCII bytes cannot appear in the
    // target.
    return uchar(c) > 0x20 && uchar(c) < 0x7f;
}

QByteArrayView trimmedBlanks(QByteArrayView text)
{
    while (!text.isEmpty() && (text.front() == ' ' || text.front() == '\t'))
        text = text.sliced(1);
    while (!text.isEmpty() && (text.back() == ' ' || text.back() == '\t'))
        text.chop(1);
    return text;
}

// The request line, or the status that refuses it.
int readRequestLine(QByteArrayView line, HttpRequestHead &head)
{
    const qsizetype firstSpace = line.indexOf(' ');
    const qsizetype lastSpace = line.lastIndexOf(' ');
    // A non-empty method and a non-empty target are needed between the first and last spaces: in
    // "GET / HTTP/1.1" the first space is at 3 and the last at 5, which leaves "/" as the target.
    // A space inside the target is caught below as a bad target character.
    if (firstSpace <= 0 || lastSpace <= firstSpace + 1)
        return 400;
    const QByteArrayView method = line.first(firstSpace);
    const QByteArrayView target = line.sliced(firstSpace + 1, lastSpace - firstSpace - 1);
    const QByteArrayView version = line.sliced(lastSpace + 1);
    if (!isToken(method))
        return 400;
    for (char c : target)
        if (!isTargetChar(c))
            return 400;
    // A malformed version is answered with 400, while a well-formed but unsupported one such as
    // "HTTP/2.0" gets 505.
    if (!version.startsWith("HTTP/") || version.size() != 8 || version[6] != '.')
        return 400;
    if (version != "HTTP/1.1" && version != "HTTP/1.0")
        return 505;
    head.method = method.toByteArray();
    head.target = target.toByteArray();
    head.version = version.toByteArray();
    return 0;
}

// The header line, or the status that refuses it.
int readHeaderLine(QByteArrayView line, HttpRequestHead &head)
{
    const qsizetype colon = line.indexOf(':');
    if (colon <= 0 || !isToken(line.first(colon)))
        return 400; // folded lines, blanks before the colon, no name
    const QByteArrayView value = trimmedBlanks(line.sliced(colon + 1));
    if (!isFieldValue(value))
        return 400;
    // Names are kept as sent, and repeated fields stay as separate entries in arrival order.
    head.headers.append({line.first(colon).toByteArray(), value.toByteArray()});
    return 0;
}

} // namespace

QList<QByteArray> HttpRequestHead::values(QByteArrayView name) const
{
    QList<QByteArray> found;
    for (const auto &[key, value] : headers)
        if (QByteArrayView(key).compare(name, Qt::CaseInsensitive) == 0)
            found << value;
    return found;
}

std::optional<QByteArray> HttpRequestHead::single(QByteArrayView name) const
{
    const QList<QByteArray> found = values(name);
    // An absent field and a repeated field both give nullopt.
    if (found.size() != 1)
        return std::nullopt;
    return found.first();
}

bool HttpRequestHead::hasToken(QByteArrayView name, QByteArrayView token) const
{
    for (const QByteArray &value : values(name))
        for (const QByteArray &part : value.split(','))
            if (trimmedBlanks(part).compare(token, Qt::CaseInsensitive) == 0)
                return true;
    return false;
}

bool HttpRequestHead::keepsAlive() const
{
    // Only HTTP/1.1 keeps the connection by default, so an HTTP/1.0 request closes even if it
    // sends "Connection: keep-alive".
    return version == "HTTP/1.1" && !hasToken("Connection", "close");
}

bool HttpRequestHead::announcesBody() const
{
    if (!values("Transfer-Encoding").isEmpty())
        return true;
    for (const QByteArray &length : values("Content-Length"))
        if (length != "0")
            return true;
    return false;
}

HttpHeadReader::State HttpHeadReader::refuse(int status)
{
    status_ = status;
    // Refused is final: read's loop runs only while the state is Incomplete, so later calls return
    // at once.
    return state_ = Refused;
}

HttpHeadReader::State HttpHeadReader::read(QByteArrayView bytes)
{
    while (state_ == Incomplete) {
        const qsizetype end = bytes.indexOf('\n', at_);
        // Here there is no newline yet, or the first one lies at or past limit_, which counts from
        // the start of the buffer and so bounds the whole head. While the buffer is still within
        // limit_, more bytes may finish the line. Past it, the head is too long: 414 while the
        // request line is still being read, 431 during the headers.
        if (end < 0 || end >= limit_) {
            if (bytes.size() <= limit_)
                return state_;
            return refuse(requestLine_ ? 414 : 431);
        }
        QByteArrayView line = bytes.sliced(at_, end - at_);
        // CRLF and a bare LF both end a line, and a CR anywhere else in the line is refused.
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.contains('\r'))
            return refuse(400);
        // The saved offset lets the next call resume just after the last whole line.
        at_ = end + 1;
        if (requestLine_) {
            if (line.isEmpty()) {
                // Up to two empty lines before the request line are passed over, and a third is
                // refused.
                if (++emptyLines_ > 2)
                    return refuse(400);
                continue;
            }
            if (const int status = readRequestLine(line, head_))
                return refuse(status);
            requestLine_ = false;
        } else if (line.isEmpty()) {
            // The blank line after the fields ends the head, and the bytes after it are not read
            // here.
            state_ = Complete;
        } else if (const int status = readHeaderLine(line, head_)) {
            return refuse(status);
        }
    }
    return state_;
}
