#include "document/Cp932Tables.h"

#include <QtGlobal>
#include <memory>
#include <unicode/ucnv.h>
#include <unicode/ucnv_err.h>

// The tables come from ICU's windows-31j converter, with the places where it
// differs from Windows put right: ICU rotates the controls 0x1A, 0x1C and
// 0x7F, and leaves out the single bytes 0x80, 0xA0 and 0xFD-0xFF that Windows
// reads as U+0080 and U+F8F0-U+F8F3. Single bytes are therefore set here and
// only the double-byte characters are asked of ICU.

namespace
{

struct ConverterCloser {
    void operator()(UConverter *converter) const { ucnv_close(converter); }
};
using Converter = std::unique_ptr<UConverter, ConverterCloser>;

Converter openWindows31j()
{
    UErrorCode error = U_ZERO_ERROR;
    Converter converter(ucnv_open("windows-31j", &error));
    if (U_FAILURE(error))
        qFatal("ICU has no windows-31j converter: %s", u_errorName(error));
    ucnv_setToUCallBack(converter.get(), UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr,
                        &error);
    ucnv_setFromUCallBack(converter.get(), UCNV_FROM_U_CALLBACK_STOP, nullptr, nullptr, nullptr,
                          &error);
    return converter;
}

bool isLeadByte(int b)
{
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

bool isTrailByte(int b)
{
    return b >= 0x40 && b <= 0xFC && b != 0x7F;
}

char16_t singleByteCharacter(int b)
{
    if (b <= 0x80)
        return char16_t(b);
    if (b == 0xA0)
        return 0xF8F0;
    if (b >= 0xA1 && b <= 0xDF) // half-width katakana
        return char16_t(0xFF61 + (b - 0xA1));
    if (b >= 0xFD)
        return char16_t(0xF8F1 + (b - 0xFD));
    return Cp932Tables::kLeadByte;
}

// One pair decoded alone; 0 when ICU reads it as anything but one BMP
// character.
char16_t decodePair(UConverter *converter, int lead, int trail)
{
    const char bytes[2] = {char(lead), char(trail)};
    UChar out[4];
    UErrorCode error = U_ZERO_ERROR;
    ucnv_resetToUnicode(converter);
    const int32_t length = ucnv_toUChars(converter, out, 4, bytes, 2, &error);
    return U_SUCCESS(error) && length == 1 ? out[0] : 0;
}

uint16_t encodeCharacter(UConverter *converter, char16_t c)
{
    char bytes[4];
    UErrorCode error = U_ZERO_ERROR;
    ucnv_resetFromUnicode(converter);
    const int32_t length = ucnv_fromUChars(converter, bytes, 4, &c, 1, &error);
    if (U_FAILURE(error) || length < 1 || length > 2)
        return Cp932Tables::kUnmapped;
    return length == 1 ? uint8_t(bytes[0]) : uint16_t(uint8_t(bytes[0]) << 8 | uint8_t(bytes[1]));
}

// A character's UTF-8 as Cp932Tables keeps it for decoding.
uint32_t packedUtf8(char16_t c)
{
    uint32_t bytes;
    uint32_t length;
    if (c < 0x80) {
        bytes = c;
        length = 1;
    } else if (c < 0x800) {
        bytes = (0xC0u | c >> 6) | (0x80u | (c & 0x3F)) << 8;
        length = 2;
    } else {
        bytes = (0xE0u | c >> 12) | (0x80u | (c >> 6 & 0x3F)) << 8 | (0x80u | (c & 0x3F)) << 16;
        length = 3;
    }
    return bytes | length << Cp932Tables::kUtf8LengthShift;
}

} // namespace

std::unique_ptr<Cp932Tables> Cp932Tables::build()
{
    auto tables = std::make_unique<Cp932Tables>();
    tables->pair.fill(0);
    tables->encoded.fill(Cp932Tables::kUnmapped);
    tables->hasTwoCodes.fill(false);
    for (int b = 0; b < 256; ++b) {
        tables->single[b] = singleByteCharacter(b);
        if (tables->single[b] != Cp932Tables::kLeadByte)
            tables->encoded[tables->single[b]] = uint16_t(b);
    }

    const Converter converter = openWindows31j();
    for (int lead = 0x81; lead <= 0xFC; ++lead) {
        if (!isLeadByte(lead))
            continue;
        for (int trail = 0x40; trail <= 0xFC; ++trail) {
            if (!isTrailByte(trail))
                continue;
            const char16_t c = decodePair(converter.get(), lead, trail);
            if (c == 0)
                continue;
            tables->pair[lead << 8 | trail] = c;
            tables->hasTwoCodes[c] = tables->encoded[c] != Cp932Tables::kUnmapped;
            // Some characters have two codes (NEC and IBM duplicates); ICU
            // writes them back as Windows does.
            if (tables->encoded[c] == Cp932Tables::kUnmapped)
                tables->encoded[c] = encodeCharacter(converter.get(), c);
        }
    }
    for (int b = 0; b < 256; ++b) {
        const char16_t c = tables->single[b];
        tables->singleUtf8[b] = c == Cp932Tables::kLeadByte ? 0 : packedUtf8(c);
    }
    for (int code = 0; code < 0x10000; ++code) {
        const char16_t c = tables->pair[code];
        tables->pairUtf8[code] =
            c == 0 ? 0
                   : packedUtf8(c) | (tables->hasTwoCodes[c] ? Cp932Tables::kUtf8HasTwoCodes : 0);
    }
    return tables;
}

const Cp932Tables &Cp932Tables::instance()
{
    static const std::unique_ptr<Cp932Tables> tables = build();
    return *tables;
}
