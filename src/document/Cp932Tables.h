#pragma once

#include <array>
#include <cstdint>
#include <memory>

// Lookup tables of Windows' code page 932, built once at first use.
struct Cp932Tables {
    // Marks a lead byte in `single` and an unmapped code point in `encoded`.
    static constexpr char16_t kLeadByte = 0xFFFF;
    static constexpr uint16_t kUnmapped = 0xFFFF;

    // The character of each byte on its own, or kLeadByte.
    std::array<char16_t, 256> single;
    // The character of each lead byte + trail byte pair (index lead << 8 |
    // trail), or 0 where Windows defines none.
    std::array<char16_t, 0x10000> pair;
    // The bytes each character is written as: a value below 0x100 is one
    // byte, a larger one a lead byte (high) and trail byte (low); kUnmapped
    // for a character outside the code page.
    std::array<uint16_t, 0x10000> encoded;
    // Characters with two or more codes (NEC and IBM duplicates).
    std::array<bool, 0x10000> hasTwoCodes;
    // `single` and `pair` as UTF-8 for decoding: the bytes in memory order
    // in the low three bytes, their count above them (kUtf8Length), and
    // kUtf8HasTwoCodes for such a character; 0 for a lead byte on its own
    // and for a pair Windows leaves undefined.
    static constexpr uint32_t kUtf8Length = 0x0F000000;
    static constexpr int kUtf8LengthShift = 24;
    static constexpr uint32_t kUtf8HasTwoCodes = 0x80000000;
    std::array<uint32_t, 256> singleUtf8;
    std::array<uint32_t, 0x10000> pairUtf8;

    // The tables every codec shares, built at first use.
    static const Cp932Tables &instance();
    static std::unique_ptr<Cp932Tables> build();
};
