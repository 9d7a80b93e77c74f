#include "search/DocumentSearch.h"

#include "editor/TextBox.h"

namespace
{

// Bytes decoded at a time by the folded search.
constexpr qsizetype kWindowBytes = 256 * 1024;

bool isContinuation(char byte)
{
    return (uchar(byte) & 0xC0) == 0x80;
}

// An exact match of a character's UTF-8 is a match of the character itself,
// and always starts at a character.
qsizetype findExact(const TextBox &document, QByteArrayView bytes, const QString &pattern,
                    qsizetype byteFrom)
{
    const qsizetype at = bytes.indexOf(pattern.toUtf8(), byteFrom);
    return at < 0 ? -1 : document.position(int(at));
}

// Decodes the text a window at a time; the last pattern length - 1 units of
// one window stay in front of the next, so that no occurrence is cut.
qsizetype findFolded(QByteArrayView bytes, const QString &pattern, qsizetype byteFrom,
                     qsizetype from)
{
    QString carried;
    qsizetype carriedStart = from; // document position of the window text's first unit
    for (qsizetype start = byteFrom; start < bytes.size();) {
        qsizetype end = std::min(start + kWindowBytes, bytes.size());
        while (end < bytes.size() && isContinuation(bytes[end]))
            ++end;
        const QString window = carried + QString::fromUtf8(bytes.sliced(start, end - start));
        const qsizetype found =
            SearchEngine::find(window, pattern, 0, SearchEngine::Comparison::Folded);
        if (found >= 0)
            return carriedStart + found;
        qsizetype keep = std::min(pattern.size() - 1, window.size());
        if (keep > 0 && keep < window.size() && window[window.size() - keep].isLowSurrogate())
            ++keep;
        carriedStart += window.size() - keep;
        carried = window.right(keep);
        start = end;
    }
    return -1;
}

} // namespace

qsizetype findInDocument(const TextBox &document, const QString &pattern, qsizetype from,
                         SearchEngine::Comparison comparison)
{
    if (pattern.isEmpty() || from < 0)
        return -1;
    qsizetype byteFrom = document.bytePosition(int(from));
    if (document.position(int(byteFrom)) < from) {
        // Past the end, or inside a surrogate pair, whose start lies before
        // `from`: the search goes on after the pair.
        if (from >= document.textLength())
            return -1;
        byteFrom = document.bytePosition(int(++from));
    }
    const QByteArrayView bytes = document.wholeUtf8();
    if (comparison == SearchEngine::Comparison::Exact)
        return findExact(document, bytes, pattern, byteFrom);
    return findFolded(bytes, pattern, byteFrom, from);
}
