#pragma once

#include <QChar>

// A byte that is not valid in the file's encoding is kept in the text as one
// private-use code point, the document's escape base + byte, and written
// back as that byte. The base is a block of 256 private-use code points that
// the file's own characters do not use: U+F700 unless a Unicode file holds
// characters there, then the first free block below it (down to U+E800;
// CP932 itself uses U+E000-U+E757 and U+F8F0-U+F8F3). The format of the
// document remembers its base, so a character of any other block, whether
// read, typed or pasted, is always written as itself.
namespace ByteEscape
{

inline constexpr char16_t kBase = 0xF700;
// The candidate bases, from kBase down, one per block of 256.
inline constexpr char16_t kLowestBase = 0xE800;
inline constexpr int kBaseCount = (kBase - kLowestBase) / 0x100 + 1;

constexpr bool isEscape(char16_t c, char16_t base = kBase)
{
    return base != 0 && (c & 0xFF00) == base;
}
constexpr char16_t fromByte(unsigned char b, char16_t base = kBase)
{
    return char16_t(base | b);
}
constexpr char toByte(char16_t c)
{
    return char(c & 0xFF);
}
// The index (0 for kBase) of the candidate block c falls in, or -1.
constexpr int blockOf(char32_t c)
{
    return c >= kLowestBase && c < kBase + 0x100 ? int((kBase + 0x100 - 1 - c) / 0x100) : -1;
}
constexpr char16_t baseOfBlock(int block)
{
    return char16_t(kBase - block * 0x100);
}

} // namespace ByteEscape
