#include "search/GrepFileSearch.h"

#include "document/Cp932Tables.h"
#include "document/DocumentCodec.h"
#include "document/EncodingDetection.h"
#include "document/EucJpCodec.h"
#include "editor/Utf8Text.h"

#include <cstring>

namespace
{

// A text file has no NUL byte near its start, but UTF-16 has many.
constexpr qsizetype kBinaryWindow = 8192;
// A long line is shown around its match.
constexpr qsizetype kShownBefore = 80;
constexpr qsizetype kShownLine = 400;

bool looksBinary(QByteArrayView bytes)
{
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF"))
        return false;
    const QByteArrayView head = bytes.first(qMin(bytes.size(), kBinaryWindow));
    return std::memchr(head.data(), 0, size_t(head.size())) != nullptr;
}

bool contains(QByteArrayView bytes, QByteArrayView needle)
{
    return ::memmem(bytes.data(), size_t(bytes.size()), needle.data(), size_t(needle.size())) !=
           nullptr;
}

// The text in CP932 and in EUC-JP, when each character has one code there;
// nothing when one has two (the file may use either) or none.
std::optional<QByteArray> cp932Bytes(QStringView text)
{
    const Cp932Tables &tables = Cp932Tables::instance();
    QByteArray bytes;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (tables.hasTwoCodes[u] || tables.encoded[u] == Cp932Tables::kUnmapped)
            return std::nullopt;
        if (tables.encoded[u] > 0xFF)
            bytes += char(tables.encoded[u] >> 8);
        bytes += char(tables.encoded[u] & 0xFF);
    }
    return bytes;
}

std::optional<QByteArray> eucJpBytes(QStringView text)
{
    const Cp932Tables &tables = Cp932Tables::instance();
    QByteArray bytes;
    for (const QChar c : text) {
        const quint32 code = EucJpCodec::usualCode(c.unicode());
        if (tables.hasTwoCodes[c.unicode()] || code == 0)
            return std::nullopt;
        for (int shift = 16; shift >= 0; shift -= 8) {
            if (code >> shift || shift == 0)
                bytes += char(code >> shift & 0xFF);
        }
    }
    return bytes;
}

// The longest run of kanji in a text: no other character folds to a kanji
// (nor a kanji to another), so a loose match holds that run as it is.
QString unfoldedPart(QStringView text)
{
    const auto isKanji = [](QChar c) { return c.unicode() >= 0x4E00 && c.unicode() <= 0x9FFF; };
    QStringView longest;
    for (qsizetype at = 0; at < text.size();) {
        qsizetype end = at;
        while (end < text.size() && isKanji(text[end]))
            ++end;
        if (end - at > longest.size())
            longest = text.sliced(at, end - at);
        at = end + 1;
    }
    return longest.toString();
}

QString shownLine(QStringView text, qsizetype lineStart, qsizetype lineEnd, qsizetype matchStart,
                  qsizetype &offset)
{
    qsizetype from = lineStart;
    qsizetype to = lineEnd;
    QString prefix;
    if (to - from > kShownLine) {
        from = qMax(lineStart, matchStart - kShownBefore);
        to = qMin(lineEnd, from + kShownLine);
        if (from > lineStart)
            prefix = QStringLiteral("…");
    }
    offset = matchStart - from + prefix.size();
    QString shown = prefix + text.sliced(from, to - from).toString();
    if (to < lineEnd)
        shown += QStringLiteral("…");
    // A tab or an odd control character would move what follows.
    for (QChar &c : shown) {
        if (c.unicode() < 0x20)
            c = QLatin1Char(' ');
    }
    return shown;
}

} // namespace

BytePrefilter::BytePrefilter(const GrepPattern &pattern)
{
    if (pattern.query().regex)
        return;
    const QString text =
        pattern.isPlain() ? pattern.query().text : unfoldedPart(pattern.query().text);
    if (text.isEmpty())
        return;
    const std::optional<QByteArray> cp932 = cp932Bytes(text);
    const std::optional<QByteArray> eucJp = eucJpBytes(text);
    // A character with two codes (or none, in one encoding and not the
    // other) leaves nothing certain to look for.
    if (!cp932 || !eucJp)
        return;
    usable_ = true;
    utf8_ = text.toUtf8();
    cp932_ = *cp932;
    eucJp_ = *eucJp;
}

bool BytePrefilter::mayHold(QByteArrayView bytes) const
{
    // UTF-16 and ISO-2022-JP (whose escape sequences switch the meaning of
    // the bytes) are decoded.
    if (!usable_ || bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF") ||
        std::memchr(bytes.data(), 0x1B, size_t(bytes.size())))
        return true;
    // A file whose meta tag names its encoding is read in that encoding
    // (see detectFormat), so only its bytes for the text can be there.
    std::optional<TextEncoding> declared;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        declared = TextEncoding::Utf8;
    else
        declared = declaredEncoding(bytes.first(qMin(bytes.size(), kDeclarationWindow)));
    switch (declared.value_or(TextEncoding::Iso2022Jp)) {
    case TextEncoding::Utf8:
        return contains(bytes, utf8_);
    case TextEncoding::Cp932:
        return contains(bytes, cp932_);
    case TextEncoding::EucJp:
        return contains(bytes, eucJp_);
    default:
        return contains(bytes, utf8_) || contains(bytes, cp932_) || contains(bytes, eucJp_);
    }
}

QList<GrepMatch> matchesInText(QStringView text, const GrepPattern &pattern)
{
    QList<GrepMatch> matches;
    qsizetype line = 1;
    qsizetype lineStart = 0;
    qsizetype scanned = 0;
    pattern.findAll(text, [&](GrepHit &&hit) {
        // Lines are counted from the last match on: CR LF, LF and CR each end one.
        for (; scanned < hit.start; ++scanned) {
            const QChar c = text[scanned];
            if (c == u'\n' ||
                (c == u'\r' && !(scanned + 1 < text.size() && text[scanned + 1] == u'\n'))) {
                ++line;
                lineStart = scanned + 1;
            }
        }
        qsizetype lineEnd = hit.start;
        while (lineEnd < text.size() && text[lineEnd] != u'\r' && text[lineEnd] != u'\n')
            ++lineEnd;
        GrepMatch match;
        match.start = hit.start;
        match.length = hit.length;
        match.line = line;
        match.column = hit.start - lineStart + 1;
        match.matched = text.sliced(hit.start, hit.length).toString();
        match.captures = std::move(hit.captures);
        match.lineText = shownLine(text, lineStart, lineEnd, hit.start, match.lineOffset);
        matches << std::move(match);
    });
    return matches;
}

GrepFile searchFile(const QString &path, const GrepPattern &pattern, const BytePrefilter &prefilter)
{
    GrepFile file;
    file.path = path;
    QString reason;
    const std::optional<QByteArray> bytes =
        readWholeFile(path, reason, &file.stamp, kGrepSizeLimit);
    if (!bytes) {
        file.skipped = reason;
        return file;
    }
    if (looksBinary(*bytes)) {
        file.skipped = QStringLiteral("テキストファイルではありません（NUL バイトがあります）。");
        return file;
    }
    if (!prefilter.mayHold(*bytes))
        return file;
    const DecodedDocument decoded = decodeDocument(*bytes);
    if (decoded.format.escapeSequencesKept) {
        file.skipped = QStringLiteral("ISO-2022-JP の切り替えが正しくないため、文字に戻せません。");
        return file;
    }
    file.matches = matchesInText(textFromUtf8(decoded.text), pattern);
    return file;
}

GrepFile searchDocumentText(const QString &path, QByteArrayView utf8, const GrepPattern &pattern)
{
    GrepFile file;
    file.path = path;
    file.inWindow = true;
    file.matches = matchesInText(textFromUtf8(utf8), pattern);
    return file;
}
