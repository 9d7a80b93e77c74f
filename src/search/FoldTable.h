#pragma once

#include <QString>
#include <QStringView>

// The comparison of the find dialog that treats upper and lower case,
// katakana and hiragana, and full-width and half-width forms alike. Every
// UTF-16 code unit folds to exactly one code unit, so a folded text has the
// length of the original and positions in it are positions in the original.
namespace FoldTable
{

// The folded form of one code unit. Surrogates fold to themselves.
char16_t fold(char16_t unit);

// Writes the folded form of `source` to `destination`, which holds
// source.size() units.
void foldInto(QStringView source, char16_t *destination);

QString folded(QStringView text);

// The comparisons folded one by one, for the search across files whose
// options each fold one of them.
enum Fold : unsigned {
    Case = 1,
    Kana = 2,
    Width = 4,
    All = Case | Kana | Width,
};

// The table of the folds chosen: the folded form of each code unit.
const char16_t *tableFor(unsigned folds);
void foldInto(QStringView source, char16_t *destination, unsigned folds);

} // namespace FoldTable
