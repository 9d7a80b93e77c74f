#pragma once

#include <array>
#include <cstdint>
#include <memory>

// The Japanese character sets of EUC-JP and ISO-2022-JP as this program
// reads and writes them, indexed by JIS row and cell (each 0x21-0x7E).
//
// JIS X 0208 is taken from Windows' code page 932, as browsers read it: the
// standard rows, the NEC special characters of row 13 and the NEC-selected
// IBM extensions of rows 89-92 (0x79-0x7C). JIS X 0212 (EUC-JP's three-byte
// codes) is taken from the C library's EUC-JP converter.
struct JisTables {
    static constexpr int kCells = 94 * 94;
    static constexpr uint16_t kNone = 0;

    // The character of each code, or 0 where the set has none.
    std::array<char16_t, kCells> jis0208;
    std::array<char16_t, kCells> jis0212;
    // The code (row << 8 | cell) a character is written as, or kNone. A
    // character of both sets is written from JIS X 0208.
    std::array<uint16_t, 0x10000> code0208;
    std::array<uint16_t, 0x10000> code0212;
    // Characters that some file could give with two or more codes (see
    // CodeForms).
    std::array<bool, 0x10000> hasTwoCodes;

    static int index(int row, int cell) { return (row - 0x21) * 94 + (cell - 0x21); }
    static bool isJisByte(int b) { return b >= 0x21 && b <= 0x7E; }

    static const JisTables &instance();
    static std::unique_ptr<JisTables> build();
};
