/*
 * Finds the encoding of a file's bytes. detectFormat first looks for a byte-order mark. It then
 * asks HeadScanner for a charset declared by a meta tag within the declaration window. Failing
 * both, it guesses from the bytes. encodingForLabel turns declared labels into encodings. The
 * guess counts well-formed UTF-8 sequences, then EUC-JP shapes, then CP932 shapes over a sample,
 * and each count may stop early once its question is settled. HeadScanner's helpers all advance
 * one shared position, pos_, through the head.
 */
#include "document/EncodingDetection.h"

#include "document/UnicodeCodecs.h"

#include <QByteArray>

namespace
{

// A small reader of the head of an HTML file, after the prescan that
// browsers run to find a declared encoding: it skips comments and the
// attributes of other tags, so that a "<meta" inside them is not taken.
class HeadScanner
{
public:
    // head_ is a view, so the bytes must outlive the scanner.
    explicit HeadScanner(QByteArrayView head) : head_(head) {}

    std::optional<TextEncoding> declaredEncoding();

private:
    struct Attribute {
        QByteArray name; // lower case
        QByteArrayView value;
    };

    bool atEnd() const { return pos_ >= head_.size(); }
    // Returns NUL past the end, so lookahead tests need no bounds checks. A NUL byte in the file
    // reads the same way.
    char peek(qsizetype ahead = 0) const
    {
        return pos_ + ahead < head_.size() ? head_[pos_ + ahead] : '\0';
    }
    bool startsWith(QByteArrayView text) const;
    void skipPast(QByteArrayView text);
    void skipSpaces();
    std::optional<Attribute> nextAttribute();
    std::optional<TextEncoding> readMeta();

    QByteArrayView head_;
    qsizetype pos_ = 0;
};

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

bool isAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool HeadScanner::startsWith(QByteArrayView text) const
{
    const QByteArrayView rest = head_.sliced(pos_);
    return rest.size() >= text.size() &&
           rest.first(text.size()).compare(text, Qt::CaseInsensitive) == 0;
}

// An unfound marker moves to the end of the head, so an unclosed comment hides every later meta
// tag.
void HeadScanner::skipPast(QByteArrayView text)
{
    const qsizetype found = head_.indexOf(text, pos_);
    pos_ = found < 0 ? head_.size() : found + text.size();
}

void HeadScanner::skipSpaces()
{
    while (!atEnd() && isSpace(peek()))
        ++pos_;
}

// One attribute of the tag being read, or none at the tag's end.
std::optional<HeadScanner::Attribute> HeadScanner::nextAttribute()
{
    // Skips slashes as well as spaces, so "<meta/charset=utf-8>" still yields the charset
    // attribute.
    while (!atEnd() && (isSpace(peek()) || peek() == '/'))
        ++pos_;
    if (atEnd() || peek() == '>')
        return std::nullopt;
    Attribute attribute;
    const qsizetype nameStart = pos_;
    // A '/' ends the name only after its first byte. For "charset=utf-8" the name is "charset".
    while (!atEnd() && !isSpace(peek()) && peek() != '=' && peek() != '>' &&
           (peek() != '/' || pos_ == nameStart))
        ++pos_;
    attribute.name = head_.sliced(nameStart, pos_ - nameStart).toByteArray().toLower();
    skipSpaces();
    // An attribute without '=' comes back with an empty value.
    if (peek() != '=')
        return attribute;
    ++pos_;
    skipSpaces();
    const char quote = peek();
    // A quoted value runs to the matching quote. Without one it runs to the end, and the following
    // ++pos_ leaves pos_ past the end, which atEnd still treats as the end.
    if (quote == '"' || quote == '\'') {
        const qsizetype valueStart = ++pos_;
        while (!atEnd() && peek() != quote)
            ++pos_;
        attribute.value = head_.sliced(valueStart, pos_ - valueStart);
        ++pos_;
    } else {
        const qsizetype valueStart = pos_;
        while (!atEnd() && !isSpace(peek()) && peek() != '>')
            ++pos_;
        attribute.value = head_.sliced(valueStart, pos_ - valueStart);
    }
    return attribute;
}

// The label after "charset=" in a content attribute such as
// "text/html; charset=Shift_JIS".
std::optional<QByteArrayView> charsetOfContent(QByteArrayView content)
{
    // The lower-cased copy is searched, while values are sliced from the original. Indexes match
    // because byte-wise toLower keeps the length.
    const QByteArray lower = content.toByteArray().toLower();
    // When "charset" has no '=' after it, the search resumes after that match. For "text/html;
    // charset = 'EUC-JP'", the spaces are skipped and the quoted value gives EUC-JP.
    for (qsizetype at = lower.indexOf("charset"); at >= 0; at = lower.indexOf("charset", at)) {
        at += 7;
        while (at < content.size() && isSpace(content[at]))
            ++at;
        if (at >= content.size() || content[at] != '=')
            continue;
        ++at;
        while (at < content.size() && isSpace(content[at]))
            ++at;
        if (at < content.size() && (content[at] == '"' || content[at] == '\'')) {
            const qsizetype close = content.indexOf(content[at], at + 1);
            // An unclosed quote yields no charset at all.
            if (close < 0)
                return std::nullopt;
            return content.sliced(at + 1, close - at - 1);
        }
        qsizetype end = at;
        // An unquoted label ends at a space or ';'.
        while (end < content.size() && !isSpace(content[end]) && content[end] != ';')
            ++end;
        return content.sliced(at, end - at);
    }
    return std::nullopt;
}

std::optional<TextEncoding> HeadScanner::readMeta()
{
    // A charset attribute wins over content. A content charset counts only if some http-equiv in
    // the same tag says content-type, in any attribute order. For a repeated attribute name, the
    // last occurrence wins.
    bool isContentType = false;
    std::optional<QByteArrayView> charset;
    std::optional<QByteArrayView> contentCharset;
    while (const std::optional<Attribute> attribute = nextAttribute()) {
        if (attribute->name == "http-equiv")
            isContentType |= attribute->value.compare("content-type", Qt::CaseInsensitive) == 0;
        else if (attribute->name == "charset")
            charset = attribute->value;
        else if (attribute->name == "content")
            contentCharset = charsetOfContent(attribute->value);
    }
    // A label encodingForLabel does not know returns none, so declaredEncoding goes on to later
    // meta tags.
    if (charset)
        return encodingForLabel(*charset);
    if (contentCharset && isContentType)
        return encodingForLabel(*contentCharset);
    return std::nullopt;
}

std::optional<TextEncoding> HeadScanner::declaredEncoding()
{
    while (!atEnd()) {
        if (peek() != '<') {
            ++pos_;
        } else if (startsWith("<!--")) {
            // Advancing by two only, so that the search for "-->" starting inside "<!-->" ends the
            // comment right there.
            pos_ += 2; // "<!-->" is a whole comment
            skipPast("-->");
        } else if (startsWith("<meta") && (isSpace(peek(5)) || peek(5) == '/')) {
            pos_ += 5;
            if (const std::optional<TextEncoding> encoding = readMeta())
                return encoding;
        } else if (isAsciiLetter(peek(1)) || (peek(1) == '/' && isAsciiLetter(peek(2)))) {
            while (!atEnd() && !isSpace(peek()) && peek() != '>')
                ++pos_;
            while (nextAttribute()) {
            }
        } else if (peek(1) == '!' || peek(1) == '/' || peek(1) == '?') {
            skipPast(">");
        } else {
            // A lone '<' is just stepped over.
            ++pos_;
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<TextEncoding> encodingForLabel(QByteArrayView label)
{
    static const struct {
        const char *label;
        TextEncoding encoding;
    } labels[] = {
        {"shift_jis", TextEncoding::Cp932},
        {"shift-jis", TextEncoding::Cp932},
        {"sjis", TextEncoding::Cp932},
        {"x-sjis", TextEncoding::Cp932},
        {"windows-31j", TextEncoding::Cp932},
        {"cp932", TextEncoding::Cp932},
        {"ms932", TextEncoding::Cp932},
        {"windows-932", TextEncoding::Cp932},
        {"ms_kanji", TextEncoding::Cp932},
        {"csshiftjis", TextEncoding::Cp932},
        {"x-ms-cp932", TextEncoding::Cp932},
        {"euc-jp", TextEncoding::EucJp},
        {"x-euc-jp", TextEncoding::EucJp},
        {"eucjp", TextEncoding::EucJp},
        {"cseucpkdfmtjapanese", TextEncoding::EucJp},
        {"iso-2022-jp", TextEncoding::Iso2022Jp},
        {"csiso2022jp", TextEncoding::Iso2022Jp},
        {"utf-8", TextEncoding::Utf8},
        {"utf8", TextEncoding::Utf8},
        {"unicode-1-1-utf-8", TextEncoding::Utf8},
    };
    // Surrounding whitespace is dropped, and the match is exact apart from letter case: "
    // Shift_JIS " gives Cp932 and "utf-16" gives none. UTF-16 is only found through its byte-order
    // mark.
    const QByteArrayView trimmed = label.trimmed();
    for (const auto &entry : labels) {
        if (trimmed.compare(entry.label, Qt::CaseInsensitive) == 0)
            return entry.encoding;
    }
    return std::nullopt;
}

std::optional<TextEncoding> declaredEncoding(QByteArrayView head)
{
    return HeadScanner(head).declaredEncoding();
}

namespace
{

struct Utf8Counts {
    qsizetype characters = 0; // well-formed, above ASCII
    qsizetype invalid = 0;
};

// Whether the counts already rule UTF-8 out, whatever the rest of the
// sample holds: a character there takes two bytes at least.
bool cannotBeUtf8(const Utf8Counts &counts, qsizetype rest)
{
    // Assumes the best case, where each remaining byte pair is one more character. With 3
    // characters, 2 invalid bytes and 6 bytes left, 3 + 3 < 8, so UTF-8 is ruled out.
    return counts.characters + rest / 2 < 4 * counts.invalid;
}

// Stops once UTF-8 is ruled out.
Utf8Counts countUtf8(QByteArrayView sample, bool cut)
{
    Utf8Counts counts;
    const uchar *p = reinterpret_cast<const uchar *>(sample.data());
    const uchar *const end = p + sample.size();
    while (p < end) {
        if (*p < 0x80) {
            ++p;
            continue;
        }
        const int length = Utf8Codec::sequenceLength(p, end);
        // A positive length means a well-formed sequence of that many bytes.
        if (length > 0) {
            ++counts.characters;
            p += length;
        } else if (cut && end - p < 4) {
            break; // a character the sample's end cuts in two
        } else {
            ++counts.invalid;
            ++p;
            if (cannotBeUtf8(counts, end - p))
                break;
        }
    }
    return counts;
}

struct JapaneseCounts {
    qsizetype kana = 0;
    qsizetype invalid = 0;
};

bool inRange(uchar b, uchar from, uchar to)
{
    return b >= from && b <= to;
}

// Whether the counts already rule EUC-JP out, whatever the rest of the
// sample holds: a kana there takes two bytes.
bool cannotBeEucJp(const JapaneseCounts &counts, qsizetype rest)
{
    // Assumes each two remaining bytes could be a kana. With 1 invalid byte, no kana and 10 bytes
    // left, 8 > 5, so EUC-JP is ruled out.
    return 8 * counts.invalid > counts.kana + rest / 2;
}

// EUC-JP's shape only: two bytes of 0xA1-0xFE, 0x8E before half-width
// katakana, 0x8F before three bytes. Stops once EUC-JP is ruled out.
JapaneseCounts countEucJp(QByteArrayView sample)
{
    JapaneseCounts counts;
    for (qsizetype i = 0; i < sample.size() && !cannotBeEucJp(counts, sample.size() - i);) {
        const uchar b = uchar(sample[i]);
        const uchar next = i + 1 < sample.size() ? uchar(sample[i + 1]) : 0;
        if (b < 0x80) {
            ++i;
        } else if (b == 0x8E && inRange(next, 0xA1, 0xDF)) {
            i += 2;
        } else if (b == 0x8F && inRange(next, 0xA1, 0xFE)) {
            // A 0x8F lead takes three bytes, and its third byte is not checked here.
            i += 3;
        } else if (inRange(b, 0xA1, 0xFE) && inRange(next, 0xA1, 0xFE)) {
            // Lead bytes 0xA4 and 0xA5 are rows 4 and 5, hiragana and katakana.
            counts.kana += b == 0xA4 || b == 0xA5;
            i += 2;
        } else {
            ++counts.invalid;
            ++i;
        }
    }
    return counts;
}

JapaneseCounts countCp932(QByteArrayView sample)
{
    JapaneseCounts counts;
    for (qsizetype i = 0; i < sample.size();) {
        const uchar b = uchar(sample[i]);
        const uchar next = i + 1 < sample.size() ? uchar(sample[i + 1]) : 0;
        // Bytes below 0x80, half-width katakana 0xA0–0xDF and bytes from 0xFD up stand alone. Any
        // other high byte is a lead that needs a trail byte of 0x40–0xFC other than 0x7F.
        if (b < 0x80 || inRange(b, 0xA0, 0xDF) || b >= 0xFD) {
            ++i;
        } else if (inRange(next, 0x40, 0xFC) && next != 0x7F) {
            // Lead bytes 0x82 and 0x83 hold CP932's hiragana and katakana.
            counts.kana += b == 0x82 || b == 0x83;
            i += 2;
        } else {
            ++counts.invalid;
            ++i;
        }
    }
    return counts;
}

TextEncoding guessFromBytes(QByteArrayView bytes)
{
    qsizetype from = 0;
    // Leading ASCII is skipped, but an escape byte stops the skip. An all-ASCII file therefore
    // returns Cp932 without any counting.
    while (from < bytes.size() && uchar(bytes[from]) < 0x80 && bytes[from] != '\x1B')
        ++from;
    if (from == bytes.size())
        return TextEncoding::Cp932;
    // cut is true only when more than one sample's worth of bytes follows from.
    const bool cut = bytes.size() - from > kDetectionSample;
    const QByteArrayView sample = bytes.sliced(from, qMin(bytes.size() - from, kDetectionSample));
    // Each count stops once it settles the question asked of it, so that a
    // sample in another encoding is not read three times over.
    const Utf8Counts utf8 = countUtf8(sample, cut);
    // With no byte above 0x7F in the sample, only the 7-bit JIS X 0208 designations can tell
    // ISO-2022-JP apart.
    if (utf8.characters == 0 && utf8.invalid == 0)
        return sample.contains("\x1B$B") || sample.contains("\x1B$@") ? TextEncoding::Iso2022Jp
                                                                      : TextEncoding::Cp932;
    // With 10 invalid bytes, 40 characters give UTF-8 and 39 do not.
    if (utf8.characters > 0 && utf8.characters >= 4 * utf8.invalid)
        return TextEncoding::Utf8;
    const JapaneseCounts euc = countEucJp(sample);
    // Passing zero remaining bytes makes the early-stop rule final: more than one invalid byte per
    // eight kana rules EUC-JP out.
    if (cannotBeEucJp(euc, 0))
        return TextEncoding::Cp932;
    const JapaneseCounts cp932 = countCp932(sample);
    // A tie in kana counts goes to CP932.
    if (euc.kana > cp932.kana && 8 * euc.invalid <= euc.kana)
        return TextEncoding::EucJp;
    return TextEncoding::Cp932;
}

} // namespace

DocumentFormat detectFormat(QByteArrayView bytes)
{
    // Leaves every other field at its default.
    const auto format = [](TextEncoding encoding, bool hasBom) {
        DocumentFormat found;
        found.encoding = encoding;
        found.hasBom = hasBom;
        return found;
    };
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return format(TextEncoding::Utf8, true);
    if (bytes.startsWith("\xFF\xFE"))
        return format(TextEncoding::Utf16LE, true);
    if (bytes.startsWith("\xFE\xFF"))
        return format(TextEncoding::Utf16BE, true);
    // A byte-order mark wins over a declaration, because the meta scan runs only after the mark
    // checks fail.
    if (const auto declared = declaredEncoding(bytes.first(qMin(bytes.size(), kDeclarationWindow))))
        return format(*declared, false);
    return format(guessFromBytes(bytes), false);
}
