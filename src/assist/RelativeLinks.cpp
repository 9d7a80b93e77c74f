#include "assist/RelativeLinks.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

QString linkFromDocument(const QString &path, const QString &documentPath)
{
    if (documentPath.isEmpty() || path.isEmpty())
        return path;
    const QDir folder = QFileInfo(documentPath).absoluteDir();
    // A file on another file system (a USB stick, a network share) has no
    // way from the page that would hold once either moves.
    if (QStorageInfo(folder).rootPath() != QStorageInfo(QFileInfo(path).absoluteDir()).rootPath())
        return path;
    return QDir::fromNativeSeparators(folder.relativeFilePath(path));
}
