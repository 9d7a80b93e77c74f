#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// Reading and writing a document file whole. A failure leaves a reason in
// Japanese for the message that tells the user.

std::optional<QByteArray> readWholeFile(const QString &path, QString &reason);

// Writes into a temporary file beside the target and renames it over the
// target once every byte is on disk, so that a crash, a kill or a full disk
// during the write leaves the old file whole.
bool writeFileAtomically(const QString &path, QByteArrayView bytes, QString &reason);
