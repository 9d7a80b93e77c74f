#include "document/EucJpCodec.h"

#include "document/ByteEscape.h"
#include "document/JisTables.h"
#include "document/TextIssues.h"

namespace
{

bool isEucByte(uchar b)
{
    return b >= 0xA1 && b <= 0xFE;
}

bool isHalfWidthKatakana(char16_t c)
{
    return c >= 0xFF61 && c <= 0xFF9F;
}

} // namespace

QString EucJpCodec::decode(QByteArrayView bytes, char16_t escapeBase, qsizetype &invalidBytes,
                           CodeFormsRecorder &forms)
{
    const JisTables &jis = JisTables::instance();
    QString text;
    text.reserve(bytes.size());
    invalidBytes = 0;
    const auto at = [&](qsizetype i) { return i < bytes.size() ? uchar(bytes[i]) : uchar(0); };
    auto keep = [&](qsizetype from, int count) {
        for (int k = 0; k < count; ++k)
            text += QChar(ByteEscape::fromByte(uchar(bytes[from + k]), escapeBase));
        invalidBytes += count;
    };
    auto character = [&](char16_t c, quint32 code) {
        if (jis.hasTwoCodes[c])
            forms.seen(c, code);
        text += QChar(c);
    };
    for (qsizetype i = 0; i < bytes.size();) {
        const uchar b = uchar(bytes[i]);
        if (b < 0x80) {
            text += QChar(b);
            ++i;
        } else if (b == 0x8E) {
            if (at(i + 1) >= 0xA1 && at(i + 1) <= 0xDF) {
                text += QChar(char16_t(0xFF61 + at(i + 1) - 0xA1));
                i += 2;
            } else {
                keep(i++, 1);
            }
        } else if (b == 0x8F) {
            if (!isEucByte(at(i + 1)) || !isEucByte(at(i + 2))) {
                keep(i++, 1);
                continue;
            }
            const int row = at(i + 1) & 0x7F, cell = at(i + 2) & 0x7F;
            if (const char16_t c = jis.jis0212[JisTables::index(row, cell)])
                character(c, 0x8F0000u | at(i + 1) << 8 | at(i + 2));
            else
                keep(i, 3);
            i += 3;
        } else if (isEucByte(b) && isEucByte(at(i + 1))) {
            if (const char16_t c = jis.jis0208[JisTables::index(b & 0x7F, at(i + 1) & 0x7F)])
                character(c, quint32(b) << 8 | at(i + 1));
            else
                keep(i, 2);
            i += 2;
        } else {
            keep(i++, 1);
        }
    }
    return text;
}

quint32 EucJpCodec::usualCode(char16_t c)
{
    const JisTables &jis = JisTables::instance();
    if (c < 0x80)
        return c;
    if (isHalfWidthKatakana(c))
        return 0x8E00u | (c - 0xFF61 + 0xA1);
    if (jis.code0208[c] != JisTables::kNone)
        return jis.code0208[c] | 0x8080u;
    if (jis.code0212[c] != JisTables::kNone)
        return 0x8F8080u | jis.code0212[c];
    return 0;
}

QByteArray EucJpCodec::encode(QStringView text, const DocumentFormat &format,
                              UnencodableRecorder &unencodable)
{
    const char16_t escapeBase = format.writtenEscapeBase();
    QByteArray bytes;
    bytes.reserve(text.size() * 2);
    for (qsizetype i = 0; i < text.size();) {
        const char16_t c = text[i].unicode();
        if (ByteEscape::isEscape(c, escapeBase)) {
            bytes += ByteEscape::toByte(c);
            ++i;
            continue;
        }
        const quint32 code = c != 0 ? format.forms.kept.value(c, usualCode(c)) : 0;
        if (c == 0) {
            bytes += '\0';
        } else if (code == 0 || QChar::isSurrogate(c)) {
            i += unencodable.add(i);
            continue;
        } else {
            if (code > 0xFFFF)
                bytes += char(code >> 16);
            if (code > 0xFF)
                bytes += char(code >> 8);
            bytes += char(code);
        }
        ++i;
    }
    return bytes;
}
