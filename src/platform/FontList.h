#pragma once

#include <QStringList>

// The names of the screen fonts, in the system's order.
class FontList {
public:
    virtual ~FontList() = default;
    virtual QStringList screenFonts() = 0;
};
