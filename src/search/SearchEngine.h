#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <vector>

// Searching and replacing in the whole document text. Positions are 0-based
// UTF-16 code units, a CR LF counting two; a pattern may hold line breaks.
namespace SearchEngine
{

enum class Comparison {
    Exact,
    Folded, // case, kana and one-unit width forms alike (FoldTable)
};

// Folded search folds the text in windows of this many code units, so that
// a click never copies the whole document.
inline constexpr qsizetype kFoldWindow = 32 * 1024;

// The start of the first occurrence of `pattern` that begins at or after
// `from`, or -1. Nothing before `from` is looked at (no wrap-around), an
// occurrence must end within the text, and an empty pattern is never found.
// A folded match has the length of the pattern.
qsizetype find(QStringView text, QStringView pattern, qsizetype from,
               Comparison comparison = Comparison::Exact);

// Replace All: every exact occurrence of `search` from `start` on replaced,
// each search resuming directly after the replacement just inserted, as
// replacing one selected occurrence at a time and selecting the next would.
// The occurrences are those of a left-to-right scan that never overlap. An
// empty search text replaces nothing.
struct ReplaceAllResult {
    QString text;
    qsizetype count = 0;
    // Where the caret stands afterwards, with nothing selected: directly
    // after the last replacement, or at the start when nothing was replaced.
    qsizetype caret = 0;
};

ReplaceAllResult replaceAll(QStringView text, QStringView search, QStringView replacement,
                            qsizetype start = 0);

// The same replacement on UTF-8 text, as edits in place for a text box that
// is cheaper to edit than to refill. An exact match of a UTF-8 search text
// is a match of its characters, so the occurrences are those of
// replaceAll(). Occurrences less than `mergeGap` bytes apart share one edit,
// which then rewrites the bytes between them too.
struct ReplaceAllEdits {
    struct Edit {
        qsizetype from; // the range of the original text, in bytes
        qsizetype to;
        qsizetype textStart; // its new bytes within `texts`
        qsizetype textSize;
    };
    std::vector<Edit> edits; // ascending
    QByteArray texts;
    qsizetype count = 0;
};

ReplaceAllEdits replaceAllEdits(QByteArrayView utf8, QByteArrayView search,
                                QByteArrayView replacement, qsizetype mergeGap,
                                qsizetype start = 0);

} // namespace SearchEngine
