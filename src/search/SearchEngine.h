#pragma once

#include <QString>
#include <QStringView>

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

struct ReplaceAllResult {
    QString text;
    qsizetype count = 0;
    // Where the caret stands afterwards, with nothing selected: directly
    // after the last replacement, or at the start when nothing was replaced.
    qsizetype caret = 0;
};

// Replaces, from `start` on, each exact occurrence of `search`, every search
// resuming directly after the replacement just inserted: the result of
// replacing one selected occurrence at a time and selecting the next, in one
// pass. An empty `search` replaces nothing.
ReplaceAllResult replaceAll(QStringView text, QStringView search, QStringView replacement,
                            qsizetype start = 0);

} // namespace SearchEngine
