/*
 * Finds and moves byte escapes within UTF-8 text by decoding each three-byte sequence that has
 * lead byte 0xEE or 0xEF. It reports which candidate blocks are in use, where one base's escapes
 * start, and the first free block. Rebasing keeps the text's length, because every candidate block
 * takes three bytes, so byte offsets from positions() stay valid.
 */
#include "document/ByteEscapeText.h"

#include "document/ByteEscape.h"

#include <bit>

namespace
{

// The code point of the three-byte sequence at i if it starts one in
// U+E000-U+FFFF (lead byte 0xEE or 0xEF), else 0.
char16_t privateUseAt(QByteArrayView utf8, qsizetype i)
{
    const uchar lead = uchar(utf8[i]);
    // A lead byte without two bytes after it, or with bad continuation bytes, gives 0. No
    // candidate block holds 0.
    if ((lead != 0xEE && lead != 0xEF) || i + 2 >= utf8.size())
        return 0;
    const uchar second = uchar(utf8[i + 1]), third = uchar(utf8[i + 2]);
    if ((second & 0xC0) != 0x80 || (third & 0xC0) != 0x80)
        return 0;
    return char16_t((lead & 0x0F) << 12 | (second & 0x3F) << 6 | (third & 0x3F));
}

} // namespace

unsigned ByteEscapeText::usedBlocks(QByteArrayView utf8, char16_t exceptBase)
{
    unsigned used = 0;
    for (qsizetype i = 0; i < utf8.size(); ++i) {
        const char16_t c = privateUseAt(utf8, i);
        // An exceptBase of 0 excludes nothing, since isEscape is always false for base 0.
        const int block =
            c != 0 && !ByteEscape::isEscape(c, exceptBase) ? ByteEscape::blockOf(c) : -1;
        if (block >= 0)
            used |= 1u << block;
    }
    return used;
}

QByteArray ByteEscapeText::rebased(QByteArrayView utf8, char16_t from, char16_t to)
{
    QByteArray out = utf8.toByteArray();
    for (qsizetype i = 0; i < out.size(); ++i) {
        const char16_t c = privateUseAt(out, i);
        if (!ByteEscape::isEscape(c, from))
            continue;
        const char16_t moved = ByteEscape::fromByte(uchar(ByteEscape::toByte(c)), to);
        // For example, U+F741 moved to base U+E800 becomes U+E841, written as the bytes EE A1 81.
        out[i] = char(0xE0 | moved >> 12);
        out[i + 1] = char(0x80 | (moved >> 6 & 0x3F));
        out[i + 2] = char(0x80 | (moved & 0x3F));
        i += 2;
    }
    return out;
}

QList<qsizetype> ByteEscapeText::positions(QByteArrayView utf8, char16_t base)
{
    QList<qsizetype> found;
    for (qsizetype i = 0; i < utf8.size(); ++i) {
        if (ByteEscape::isEscape(privateUseAt(utf8, i), base))
            found << i;
    }
    return found;
}

char16_t ByteEscapeText::freeBase(unsigned used)
{
    // The lowest clear bit is the first free block. A used value of 0b011 gives block 2, which is
    // base U+F500.
    const int block = std::countr_one(used);
    return block < ByteEscape::kBaseCount ? ByteEscape::baseOfBlock(block) : 0;
}
