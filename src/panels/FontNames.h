#pragma once

#include <QStringList>

class QComboBox;

// Fills a font list with names sorted alphabetically, letter case aside,
// with no item selected.
void fillFontNames(QComboBox &combo, const QStringList &names);

// Selects the first of `preferred` that the list holds (the desktop's
// Japanese sans-serif family); without one, item 19, the twentieth name, and
// a shorter list keeps no selection.
void selectStartFont(QComboBox &combo, const QStringList &preferred);
