#include "editor/LetterConversion.h"

#include <unicode/uchar.h>

#include <array>
#include <string_view>

namespace
{

// One output unit for every UTF-16 code unit. Surrogates map to themselves,
// so characters outside the BMP pass unchanged.
using UnitTable = std::array<char16_t, 0x10000>;

constexpr char16_t kFirstHalfWidthKatakana = 0xFF61;
// Full-width forms of U+FF61 to U+FF9F, in order. The lone sound marks become
// the spacing marks ゛ ゜, which the code page stores, not the combining ones.
constexpr std::u16string_view kHalfWidthKatakanaWidened =
    u"。「」、・ヲァィゥェォャュョッーアイウエオカキクケコサシスセソタチツテトナニヌネノ"
    u"ハヒフヘホマミムメモヤユヨラリルレロワン゛゜";
static_assert(kHalfWidthKatakanaWidened.size() == 0xFF9F - 0xFF61 + 1);

// Letters whose voiced form (the next code point) the code page stores, and
// those whose semi-voiced form (two code points on) it stores. ウ -> ヴ is the
// one voiced letter elsewhere; ゔ, ヷ and the like cannot be stored, so う, ワ
// and their kin do not take a mark.
constexpr std::u16string_view kVoicedBases =
    u"かきくけこさしすせそたちつてとはひふへほゝカキクケコサシスセソタチツテトハヒフヘホヽ";
constexpr std::u16string_view kSemiVoicedBases = u"はひふへほハヒフヘホ";
constexpr char16_t kKatakanaU = u'ウ';
constexpr char16_t kKatakanaVu = u'ヴ';

constexpr char16_t kFullWidthSpace = 0x3000;
constexpr char16_t kFullWidthOffset = 0xFF01 - 0x21;
constexpr char16_t kKanaOffset = 0x30A1 - 0x3041;
constexpr char16_t kSemiVoicedMark = u'゜';
constexpr char16_t kCombiningVoicedMark = 0x3099;
constexpr char16_t kCombiningSemiVoicedMark = 0x309A;
constexpr char16_t kHalfWidthVoicedMark = u'ﾞ';
constexpr char16_t kHalfWidthSemiVoicedMark = u'ﾟ';

UnitTable identityTable()
{
    UnitTable table;
    for (std::size_t unit = 0; unit < table.size(); ++unit)
        table[unit] = char16_t(unit);
    return table;
}

bool isSurrogate(char16_t unit)
{
    return unit >= 0xD800 && unit <= 0xDFFF;
}

// Simple case mapping only, so every letter keeps its length. The Angstrom
// sign stays: its lower-case form å is not in the code page.
UnitTable caseTable(UChar32 (*map)(UChar32))
{
    UnitTable table = identityTable();
    for (UChar32 unit = 0; unit < 0x10000; ++unit) {
        const UChar32 mapped = map(unit);
        if (!isSurrogate(char16_t(unit)) && mapped < 0x10000)
            table[unit] = char16_t(mapped);
    }
    table[0x212B] = 0x212B;
    return table;
}

const UnitTable &lowerCaseTable()
{
    static const UnitTable table = caseTable(u_tolower);
    return table;
}

const UnitTable &upperCaseTable()
{
    static const UnitTable table = caseTable(u_toupper);
    return table;
}

// ヴ ヵ ヶ stay: ゔ ゕ ゖ are not in the code page. ー and half-width
// katakana stay too.
const UnitTable &hiraganaTable()
{
    static const UnitTable table = [] {
        UnitTable t = identityTable();
        for (char16_t unit = u'ァ'; unit <= u'ン'; ++unit)
            t[unit] = unit - kKanaOffset;
        t[u'ヽ'] = u'ゝ';
        t[u'ヾ'] = u'ゞ';
        return t;
    }();
    return table;
}

const UnitTable &katakanaTable()
{
    static const UnitTable table = [] {
        UnitTable t = identityTable();
        for (char16_t unit = u'ぁ'; unit <= u'ゖ'; ++unit)
            t[unit] = unit + kKanaOffset;
        t[u'ゝ'] = u'ヽ';
        t[u'ゞ'] = u'ヾ';
        return t;
    }();
    return table;
}

// The backslash stays: in the code page its byte doubles as the yen sign, so
// neither ＼ nor ￥ is sure to be the sign the user sees.
const UnitTable &fullWidthTable()
{
    static const UnitTable table = [] {
        UnitTable t = identityTable();
        for (char16_t unit = 0x21; unit <= 0x7E; ++unit)
            if (unit != u'\\')
                t[unit] = unit + kFullWidthOffset;
        t[u' '] = kFullWidthSpace;
        for (std::size_t i = 0; i < kHalfWidthKatakanaWidened.size(); ++i)
            t[kFirstHalfWidthKatakana + i] = kHalfWidthKatakanaWidened[i];
        return t;
    }();
    return table;
}

// The reverse of fullWidthTable: one or two half-width units per code unit,
// the second (the mark split off a voiced letter) in the high half, else 0.
// ヵ ヶ ヮ ヰ ヱ ヽ ヾ, hiragana and the full-width currency and other signs
// (￥ ￣ ￠ ￡ ￢ ￤) have no half-width form in the code page and stay.
using SplitTable = std::array<char32_t, 0x10000>;

const SplitTable &halfWidthTable()
{
    static const SplitTable table = [] {
        SplitTable t;
        for (std::size_t unit = 0; unit < t.size(); ++unit)
            t[unit] = char32_t(unit);
        for (char16_t unit = 0xFF01; unit <= 0xFF5E; ++unit)
            t[unit] = unit - kFullWidthOffset;
        t[kFullWidthSpace] = u' ';
        t[u'’'] = u'\'';
        t[u'”'] = u'"';
        for (std::size_t i = 0; i < kHalfWidthKatakanaWidened.size(); ++i)
            t[kHalfWidthKatakanaWidened[i]] = char32_t(kFirstHalfWidthKatakana + i);
        const auto split = [&t](char16_t base, char16_t composed, char16_t mark) {
            const char32_t half = t[base];
            if (half != base)
                t[composed] = half | char32_t(mark) << 16;
        };
        for (char16_t base : kVoicedBases)
            split(base, base + 1, kHalfWidthVoicedMark);
        for (char16_t base : kSemiVoicedBases)
            split(base, base + 2, kHalfWidthSemiVoicedMark);
        split(kKatakanaU, kKatakanaVu, kHalfWidthVoicedMark);
        return t;
    }();
    return table;
}

// Voiced and semi-voiced forms of the letters from ぁ to ヿ, 0 where the code
// page has none.
struct Compositions {
    static constexpr char16_t kFirst = 0x3040;
    std::array<char16_t, 0x30FF - kFirst + 1> voiced{};
    std::array<char16_t, 0x30FF - kFirst + 1> semiVoiced{};

    char16_t compose(char16_t letter, char16_t mark) const
    {
        const std::size_t index = char16_t(letter - kFirst);
        if (index >= voiced.size())
            return 0;
        const bool semi = mark == kSemiVoicedMark || mark == kCombiningSemiVoicedMark;
        return semi ? semiVoiced[index] : voiced[index];
    }
};

const Compositions &compositions()
{
    static const Compositions table = [] {
        Compositions c;
        for (char16_t base : kVoicedBases)
            c.voiced[base - Compositions::kFirst] = base + 1;
        for (char16_t base : kSemiVoicedBases)
            c.semiVoiced[base - Compositions::kFirst] = base + 2;
        c.voiced[kKatakanaU - Compositions::kFirst] = kKatakanaVu;
        return c;
    }();
    return table;
}

// After widening every mark is one of ゛ ゜ U+3099 U+309A.
bool isSoundMark(char16_t unit)
{
    return char16_t(unit - kCombiningVoicedMark) <= kSemiVoicedMark - kCombiningVoicedMark;
}

const char16_t *unitsOf(const QString &text)
{
    return reinterpret_cast<const char16_t *>(text.constData());
}

char16_t *unitsOf(QString &text)
{
    return reinterpret_cast<char16_t *>(text.data());
}

QString mapUnits(const QString &text, const UnitTable &table)
{
    QString result(text.size(), Qt::Uninitialized);
    const char16_t *source = unitsOf(text);
    char16_t *target = unitsOf(result);
    for (qsizetype i = 0, size = text.size(); i < size; ++i)
        target[i] = table[source[i]];
    return result;
}

// A letter followed by a sound mark becomes the one composed letter where the
// code page has it (ｶﾞ -> ガ, は゛ -> ば); otherwise both stay (ﾜﾞ -> ワ゛).
QString toFullWidth(const QString &text)
{
    const UnitTable &table = fullWidthTable();
    const Compositions &composed = compositions();
    QString result(text.size(), Qt::Uninitialized);
    const char16_t *source = unitsOf(text);
    char16_t *target = unitsOf(result);
    qsizetype length = 0;
    for (qsizetype i = 0, size = text.size(); i < size; ++i) {
        const char16_t wide = table[source[i]];
        if (isSoundMark(wide) && length > 0) {
            if (const char16_t letter = composed.compose(target[length - 1], wide)) {
                target[length - 1] = letter;
                continue;
            }
        }
        target[length++] = wide;
    }
    result.truncate(length);
    return result;
}

// How many code units lie in the range of voiced katakana, ガ to ヴ: at most
// that many marks are split off. Counted in fixed blocks, which the compiler
// vectorizes.
qsizetype voicedRangeCount(const char16_t *units, qsizetype size)
{
    constexpr char16_t kFirst = u'ガ';
    constexpr char16_t kCount = u'ヴ' - kFirst + 1;
    constexpr qsizetype kBlock = 32;
    qsizetype count = 0;
    qsizetype i = 0;
    for (; i + kBlock <= size; i += kBlock) {
        unsigned block = 0;
        for (qsizetype k = 0; k < kBlock; ++k)
            block += char16_t(units[i + k] - kFirst) < kCount;
        count += block;
    }
    for (; i < size; ++i)
        count += char16_t(units[i] - kFirst) < kCount;
    return count;
}

QString toHalfWidth(const QString &text)
{
    const SplitTable &table = halfWidthTable();
    const char16_t *source = unitsOf(text);
    const qsizetype size = text.size();
    QString result(size + voicedRangeCount(source, size), Qt::Uninitialized);
    char16_t *target = unitsOf(result);
    qsizetype length = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const char32_t units = table[source[i]];
        target[length++] = char16_t(units);
        if (units > 0xFFFF)
            target[length++] = char16_t(units >> 16);
    }
    result.truncate(length);
    return result;
}

} // namespace

QString convertLetters(const QString &text, LetterConversion conversion)
{
    switch (conversion) {
    case LetterConversion::LowerCase:
        return mapUnits(text, lowerCaseTable());
    case LetterConversion::UpperCase:
        return mapUnits(text, upperCaseTable());
    case LetterConversion::Hiragana:
        return mapUnits(text, hiraganaTable());
    case LetterConversion::Katakana:
        return mapUnits(text, katakanaTable());
    case LetterConversion::HalfWidth:
        return toHalfWidth(text);
    case LetterConversion::FullWidth:
        return toFullWidth(text);
    }
    return text;
}
