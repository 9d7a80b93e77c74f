#pragma once

#include <QByteArray>
#include <QString>

// The preview file: PREVEW.html in the user's own cache folder, so no other
// user can read it or plant anything in its place.
QString previewFilePath();

// Replaces the file at path with bytes, atomically: a reader sees the old
// content or the new, never a part. A symbolic link standing at path is
// replaced by the file, never followed. Creates the folder when missing.
bool writePreviewFile(const QString &path, const QByteArray &bytes);
