#include "document/Cp932Codec.h"

#include "document/ByteEscape.h"
#include "document/Cp932Tables.h"
#include "document/TextIssues.h"

#include <cstring>

namespace
{

bool isTrailByte(uchar b)
{
    return b >= 0x40 && b <= 0xFC && b != 0x7F;
}

// True when the next eight bytes are all ASCII.
bool eightAsciiBytes(const uchar *p)
{
    uint64_t word;
    std::memcpy(&word, p, sizeof word);
    return (word & 0x8080808080808080u) == 0;
}

// True when the next four UTF-16 code units are all ASCII.
bool fourAsciiUnits(const char16_t *p)
{
    uint64_t word;
    std::memcpy(&word, p, sizeof word);
    return (word & 0xFF80FF80FF80FF80u) == 0;
}

} // namespace

QString Cp932Codec::decode(QByteArrayView bytes, qsizetype &invalidBytes)
{
    const Cp932Tables &tables = Cp932Tables::instance();
    // Every character takes at least one byte, so the text is never longer.
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t *const begin = reinterpret_cast<char16_t *>(text.data());
    char16_t *out = begin;
    const uchar *p = reinterpret_cast<const uchar *>(bytes.data());
    const uchar *const end = p + bytes.size();
    qsizetype invalid = 0;
    while (p < end) {
        if (end - p >= 8 && eightAsciiBytes(p)) {
            for (int i = 0; i < 8; ++i)
                out[i] = p[i];
            p += 8;
            out += 8;
            continue;
        }
        const uchar lead = *p;
        const char16_t single = tables.single[lead];
        if (single != Cp932Tables::kLeadByte) {
            *out++ = single;
            ++p;
            continue;
        }
        if (end - p >= 2) {
            const uchar trail = p[1];
            if (const char16_t c = tables.pair[lead << 8 | trail]) {
                *out++ = c;
                p += 2;
                continue;
            }
            // Windows reads an undefined pair as one unknown character, so
            // both of its bytes are kept together.
            if (isTrailByte(trail)) {
                *out++ = ByteEscape::fromByte(lead);
                *out++ = ByteEscape::fromByte(trail);
                p += 2;
                invalid += 2;
                continue;
            }
        }
        *out++ = ByteEscape::fromByte(lead);
        ++p;
        ++invalid;
    }
    text.truncate(out - begin);
    invalidBytes = invalid;
    return text;
}

QByteArray Cp932Codec::encode(QStringView text, bool writeEscapes, UnencodableRecorder &unencodable)
{
    const Cp932Tables &tables = Cp932Tables::instance();
    QByteArray bytes(text.size() * 2, Qt::Uninitialized);
    uchar *const begin = reinterpret_cast<uchar *>(bytes.data());
    uchar *out = begin;
    const char16_t *const first = text.utf16();
    const char16_t *p = first;
    const char16_t *const end = p + text.size();
    while (p < end) {
        if (end - p >= 4 && fourAsciiUnits(p)) {
            for (int i = 0; i < 4; ++i)
                out[i] = uchar(p[i]);
            p += 4;
            out += 4;
            continue;
        }
        const char16_t c = *p;
        const uint16_t code = tables.encoded[c];
        if (code != Cp932Tables::kUnmapped) {
            if (code > 0xFF)
                *out++ = uchar(code >> 8);
            *out++ = uchar(code);
            ++p;
            continue;
        }
        if (writeEscapes && ByteEscape::isEscape(c)) {
            *out++ = uchar(ByteEscape::toByte(c));
            ++p;
            continue;
        }
        p += unencodable.add(p - first);
    }
    bytes.truncate(out - begin);
    return bytes;
}
