#pragma once

#include <QIcon>

// The icon theme's icon of that name, or one drawn from the glyph where the
// theme has none, so that no button is blank.
QIcon toolbarIcon(const QString &themeName, const QString &fallbackGlyph);
