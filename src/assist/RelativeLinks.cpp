#include "assist/RelativeLinks.h"

#include <QDir>
#include <QFileInfo>

QString linkFromDocument(const QString &path, const QString &documentPath)
{
    if (documentPath.isEmpty() || path.isEmpty())
        return path;
    const QDir folder = QFileInfo(documentPath).absoluteDir();
    return QDir::fromNativeSeparators(folder.relativeFilePath(path));
}
