#pragma once

#include <QComboBox>

// Picks an item of a drop-down list as the user does from its open list:
// the list reports the choice (activated) also for the item already chosen.
inline void chooseItem(QComboBox &combo, int index)
{
    combo.setCurrentIndex(index);
    Q_EMIT combo.activated(index);
}
