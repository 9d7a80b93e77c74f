#include "preview/LiveRequestRules.h"

#include <QFileInfo>
#include <QRandomGenerator>
#include <QUrl>
#include <array>

QByteArray newLiveToken()
{
    std::array<quint32, 4> words; // 128 bits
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
    char difference = 0;
    for (qsizetype i = 0; i < token.size(); ++i)
        difference |= given[i] ^ token[i];
    return difference == 0;
}

bool isServableName(const QString &name)
{
    return !name.isEmpty() && !name.startsWith(u'.') && !name.contains(u'/') &&
           !name.contains(QChar(0));
}

} // namespace

std::optional<QStringList> segmentsAfterToken(QByteArrayView encodedPath, QByteArrayView token)
{
    if (!encodedPath.startsWith('/'))
        return std::nullopt;
    const QList<QByteArray> parts = encodedPath.sliced(1).toByteArray().split('/');
    if (parts.size() < 2 || !sameToken(parts.first(), token))
        return std::nullopt;
    QStringList segments;
    for (qsizetype i = 1; i < parts.size(); ++i)
        segments << QString::fromUtf8(QByteArray::fromPercentEncoding(parts[i]));
    return segments;
}

QString servedFile(const QString &canonicalFolder, const QStringList &segments)
{
    if (canonicalFolder.isEmpty() || segments.isEmpty())
        return {};
    for (const QString &segment : segments)
        if (!isServableName(segment))
            return {};
    const QString folder =
        canonicalFolder.endsWith(u'/') ? canonicalFolder : canonicalFolder + u'/';
    const QString target = QFileInfo(folder + segments.join(u'/')).canonicalFilePath();
    if (!target.startsWith(folder))
        return {};
    // A symbolic link may lead to a hidden name inside the folder.
    for (const QString &segment : target.sliced(folder.size()).split(u'/'))
        if (!isServableName(segment))
            return {};
    return QFileInfo(target).isFile() ? target : QString();
}
