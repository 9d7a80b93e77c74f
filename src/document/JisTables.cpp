/*
 * Builds the JIS X 0208 and JIS X 0212 tables once per process. JIS X 0208 comes from turning each
 * row and cell into its CP932 double-byte code and reading Cp932Tables; JIS X 0212 comes from
 * running each three-byte EUC-JP code through iconv. The same passes fill the reverse maps and
 * count the codes of each character, and instance() hands out the one shared copy.
 */
#include "document/JisTables.h"

#include "document/Cp932Tables.h"

#include <QChar>
#include <QtGlobal>
#include <iconv.h>

namespace
{

// The CP932 code of a JIS X 0208 code.
uint16_t shiftJisOf(int row, int cell)
{
    // Two rows share a lead byte: row 0x30 gives (0x0F >> 1) + 0x81 = 0x88, and leads past 0x9F
    // jump to 0xE0 onward.
    int lead = ((row - 0x21) >> 1) + 0x81;
    if (lead > 0x9F)
        lead += 0x40;
    int trail;
    // Odd rows take trails 0x40-0x9E, stepping over 0x7F; even rows take trails from 0x9F. So row
    // 0x30, cell 0x21 gives 0x889F.
    if (row & 1) {
        trail = cell + 0x1F;
        if (trail >= 0x7F)
            ++trail;
    } else {
        trail = cell + 0x7E;
    }
    return uint16_t(lead << 8 | trail);
}

// The JIS X 0208 code of a CP932 double-byte code, or kNone outside the 94
// rows.
uint16_t jisOf(uint16_t shiftJis)
{
    int lead = shiftJis >> 8;
    const int trail = shiftJis & 0xFF;
    if (lead >= 0xE0)
        lead -= 0x40;
    if (lead < 0x81 || lead > 0xAF || trail < 0x40 || trail == 0x7F || trail > 0xFC)
        return JisTables::kNone;
    int row = (lead - 0x81) * 2 + 0x21;
    int cell;
    // Reverses shiftJisOf: 0x889F has trail 0x9F, so the row is the even 0x30 and the cell is 0x9F
    // - 0x7E = 0x21.
    if (trail >= 0x9F) {
        ++row;
        cell = trail - 0x7E;
    } else {
        cell = trail - 0x1F - (trail >= 0x80 ? 1 : 0);
    }
    return uint16_t(row << 8 | cell);
}

// One EUC-JP three-byte code read by the C library, or 0.
char16_t decode0212(iconv_t converter, int row, int cell)
{
    char in[3] = {char(0x8F), char(row | 0x80), char(cell | 0x80)};
    char16_t out[4];
    char *inPtr = in;
    char *outPtr = reinterpret_cast<char *>(out);
    size_t inLeft = sizeof in;
    size_t outLeft = sizeof out;
    // Resets the shift state first; then only a code that uses all its input and gives exactly one
    // UTF-16 unit is kept.
    iconv(converter, nullptr, nullptr, nullptr, nullptr);
    if (iconv(converter, &inPtr, &inLeft, &outPtr, &outLeft) == size_t(-1) || inLeft != 0 ||
        sizeof out - outLeft != sizeof(char16_t))
        return 0;
    return out[0];
}

} // namespace

std::unique_ptr<JisTables> JisTables::build()
{
    auto tables = std::make_unique<JisTables>();
    tables->jis0208.fill(0);
    tables->jis0212.fill(0);
    tables->code0208.fill(kNone);
    tables->code0212.fill(kNone);
    tables->hasTwoCodes.fill(false);
    std::array<uint8_t, 0x10000> codes{};

    const Cp932Tables &cp932 = Cp932Tables::instance();
    for (int row = 0x21; row <= 0x7E; ++row) {
        for (int cell = 0x21; cell <= 0x7E; ++cell) {
            const char16_t c = cp932.pair[shiftJisOf(row, cell)];
            if (c == 0)
                continue;
            tables->jis0208[index(row, cell)] = c;
            ++codes[c];
        }
    }
    // Written as Windows writes it where that code has a JIS form (NEC
    // forms before IBM ones otherwise, as the rows come).
    for (int row = 0x7E; row >= 0x21; --row) {
        // Walking backwards makes the last write the lowest code, so each character keeps its
        // lowest JIS code here.
        for (int cell = 0x7E; cell >= 0x21; --cell) {
            if (const char16_t c = tables->jis0208[index(row, cell)])
                tables->code0208[c] = uint16_t(row << 8 | cell);
        }
    }
    // Windows' own code then wins, but only a double-byte code within the 94 rows whose JIS form
    // reads back as the same character.
    for (int c = 0; c < 0x10000; ++c) {
        const uint16_t windows = cp932.encoded[c];
        if (windows > 0xFF && windows != Cp932Tables::kUnmapped && jisOf(windows) != kNone &&
            tables->jis0208[index(jisOf(windows) >> 8, jisOf(windows) & 0xFF)] == c)
            tables->code0208[c] = jisOf(windows);
    }

    const iconv_t converter = iconv_open("UTF-16LE", "EUC-JP");
    if (converter == iconv_t(-1))
        qFatal("the C library has no EUC-JP converter");
    for (int row = 0x21; row <= 0x7E; ++row) {
        for (int cell = 0x21; cell <= 0x7E; ++cell) {
            const char16_t c = decode0212(converter, row, cell);
            if (c < 0x80 || QChar::isSurrogate(c))
                continue;
            tables->jis0212[index(row, cell)] = c;
            ++codes[c];
            // A character found more than once keeps its lowest JIS X 0212 code, since the rows
            // ascend.
            if (tables->code0212[c] == kNone)
                tables->code0212[c] = uint16_t(row << 8 | cell);
        }
    }
    iconv_close(converter);
    // The counts span both sets, so a character found in each set also gets hasTwoCodes.
    for (int c = 0; c < 0x10000; ++c)
        tables->hasTwoCodes[c] = codes[c] > 1;
    return tables;
}

const JisTables &JisTables::instance()
{
    static const std::unique_ptr<JisTables> tables = build();
    return *tables;
}
