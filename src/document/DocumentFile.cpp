#include "document/DocumentFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>

namespace
{

// The system's error in words a Japanese user reads; Qt's own text (in
// English) for the rare others.
QString describeError(int error, const QString &qtText)
{
    switch (error) {
    case EACCES:
    case EPERM:
        return QStringLiteral("アクセスが拒否されました。");
    case ENOENT:
        return QStringLiteral("ファイルまたはフォルダーが見つかりません。");
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("ディスクの空き容量が足りません。");
    case EFBIG:
        return QStringLiteral("ファイルが大きすぎます。");
    case EROFS:
        return QStringLiteral("読み取り専用の場所です。");
    case EISDIR:
        return QStringLiteral("フォルダーです。");
    case ENAMETOOLONG:
        return QStringLiteral("名前が長すぎます。");
    case EIO:
        return QStringLiteral("入出力エラーが起きました。");
    default:
        return qtText;
    }
}

} // namespace

std::optional<QByteArray> readWholeFile(const QString &path, QString &reason)
{
    if (QFileInfo(path).isDir()) {
        reason = describeError(EISDIR, {});
        return std::nullopt;
    }
    QFile file(path);
    errno = 0;
    if (!file.open(QIODevice::ReadOnly)) {
        reason = describeError(errno, file.errorString());
        return std::nullopt;
    }
    errno = 0;
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        reason = describeError(errno, file.errorString());
        return std::nullopt;
    }
    return bytes;
}

bool writeFileAtomically(const QString &path, QByteArrayView bytes, QString &reason)
{
    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly)) {
        reason = describeError(errno, file.errorString());
        return false;
    }
    errno = 0;
    if (file.write(bytes.data(), bytes.size()) != bytes.size()) {
        reason = describeError(errno, file.errorString());
        file.cancelWriting();
        return false;
    }
    errno = 0;
    if (!file.commit()) {
        reason = describeError(errno, file.errorString());
        return false;
    }
    return true;
}
