#pragma once

#include <QStringList>

class QComboBox;

// Fills a font list with names sorted alphabetically, letter case aside,
// with no item selected.
void fillFontNames(QComboBox &combo, const QStringList &names);

// Selects item 19, the twentieth name; a shorter list keeps no selection.
void selectItem19(QComboBox &combo);
