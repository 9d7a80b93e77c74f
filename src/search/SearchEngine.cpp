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
        const qsizetype hit = QStringView(buffer.data(), window.size()).indexOf(foldedPattern);
        if (hit >= 0)
            return windowStart + hit;
        if (windowEnd == text.size())
            return -1;
    }
}

} // namespace

qsizetype find(QStringView text, QStringView pattern, qsizetype from, Comparison comparison)
{
    from = std::max<qsizetype>(from, 0);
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
    result.caret = start;
    qsizetype hit = find(text, search, start);
    if (hit < 0) {
        result.text = text.toString();
        return result;
    }

    // Count first so that the new text is allocated once.
    qsizetype count = 0;
    for (qsizetype at = hit; at >= 0; at = find(text, search, at + search.size()))
        ++count;

    result.text.reserve(text.size() + count * (replacement.size() - search.size()));
    qsizetype copied = 0;
    for (; hit >= 0; hit = find(text, search, hit + search.size())) {
        result.text.append(text.sliced(copied, hit - copied));
        result.text.append(replacement);
        copied = hit + search.size();
    }
    result.caret = result.text.size();
    result.text.append(text.sliced(copied));
    result.count = count;
    return result;
}

} // namespace SearchEngine
