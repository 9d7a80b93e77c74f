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

// ---- UTF-8 -----------------------------------------------------------------
// The text box keeps UTF-8; converting its bytes directly spares decoding and
// encoding the whole document. Every character of the BMP goes through the
// same tables; four-byte sequences and stray bytes are copied as they are.

char *encodeUtf8(char16_t unit, char *out)
{
    if (unit < 0x80) {
        *out++ = char(unit);
    } else if (unit < 0x800) {
        *out++ = char(0xC0 | unit >> 6);
        *out++ = char(0x80 | (unit & 0x3F));
    } else {
        *out++ = char(0xE0 | unit >> 12);
        *out++ = char(0x80 | (unit >> 6 & 0x3F));
        *out++ = char(0x80 | (unit & 0x3F));
    }
    return out;
}

class Utf8Writer
{
public:
    explicit Utf8Writer(char *out) : out_(out) {}
    char *end() const { return out_; }
    // The character written last, 0 after a copied byte.
    char16_t last() const { return last_; }
    void put(char16_t unit)
    {
        lastStart_ = out_;
        out_ = encodeUtf8(unit, out_);
        last_ = unit;
    }
    void replaceLast(char16_t unit)
    {
        out_ = encodeUtf8(unit, lastStart_);
        last_ = unit;
    }
    void copy(char byte)
    {
        *out_++ = byte;
        last_ = 0;
    }

private:
    char *out_;
    char *lastStart_ = nullptr;
    char16_t last_ = 0;
};

bool isContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// Hands each BMP character of `utf8` to `convert(unit, writer)` and copies
// everything else. A character of one to three bytes becomes at most
// `maxUnits` units of at most three bytes each, which bounds the result.
template <typename Convert>
QByteArray mapUtf8(QByteArrayView utf8, int maxUnits, const Convert &convert)
{
    QByteArray result(utf8.size() * 3 * maxUnits, Qt::Uninitialized);
    Utf8Writer writer(result.data());
    const auto *in = reinterpret_cast<const unsigned char *>(utf8.data());
    const auto *end = in + utf8.size();
    while (in < end) {
        const unsigned char lead = in[0];
        if (lead < 0x80) {
            convert(char16_t(lead), writer);
            in += 1;
        } else if (lead >= 0xC2 && lead < 0xE0 && end - in >= 2 && isContinuation(in[1])) {
            convert(char16_t((lead & 0x1F) << 6 | (in[1] & 0x3F)), writer);
            in += 2;
        } else if ((lead & 0xF0) == 0xE0 && end - in >= 3 && isContinuation(in[1]) &&
                   isContinuation(in[2]) && (lead > 0xE0 || in[1] >= 0xA0)) {
            convert(char16_t((lead & 0x0F) << 12 | (in[1] & 0x3F) << 6 | (in[2] & 0x3F)), writer);
            in += 3;
        } else {
            writer.copy(char(*in++));
        }
    }
    result.truncate(writer.end() - result.data());
    return result;
}

QByteArray mapUnitsUtf8(QByteArrayView utf8, const UnitTable &table)
{
    return mapUtf8(utf8, 1, [&table](char16_t unit, Utf8Writer &out) { out.put(table[unit]); });
}

QByteArray toFullWidthUtf8(QByteArrayView utf8)
{
    const UnitTable &table = fullWidthTable();
    const Compositions &composed = compositions();
    return mapUtf8(utf8, 1, [&](char16_t unit, Utf8Writer &out) {
        const char16_t wide = table[unit];
        if (isSoundMark(wide)) {
            if (const char16_t letter = composed.compose(out.last(), wide)) {
                out.replaceLast(letter);
                return;
            }
        }
        out.put(wide);
    });
}

QByteArray toHalfWidthUtf8(QByteArrayView utf8)
{
    const SplitTable &table = halfWidthTable();
    return mapUtf8(utf8, 2, [&table](char16_t unit, Utf8Writer &out) {
        const char32_t units = table[unit];
        out.put(char16_t(units));
        if (units > 0xFFFF)
            out.put(char16_t(units >> 16));
    });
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

QByteArray convertLettersUtf8(QByteArrayView utf8, LetterConversion conversion)
{
    switch (conversion) {
    case LetterConversion::LowerCase:
        return mapUnitsUtf8(utf8, lowerCaseTable());
    case LetterConversion::UpperCase:
        return mapUnitsUtf8(utf8, upperCaseTable());
    case LetterConversion::Hiragana:
        return mapUnitsUtf8(utf8, hiraganaTable());
    case LetterConversion::Katakana:
        return mapUnitsUtf8(utf8, katakanaTable());
    case LetterConversion::HalfWidth:
        return toHalfWidthUtf8(utf8);
    case LetterConversion::FullWidth:
        return toFullWidthUtf8(utf8);
    }
    return utf8.toByteArray();
}
