#include "search/FoldTable.h"

#include <QChar>
#include <array>
#include <memory>
#include <mutex>

namespace
{

constexpr char16_t kFirstKatakana = u'ァ';
constexpr char16_t kLastKatakana = u'ヶ';
constexpr char16_t kKatakanaToHiragana = u'ァ' - u'ぁ';

// Full-width forms fold to their ASCII or Latin-1 twins, half-width kana and
// symbols to their full-width twins: the forms that a width conversion maps
// one code unit to one code unit.
char16_t foldWidth(char16_t unit)
{
    // The half-width sound marks stand for the spacing marks ゛ and ゜ that
    // a Japanese text uses, not for the combining marks Unicode names.
    if (unit == u'ﾞ')
        return u'゛';
    if (unit == u'ﾟ')
        return u'゜';
    const QChar c(unit);
    const QChar::Decomposition tag = c.decompositionTag();
    if (tag != QChar::Wide && tag != QChar::Narrow)
        return unit;
    const QString decomposition = c.decomposition();
    return decomposition.size() == 1 ? decomposition.front().unicode() : unit;
}

char16_t foldKana(char16_t unit)
{
    if (unit >= kFirstKatakana && unit <= kLastKatakana)
        return unit - kKatakanaToHiragana;
    if (unit == u'ヽ' || unit == u'ヾ') // iteration marks
        return unit - kKatakanaToHiragana;
    return unit;
}

char16_t foldOne(char16_t unit, unsigned folds)
{
    if (QChar::isSurrogate(unit))
        return unit;
    if (folds & FoldTable::Width)
        unit = foldWidth(unit);
    // Simple case folding keeps every BMP character in the BMP.
    if (folds & FoldTable::Case)
        unit = char16_t(QChar::toCaseFolded(char32_t(unit)));
    return folds & FoldTable::Kana ? foldKana(unit) : unit;
}

using Table = std::array<char16_t, 0x10000>;

const Table &table(unsigned folds)
{
    // One table for each set of folds, built at its first use.
    static std::array<std::once_flag, FoldTable::All + 1> built;
    static std::array<std::unique_ptr<Table>, FoldTable::All + 1> tables;
    folds &= FoldTable::All;
    std::call_once(built[folds], [folds] {
        auto t = std::make_unique<Table>();
        for (std::size_t unit = 0; unit < t->size(); ++unit)
            (*t)[unit] = foldOne(char16_t(unit), folds);
        tables[folds] = std::move(t);
    });
    return *tables[folds];
}

const Table &table()
{
    static const Table &all = table(FoldTable::All);
    return all;
}

} // namespace

namespace FoldTable
{

char16_t fold(char16_t unit)
{
    return table()[unit];
}

void foldInto(QStringView source, char16_t *destination)
{
    const char16_t *units = table().data();
    const char16_t *from = source.utf16();
    const qsizetype size = source.size();
    for (qsizetype i = 0; i < size; ++i)
        destination[i] = units[from[i]];
}

const char16_t *tableFor(unsigned folds)
{
    return table(folds).data();
}

void foldInto(QStringView source, char16_t *destination, unsigned folds)
{
    const char16_t *units = tableFor(folds);
    const char16_t *from = source.utf16();
    const qsizetype size = source.size();
    for (qsizetype i = 0; i < size; ++i)
        destination[i] = units[from[i]];
}

QString folded(QStringView text)
{
    QString result(text.size(), Qt::Uninitialized);
    foldInto(text, reinterpret_cast<char16_t *>(result.data()));
    return result;
}

} // namespace FoldTable
