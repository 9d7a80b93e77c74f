#pragma once

#include <QStringList>

// The names of the screen fonts, in the system's order.
class FontList
{
public:
    virtual ~FontList() = default;
    virtual QStringList screenFonts() = 0;
    // The names of the family the desktop uses for Japanese sans-serif
    // text, the usual one first; empty when none is known.
    virtual QStringList japaneseSansSerif() = 0;
};
