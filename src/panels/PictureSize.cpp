/*
 * Reads a picture's pixel size from its file header through QImageReader, or gives nothing.
 */
#include "panels/PictureSize.h"

#include <QImageReader>

std::optional<QSize> pictureSize(const QString &path)
{
    QImageReader reader(path);
    const QSize size = reader.size();
    if (!size.isValid())
        return std::nullopt;
    return size;
}
