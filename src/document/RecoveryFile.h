#pragma once

#include "document/DocumentFormat.h"

#include <QByteArray>
#include <QString>
#include <optional>

// An unsaved document as the recovery file keeps it: the text, the file it
// belongs to (empty when untitled) and the format that file is written in.
struct UnsavedDocument {
    QByteArray utf8;
    QString path;
    DocumentFormat format;
};

// The bytes of a recovery file: a marker, the file, the format, the text.
QByteArray recoveryBytes(QByteArrayView utf8, const QString &path, const DocumentFormat &format);
// Nothing when the bytes are not a whole recovery file.
std::optional<UnsavedDocument> parseRecoveryBytes(const QByteArray &bytes);
