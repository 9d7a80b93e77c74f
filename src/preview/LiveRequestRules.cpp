/*
 * Checks what a live preview request asks for. newLiveToken makes the random token that must lead
 * every served path, isOwnHost and isOwnOrigin accept only this server's loopback names on its
 * port, and targetPath and segmentsAfterToken reduce a request target to decoded path segments.
 * None of the functions keeps state.
 */
#include "preview/LiveRequestRules.h"

#include <QRandomGenerator>
#include <QUrl>
#include <array>

QByteArray newLiveToken()
{
    std::array<quint32, 4> words; // 128 bits
    // fillRange fills four 32-bit words from the system's secure generator. Base64 turns those 16
    // bytes into 24 characters, the last two of them '=' padding, so leaving the padding off gives
    // 22.
    QRandomGenerator::system()->fillRange(words.data(), words.size());
    return QByteArray(reinterpret_cast<const char *>(words.data()), sizeof words)
        .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

bool isOwnHost(QByteArrayView host, quint16 port)
{
    const QByteArray suffix = ':' + QByteArray::number(port);
    return host.compare(QByteArray("127.0.0.1" + suffix)) == 0 ||
           host.compare(QByteArray("localhost" + suffix), Qt::CaseInsensitive) == 0;
}

bool isOwnOrigin(QByteArrayView origin, quint16 port)
{
    return origin.startsWith("http://") && isOwnHost(origin.sliced(7), port);
}

namespace
{

// Compares in a time that does not tell how much of the token was right.
bool sameToken(QByteArrayView given, QByteArrayView token)
{
    if (given.size() != token.size())
        return false;
    // Each XOR is zero only where the two bytes agree, and OR-ing them keeps any difference
    // without branching on it.
    char difference = 0;
    for (qsizetype i = 0; i < token.size(); ++i)
        difference |= given[i] ^ token[i];
    return difference == 0;
}

} // namespace

std::optional<QStringList> segmentsAfterToken(QByteArrayView encodedPath, QByteArrayView token)
{
    if (!encodedPath.startsWith('/'))
        return std::nullopt;
    // Example: '/tok/a%20b/c.html' splits into 'tok', 'a%20b' and 'c.html', giving the segments 'a
    // b' and 'c.html'. Decoding after the split keeps an encoded '%2F' inside its segment.
    const QList<QByteArray> parts = encodedPath.sliced(1).toByteArray().split('/');
    // A path of only '/{token}' has one part and is refused. '/{token}/' yields one empty segment.
    if (parts.size() < 2 || !sameToken(parts.first(), token))
        return std::nullopt;
    QStringList segments;
    for (qsizetype i = 1; i < parts.size(); ++i)
        segments << QString::fromUtf8(QByteArray::fromPercentEncoding(parts[i]));
    return segments;
}

std::optional<QByteArray> targetPath(QByteArrayView target, quint16 port)
{
    const qsizetype scheme = target.indexOf("://");
    if (scheme >= 0 && !target.first(scheme).contains('/')) {
        if (target.first(scheme).compare("http", Qt::CaseInsensitive) != 0)
            return std::nullopt;
        target = target.sliced(scheme + 3);
        qsizetype end = 0;
        while (end < target.size() && !QByteArrayView("/?#").contains(target[end]))
            ++end;
        if (!isOwnHost(target.first(end), port))
            return std::nullopt;
        target = target.sliced(end);
        if (target.isEmpty() || target.front() != '/')
            return QByteArray("/");
    }
    qsizetype end = 0;
    // An origin-form target comes straight here and is cut at its query or fragment.
    while (end < target.size() && target[end] != '?' && target[end] != '#')
        ++end;
    return target.first(end).toByteArray();
}
