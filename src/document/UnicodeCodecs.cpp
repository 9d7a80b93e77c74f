/*
 * Decodes UTF-8 and UTF-16 into text that keeps every byte, and encodes it back. readUtf8 checks
 * one UTF-8 sequence. decodeKeepingEveryByte runs a decoding pass whose Pass holds the escape base
 * and gathers the invalid-byte count and the candidate blocks the file's characters use; it runs
 * once more with another base when escapes would sit among real characters of the first block. The
 * encoders turn each escape of the base back into its single byte and hand lone surrogates to
 * UnencodableRecorder.
 */
#include "document/UnicodeCodecs.h"

#include "document/ByteEscape.h"
#include "document/TextIssues.h"

#include <QtEndian>
#include <bit>
#include <cstring>

namespace
{

// Length of the well-formed UTF-8 sequence at p, with its code point; 0 when
// the bytes there start none.
int readUtf8(const uchar *p, const uchar *end, char32_t &codePoint)
{
    const uchar lead = p[0];
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    }
    int length;
    char32_t smallest;
    // C0 and C1 are left out because they could only start overlong forms of ASCII.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, smallest = 0x80, codePoint = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, smallest = 0x800, codePoint = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, smallest = 0x10000, codePoint = lead & 0x07;
    } else {
        return 0;
    }
    if (end - p < length)
        return 0;
    for (int i = 1; i < length; ++i) {
        if ((p[i] & 0xC0) != 0x80)
            return 0;
        codePoint = codePoint << 6 | (p[i] & 0x3F);
    }
    // Rejects overlong forms (E0 80 80 gives 0, below 0x800), surrogates (ED A0 80 is U+D800) and
    // values above U+10FFFF such as F4 90 80 80.
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    return codePoint < smallest || codePoint > 0x10FFFF || surrogate ? 0 : length;
}

// Needs room for up to four bytes at out.
char *writeUtf8(char *out, char32_t codePoint)
{
    if (codePoint < 0x80) {
        *out++ = char(codePoint);
    } else if (codePoint < 0x800) {
        *out++ = char(0xC0 | codePoint >> 6);
        *out++ = char(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        *out++ = char(0xE0 | codePoint >> 12);
        *out++ = char(0x80 | (codePoint >> 6 & 0x3F));
        *out++ = char(0x80 | (codePoint & 0x3F));
    } else {
        *out++ = char(0xF0 | codePoint >> 18);
        *out++ = char(0x80 | (codePoint >> 12 & 0x3F));
        *out++ = char(0x80 | (codePoint >> 6 & 0x3F));
        *out++ = char(0x80 | (codePoint & 0x3F));
    }
    return out;
}

// What a decoding pass is asked to do and what it finds.
struct Pass {
    char16_t escapeBase = ByteEscape::kBase;
    // Set only when every candidate block is in use; then characters of the base's own block are
    // escaped byte by byte too.
    bool escapeLookalikes = false; // characters of escapeBase's block too
    qsizetype invalidBytes = 0;
    unsigned usedBlocks = 0; // bit i: a character of candidate block i

    void sawCharacter(char32_t codePoint)
    {
        if (const int block = ByteEscape::blockOf(codePoint); block >= 0)
            usedBlocks |= 1u << block;
    }
    bool escapes(char32_t codePoint) const
    {
        return escapeLookalikes && codePoint < 0x10000 &&
               ByteEscape::isEscape(char16_t(codePoint), escapeBase);
    }
};

// Runs a decoding pass, and again with another escape base when the file
// has invalid bytes and characters of the first block.
template <typename Run>
auto decodeKeepingEveryByte(Run run, qsizetype &invalidBytes, char16_t &escapeBase)
{
    Pass pass;
    auto text = run(pass);
    // Only escapes made among real characters of the first block need a second pass; otherwise
    // those characters could read back as bytes.
    if (pass.invalidBytes > 0 && (pass.usedBlocks & 1)) {
        Pass again;
        // The count of trailing ones is the first unused block: used blocks 0b011 give block 2.
        // With all kBaseCount blocks used, the first base stays and lookalikes get escaped.
        const int free = std::countr_one(pass.usedBlocks);
        if (free < ByteEscape::kBaseCount)
            again.escapeBase = ByteEscape::baseOfBlock(free);
        else
            again.escapeLookalikes = true;
        text = run(again);
        pass = again;
    }
    invalidBytes = pass.invalidBytes;
    escapeBase = pass.escapeBase;
    return text;
}

QByteArray decodeUtf8Escaping(QByteArrayView bytes, Pass &pass)
{
    // An escape takes three bytes for one.
    QByteArray utf8(bytes.size() * 3, Qt::Uninitialized);
    char *const begin = utf8.data();
    char *out = begin;
    const uchar *p = reinterpret_cast<const uchar *>(bytes.data());
    const uchar *const end = p + bytes.size();
    while (p < end) {
        char32_t codePoint;
        const int length = readUtf8(p, end, codePoint);
        if (length > 1)
            pass.sawCharacter(codePoint);
        if (length > 0 && !pass.escapes(codePoint)) {
            std::memcpy(out, p, length);
            out += length;
            p += length;
            continue;
        }
        // A lookalike's bytes are all escaped without counting as invalid; an ill-formed spot
        // escapes one byte and counts once, and decoding resumes at the next byte.
        const int escaped = length > 0 ? length : 1;
        for (int i = 0; i < escaped; ++i)
            out = writeUtf8(out, ByteEscape::fromByte(*p++, pass.escapeBase));
        if (length == 0)
            ++pass.invalidBytes;
    }
    utf8.truncate(out - begin);
    return utf8;
}

template <typename Unit> Unit readUnit(const uchar *p, bool bigEndian)
{
    return bigEndian ? qFromBigEndian<Unit>(p) : qFromLittleEndian<Unit>(p);
}

QString decodeUtf16Escaping(QByteArrayView bytes, bool bigEndian, Pass &pass)
{
    // A unit gives at most two code units (two byte escapes).
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t *const begin = reinterpret_cast<char16_t *>(text.data());
    char16_t *out = begin;
    const uchar *p = reinterpret_cast<const uchar *>(bytes.data());
    // An odd last byte is kept out of the unit loop and handled after it.
    const uchar *const end = p + (bytes.size() & ~qsizetype(1));
    auto escapeUnit = [&] {
        *out++ = ByteEscape::fromByte(p[0], pass.escapeBase);
        *out++ = ByteEscape::fromByte(p[1], pass.escapeBase);
        p += 2;
    };
    while (p < end) {
        const char16_t unit = readUnit<char16_t>(p, bigEndian);
        // A pair needs four bytes left and a low surrogate next; any other surrogate is lone, and
        // both its bytes become escapes counted as invalid.
        if (QChar::isHighSurrogate(unit) && end - p >= 4 &&
            QChar::isLowSurrogate(readUnit<char16_t>(p + 2, bigEndian))) {
            *out++ = unit;
            *out++ = readUnit<char16_t>(p + 2, bigEndian);
            p += 4;
        } else if (QChar::isSurrogate(unit)) {
            escapeUnit();
            pass.invalidBytes += 2;
        } else if (pass.escapes(unit)) {
            // A lookalike unit is escaped byte by byte but not counted as invalid.
            escapeUnit();
        } else {
            pass.sawCharacter(unit);
            *out++ = unit;
            p += 2;
        }
    }
    if (bytes.size() % 2) {
        *out++ = ByteEscape::fromByte(uchar(bytes.back()), pass.escapeBase);
        ++pass.invalidBytes;
    }
    text.truncate(out - begin);
    return text;
}

} // namespace

int Utf8Codec::sequenceLength(const uchar *p, const uchar *end)
{
    char32_t codePoint;
    return readUtf8(p, end, codePoint);
}

Utf8Codec::Content Utf8Codec::classify(QByteArrayView bytes)
{
    const uchar *p = reinterpret_cast<const uchar *>(bytes.data());
    const uchar *const end = p + bytes.size();
    bool ascii = true;
    while (p < end) {
        // Eight bytes with no high bit set are all ASCII and are skipped at once; tails shorter
        // than eight bytes go sequence by sequence.
        if (end - p >= 8) {
            uint64_t word;
            std::memcpy(&word, p, sizeof word);
            if ((word & 0x8080808080808080u) == 0) {
                p += 8;
                continue;
            }
        }
        char32_t codePoint;
        const int length = readUtf8(p, end, codePoint);
        if (length == 0)
            return Content::Invalid;
        ascii &= length == 1;
        p += length;
    }
    return ascii ? Content::Ascii : Content::Utf8;
}

QByteArray Utf8Codec::decode(QByteArrayView bytes, qsizetype &invalidBytes, char16_t &escapeBase)
{
    // Well-formed input needs no escapes, so it is copied as is with the default base, even when
    // it holds characters of that base's block.
    if (classify(bytes) != Content::Invalid) {
        invalidBytes = 0;
        escapeBase = ByteEscape::kBase;
        return bytes.toByteArray();
    }
    return decodeKeepingEveryByte([bytes](Pass &pass) { return decodeUtf8Escaping(bytes, pass); },
                                  invalidBytes, escapeBase);
}

QByteArray Utf8Codec::encode(QStringView text, char16_t escapeBase,
                             UnencodableRecorder &unencodable)
{
    // With no escape base and no lone surrogate, Qt's own conversion gives the same bytes as the
    // loop below.
    if (escapeBase == 0 && text.isValidUtf16())
        return text.toUtf8();
    // Three bytes per unit is the worst case: a BMP unit takes at most three, and a pair takes
    // four for two units.
    QByteArray bytes(text.size() * 3, Qt::Uninitialized);
    char *out = bytes.data();
    for (qsizetype i = 0; i < text.size();) {
        const char16_t c = text[i].unicode();
        // Each escape goes out as the byte it stands for, so the bytes of an ill-formed file come
        // back.
        if (ByteEscape::isEscape(c, escapeBase)) {
            *out++ = ByteEscape::toByte(c);
            ++i;
        } else if (!QChar::isSurrogate(c)) {
            out = writeUtf8(out, c);
            ++i;
        } else if (QChar::isHighSurrogate(c) && i + 1 < text.size() &&
                   text[i + 1].isLowSurrogate()) {
            out = writeUtf8(out, QChar::surrogateToUcs4(c, text[i + 1].unicode()));
            i += 2;
        } else {
            // A lone surrogate is left out and recorded; add gives how many units to step over.
            i += unencodable.add(i);
        }
    }
    bytes.truncate(out - bytes.data());
    return bytes;
}

QString Utf16Codec::decode(QByteArrayView bytes, bool bigEndian, qsizetype &invalidBytes,
                           char16_t &escapeBase)
{
    return decodeKeepingEveryByte(
        [bytes, bigEndian](Pass &pass) { return decodeUtf16Escaping(bytes, bigEndian, pass); },
        invalidBytes, escapeBase);
}

QByteArray Utf16Codec::encode(QStringView text, bool bigEndian, char16_t escapeBase,
                              UnencodableRecorder &unencodable)
{
    // At most two bytes per unit; an escape writes only one.
    QByteArray bytes(text.size() * 2, Qt::Uninitialized);
    uchar *out = reinterpret_cast<uchar *>(bytes.data());
    auto writeUnit = [&](char16_t unit) {
        if (bigEndian)
            qToBigEndian(unit, out);
        else
            qToLittleEndian(unit, out);
        out += 2;
    };
    for (qsizetype i = 0; i < text.size();) {
        const char16_t c = text[i].unicode();
        // Escaped bytes go out one at a time, so the two escapes of a lone surrogate, or an odd
        // last byte, come back in file order.
        if (ByteEscape::isEscape(c, escapeBase)) {
            *out++ = uchar(ByteEscape::toByte(c));
            ++i;
        } else if (!QChar::isSurrogate(c)) {
            writeUnit(c);
            ++i;
        } else if (QChar::isHighSurrogate(c) && i + 1 < text.size() &&
                   text[i + 1].isLowSurrogate()) {
            writeUnit(c);
            writeUnit(text[i + 1].unicode());
            i += 2;
        } else {
            i += unencodable.add(i);
        }
    }
    bytes.truncate(out - reinterpret_cast<uchar *>(bytes.data()));
    return bytes;
}
