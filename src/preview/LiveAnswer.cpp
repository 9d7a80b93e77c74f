/*
 * Builds the status line and headers of a live preview answer as raw bytes, ending with the blank
 * line that closes the head; the content is written after it separately.
 */
#include "preview/LiveAnswer.h"

namespace
{

QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 400:
        return "Bad Request";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 405:
        return "Method Not Allowed";
    case 408:
        return "Request Timeout";
    case 414:
        return "URI Too Long";
    case 431:
        return "Request Header Fields Too Large";
    case 505:
        return "HTTP Version Not Supported";
    default:
        // A status not listed keeps its number and gets this generic phrase.
        return "Error";
    }
}

} // namespace

LiveAnswer LiveAnswer::empty(int status)
{
    LiveAnswer answer;
    answer.status = status;
    return answer;
}

QByteArray liveAnswerHead(const LiveAnswer &answer)
{
    QByteArray head = "HTTP/1.1 " + QByteArray::number(answer.status) + ' ' +
                      reasonPhrase(answer.status) + "\r\n";
    for (const auto &[name, value] : answer.headers)
        head += name + ": " + value + "\r\n";
    // Taken from length alone, so a HEAD answer without bytes announces the size a GET would send.
    head += "Content-Length: " + QByteArray::number(answer.length) +
            "\r\n"
            "Cache-Control: no-store\r\n"
            "X-Content-Type-Options: nosniff\r\n"
            "Referrer-Policy: same-origin\r\n"
            "Content-Security-Policy: frame-ancestors 'self'\r\n"
            "Cross-Origin-Resource-Policy: same-origin\r\n";
    if (answer.close)
        head += "Connection: close\r\n";
    return head + "\r\n";
}
