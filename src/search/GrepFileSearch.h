#pragma once

#include "search/GrepPattern.h"
#include "search/GrepResult.h"

#include <QByteArray>
#include <QList>

// Searching one file of the search across files: read and decoded as Open
// reads it (the same detection and codecs), or left out with the reason.

inline constexpr qint64 kGrepSizeLimit = qint64(64) << 20;

// The bytes a search text can stand as in a file of any encoding that is
// read a character at a time: a file holding none of them cannot hold the
// text, and is not decoded at all. A loose search looks for the longest run
// of kanji in its text, which no loose option changes.
class BytePrefilter
{
public:
    explicit BytePrefilter(const GrepPattern &pattern);
    // False only when the text cannot be in the file.
    bool mayHold(QByteArrayView bytes) const;

private:
    bool usable_ = false;
    QByteArray utf8_;
    QByteArray cp932_;
    QByteArray eucJp_;
};

// The matches of pattern in the text of a file, with their lines.
QList<GrepMatch> matchesInText(QStringView text, const GrepPattern &pattern);

// Reads the file at path (its text when it is already in `utf8`, the text of
// a window holding it) and searches it. relativePath is left to the caller.
GrepFile searchFile(const QString &path, const GrepPattern &pattern,
                    const BytePrefilter &prefilter);
GrepFile searchDocumentText(const QString &path, QByteArrayView utf8, const GrepPattern &pattern);
