#include "document/Cp932Codec.h"

#include "document/ByteEscape.h"
#include "document/CodeForms.h"
#include "document/Cp932Tables.h"
#include "document/TextIssues.h"
#include "platform/HugePages.h"

#include <cstring>

namespace
{

bool isTrailByte(uchar b)
{
    return b >= 0x40 && b <= 0xFC && b != 0x7F;
}

bool isContinuation(uchar b)
{
    return (b & 0xC0) == 0x80;
}

// True when the next eight bytes are all ASCII.
bool eightAsciiBytes(const uchar *p)
{
    uint64_t word;
    std::memcpy(&word, p, sizeof word);
    return (word & 0x8080808080808080u) == 0;
}

// ASCII is the same in both encodings: copies eight such bytes at once.
bool copyAsciiWord(const uchar *&p, const uchar *end, uchar *&out)
{
    if (end - p < 8 || !eightAsciiBytes(p))
        return false;
    std::memcpy(out, p, 8);
    p += 8;
    out += 8;
    return true;
}

// Writes a character kept as Cp932Tables' packed UTF-8. Four bytes are
// stored whatever the length, so the output needs a byte to spare.
uchar *writePacked(uchar *out, uint32_t packed)
{
    std::memcpy(out, &packed, sizeof packed);
    return out + ((packed & Cp932Tables::kUtf8Length) >> Cp932Tables::kUtf8LengthShift);
}

uchar *writeUtf8(uchar *out, char16_t c)
{
    if (c < 0x80) {
        *out++ = uchar(c);
    } else if (c < 0x800) {
        *out++ = uchar(0xC0 | c >> 6);
        *out++ = uchar(0x80 | (c & 0x3F));
    } else {
        *out++ = uchar(0xE0 | c >> 12);
        *out++ = uchar(0x80 | (c >> 6 & 0x3F));
        *out++ = uchar(0x80 | (c & 0x3F));
    }
    return out;
}

} // namespace

QByteArray Cp932Codec::decode(QByteArrayView bytes, qsizetype &invalidBytes,
                              CodeFormsRecorder *forms)
{
    const Cp932Tables &tables = Cp932Tables::instance();
    // A byte gives at most three bytes of UTF-8 (a half-width katakana, a
    // byte escape), and the last one written may store a byte beyond; pages
    // never written are never touched.
    QByteArray utf8(bytes.size() * 3 + 1, Qt::Uninitialized);
    adviseHugePages(utf8.data(), size_t(utf8.size()));
    uchar *const begin = reinterpret_cast<uchar *>(utf8.data());
    uchar *out = begin;
    const uchar *p = reinterpret_cast<const uchar *>(bytes.data());
    const uchar *const end = p + bytes.size();
    qsizetype invalid = 0;
    while (p < end) {
        if (copyAsciiWord(p, end, out))
            continue;
        const uchar lead = *p;
        if (const uint32_t single = tables.singleUtf8[lead]) {
            out = writePacked(out, single);
            ++p;
            continue;
        }
        if (end - p >= 2) {
            const uchar trail = p[1];
            const int code = lead << 8 | trail;
            if (const uint32_t pair = tables.pairUtf8[code]) {
                if (forms && (pair & Cp932Tables::kUtf8HasTwoCodes))
                    forms->seen(tables.pair[code], quint32(code));
                out = writePacked(out, pair);
                p += 2;
                continue;
            }
            // Windows reads an undefined pair as one unknown character, so
            // both of its bytes are kept together.
            if (isTrailByte(trail)) {
                out = writeUtf8(out, ByteEscape::fromByte(lead));
                out = writeUtf8(out, ByteEscape::fromByte(trail));
                p += 2;
                invalid += 2;
                continue;
            }
        }
        out = writeUtf8(out, ByteEscape::fromByte(lead));
        ++p;
        ++invalid;
    }
    utf8.truncate(out - begin);
    invalidBytes = invalid;
    return utf8;
}

std::optional<QByteArray> Cp932Codec::encode(QByteArrayView utf8, char16_t escapeBase,
                                             const CodeForms &forms)
{
    const Cp932Tables &tables = Cp932Tables::instance();
    // No character takes more bytes in CP932 than in UTF-8.
    QByteArray bytes(utf8.size(), Qt::Uninitialized);
    uchar *const begin = reinterpret_cast<uchar *>(bytes.data());
    uchar *out = begin;
    const uchar *p = reinterpret_cast<const uchar *>(utf8.data());
    const uchar *const end = p + utf8.size();
    while (p < end) {
        if (copyAsciiWord(p, end, out))
            continue;
        const uchar lead = *p;
        char16_t c;
        if (lead < 0x80) {
            c = lead;
            p += 1;
        } else if (lead >= 0xC2 && lead <= 0xDF && end - p >= 2 && isContinuation(p[1])) {
            c = char16_t((lead & 0x1F) << 6 | (p[1] & 0x3F));
            p += 2;
        } else if ((lead & 0xF0) == 0xE0 && end - p >= 3 && isContinuation(p[1]) &&
                   isContinuation(p[2])) {
            c = char16_t((lead & 0x0F) << 12 | (p[1] & 0x3F) << 6 | (p[2] & 0x3F));
            if (c < 0x800 || QChar::isSurrogate(c))
                return std::nullopt;
            p += 3;
        } else {
            return std::nullopt; // beyond the BMP, where CP932 has nothing, or ill-formed
        }
        uint16_t code = tables.encoded[c];
        if (tables.hasTwoCodes[c] && !forms.kept.isEmpty())
            code = uint16_t(forms.kept.value(c, code));
        if (code != Cp932Tables::kUnmapped) {
            if (code > 0xFF)
                *out++ = uchar(code >> 8);
            *out++ = uchar(code);
        } else if (ByteEscape::isEscape(c, escapeBase)) {
            *out++ = uchar(ByteEscape::toByte(c));
        } else {
            return std::nullopt;
        }
    }
    bytes.truncate(out - begin);
    return bytes;
}

void Cp932Codec::findUnencodable(QStringView text, char16_t escapeBase,
                                 UnencodableRecorder &unencodable)
{
    const Cp932Tables &tables = Cp932Tables::instance();
    for (qsizetype i = 0; i < text.size();) {
        const char16_t c = text[i].unicode();
        const bool encodable =
            (tables.encoded[c] != Cp932Tables::kUnmapped && !QChar::isSurrogate(c)) ||
            ByteEscape::isEscape(c, escapeBase);
        i += encodable ? 1 : unencodable.add(i);
    }
}

quint32 Cp932Codec::usualCode(char16_t c)
{
    return Cp932Tables::instance().encoded[c];
}
