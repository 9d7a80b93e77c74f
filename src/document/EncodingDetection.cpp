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
    explicit HeadScanner(QByteArrayView head) : head_(head) {}

    std::optional<TextEncoding> declaredEncoding();

private:
    struct Attribute {
        QByteArray name; // lower case
        QByteArrayView value;
    };

    bool atEnd() const { return pos_ >= head_.size(); }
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
    while (!atEnd() && (isSpace(peek()) || peek() == '/'))
        ++pos_;
    if (atEnd() || peek() == '>')
        return std::nullopt;
    Attribute attribute;
    const qsizetype nameStart = pos_;
    while (!atEnd() && !isSpace(peek()) && peek() != '=' && peek() != '>' &&
           (peek() != '/' || pos_ == nameStart))
        ++pos_;
    attribute.name = head_.sliced(nameStart, pos_ - nameStart).toByteArray().toLower();
    skipSpaces();
    if (peek() != '=')
        return attribute;
    ++pos_;
    skipSpaces();
    const char quote = peek();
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
    const QByteArray lower = content.toByteArray().toLower();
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
            if (close < 0)
                return std::nullopt;
            return content.sliced(at + 1, close - at - 1);
        }
        qsizetype end = at;
        while (end < content.size() && !isSpace(content[end]) && content[end] != ';')
            ++end;
        return content.sliced(at, end - at);
    }
    return std::nullopt;
}

std::optional<TextEncoding> HeadScanner::readMeta()
{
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

DocumentFormat detectFormat(QByteArrayView bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return {TextEncoding::Utf8, true};
    if (bytes.startsWith("\xFF\xFE"))
        return {TextEncoding::Utf16LE, true};
    if (bytes.startsWith("\xFE\xFF"))
        return {TextEncoding::Utf16BE, true};
    if (const auto declared = declaredEncoding(bytes.first(qMin(bytes.size(), kDeclarationWindow))))
        return {*declared, false};
    if (Utf8Codec::classify(bytes) == Utf8Codec::Content::Utf8)
        return {TextEncoding::Utf8, false};
    return {TextEncoding::Cp932, false};
}
