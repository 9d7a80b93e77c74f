#pragma once

#include "document/DocumentFile.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

// Rewriting parts of a document file on disk without opening it in a
// window: the file is read as Open reads it, the replacements are made in
// its text, and it is written back in its own encoding, byte-order mark and
// line ends with every byte outside the replaced text as it was (bytes the
// encoding does not define, kept as byte escapes, too), through a temporary
// file renamed over it, as Save writes.

// One replacement in the text a file decodes to (decodeDocument, as UTF-16):
// `before` must stand at `start`.
struct TextReplacement {
    qsizetype start = 0;
    QString before;
    QString after;
};

enum class RewriteOutcome {
    Rewritten,
    ReadFailed,    // the file could not be read (reason says why)
    ChangedOnDisk, // the file is not the one the caller read
    TextDiffers,   // a replacement's `before` is not where it was said to be
    Unencodable,   // a replacement holds characters the file's encoding cannot
    NotExact,      // the file cannot take the new text without other bytes changing
    WriteFailed,   // reason says why
};

struct RewriteResult {
    RewriteOutcome outcome = RewriteOutcome::Rewritten;
    QString reason; // in Japanese, for every outcome but Rewritten
};

// The file's new bytes, or the outcome that refuses them. Replacements may
// come in any order but must not overlap.
struct ReplacedBytes {
    std::optional<QByteArray> bytes;
    RewriteResult result;
};
ReplacedBytes replaceInFileBytes(QByteArrayView bytes, QList<TextReplacement> replacements);

// Reads the file, checks it is the one stamped `expected` (when given),
// replaces and writes it back. Nothing is written unless every replacement
// can be made.
RewriteResult rewriteFile(const QString &path, const QList<TextReplacement> &replacements,
                          const std::optional<FileStamp> &expected = std::nullopt);
