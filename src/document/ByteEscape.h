#pragma once

#include <QChar>

// A byte that is not valid in the file's encoding is kept in the text as one
// private-use code point, U+F700 + byte, and written back as that byte. No
// decoding of a supported encoding yields a code point of this block (CP932
// uses U+E000-U+E757 and U+F8F0-U+F8F3), so escapes never mix with
// characters read from a CP932, EUC-JP or ISO-2022-JP file. A Unicode file
// may hold such characters; when it also holds invalid bytes, their bytes
// are escaped as well, so that writing gives back the same file.
namespace ByteEscape
{

inline constexpr char16_t kBase = 0xF700;

constexpr bool isEscape(char16_t c)
{
    return (c & 0xFF00) == kBase;
}
constexpr char16_t fromByte(unsigned char b)
{
    return char16_t(kBase | b);
}
constexpr char toByte(char16_t c)
{
    return char(c & 0xFF);
}

} // namespace ByteEscape
