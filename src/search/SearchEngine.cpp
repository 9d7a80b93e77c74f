/*
 * Provides plain-text search and Replace All. find() checks its range, then matches exactly or on
 * folded text. replaceAll() builds a new string, and replaceAllEdits() plans byte edits over
 * UTF-8. Both replace functions walk the same non-overlapping Occurrences.
 */
#include "search/SearchEngine.h"

#include "search/FoldTable.h"

#include <algorithm>
#include <vector>

namespace SearchEngine
{

namespace
{

// Folds the text window by window into a small buffer that stays in cache
// and searches each window for the folded pattern. Consecutive windows
// overlap by the pattern's length less one, so every occurrence lies wholly
// inside the window where it begins.
qsizetype findFolded(QStringView text, QStringView pattern, qsizetype from)
{
    const QString foldedPattern = FoldTable::folded(pattern);
    const qsizetype step = std::max(kFoldWindow, pattern.size());
    std::vector<char16_t> buffer(step + pattern.size() - 1);
    for (qsizetype windowStart = from;; windowStart += step) {
        const qsizetype windowEnd = std::min(text.size(), windowStart + step + pattern.size() - 1);
        const QStringView window = text.sliced(windowStart, windowEnd - windowStart);
        FoldTable::foldInto(window, buffer.data());
        // The hit is read as a position in the window, so folding is taken as one output unit per
        // input unit.
        const qsizetype hit = QStringView(buffer.data(), window.size()).indexOf(foldedPattern);
        if (hit >= 0)
            return windowStart + hit;
        if (windowEnd == text.size())
            return -1;
    }
}

// The occurrences that Replace All replaces, one after another.
template <typename View> class Occurrences
{
public:
    Occurrences(View text, View search, qsizetype start) : text_(text), search_(search)
    {
        first_ = search.isEmpty() ? -1 : text.indexOf(search, std::max<qsizetype>(start, 0));
    }

    // -1 when there is none.
    qsizetype first() const { return first_; }
    qsizetype after(qsizetype occurrence) const
    {
        // The next search starts after the whole occurrence, so occurrences never overlap: "aaaa"
        // with "aa" gives 0 and 2.
        return text_.indexOf(search_, occurrence + search_.size());
    }

private:
    View text_;
    View search_;
    qsizetype first_;
};

} // namespace

qsizetype find(QStringView text, QStringView pattern, qsizetype from, Comparison comparison)
{
    from = std::max<qsizetype>(from, 0);
    // An empty pattern, or one with no room after from, finds nothing. Text of length 5, pattern
    // of length 3 and from 3 give 3 > 2.
    if (pattern.isEmpty() || from > text.size() - pattern.size())
        return -1;
    if (comparison == Comparison::Folded)
        return findFolded(text, pattern, from);
    return text.indexOf(pattern, from);
}

ReplaceAllResult replaceAll(QStringView text, QStringView search, QStringView replacement,
                            qsizetype start)
{
    ReplaceAllResult result;
    start = std::clamp<qsizetype>(start, 0, text.size());
    const Occurrences<QStringView> occurrences(text, search, start);
    // Count first so that the new text is allocated once.
    for (qsizetype at = occurrences.first(); at >= 0; at = occurrences.after(at))
        ++result.count;
    result.text.reserve(text.size() + result.count * (replacement.size() - search.size()));

    result.text.append(text.first(start));
    qsizetype copied = start;
    for (qsizetype at = occurrences.first(); at >= 0; at = occurrences.after(at)) {
        result.text.append(text.sliced(copied, at - copied));
        result.text.append(replacement);
        copied = at + search.size();
    }
    result.text.append(text.sliced(copied));
    // Adding the length change maps copied into the new text. "abcab" with "ab" replaced by "x"
    // gives copied 5 and a caret of 5 + 2 × (1 − 2) = 3, the end of "xcx".
    result.caret = copied + result.count * (replacement.size() - search.size());
    return result;
}

ReplaceAllEdits replaceAllEdits(QByteArrayView utf8, QByteArrayView search,
                                QByteArrayView replacement, qsizetype mergeGap, qsizetype start)
{
    ReplaceAllEdits result;
    const Occurrences<QByteArrayView> occurrences(utf8, search, start);
    for (qsizetype at = occurrences.first(); at >= 0; at = occurrences.after(at)) {
        ++result.count;
        // An occurrence less than mergeGap bytes after the last edit joins it, with the bytes
        // between copied unchanged. "ab-ab" with "ab" replaced by "X" gives one edit from 0 to 5
        // with text "X-X".
        if (!result.edits.empty() && at - result.edits.back().to < mergeGap) {
            ReplaceAllEdits::Edit &edit = result.edits.back();
            result.texts.append(utf8.sliced(edit.to, at - edit.to));
            edit.textSize += at - edit.to;
            edit.to = at;
        } else {
            result.edits.push_back({at, at, result.texts.size(), 0});
        }
        ReplaceAllEdits::Edit &edit = result.edits.back();
        result.texts.append(replacement);
        edit.textSize += replacement.size();
        edit.to += search.size();
    }
    return result;
}

} // namespace SearchEngine
