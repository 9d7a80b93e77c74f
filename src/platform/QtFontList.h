#pragma once

#include "platform/FontList.h"

// The font families the font database knows, by the names a browser and a
// user know them.
class QtFontList : public FontList
{
public:
    QStringList screenFonts() override;
    // Fontconfig's match for "sans-serif:lang=ja".
    QStringList japaneseSansSerif() override;

    // The font database tells apart families that several foundries make by
    // a suffix ("Nimbus Sans [UKWN]"), which no browser understands: this
    // drops the suffix and keeps each family once, in the order given.
    static QStringList familyNames(const QStringList &databaseNames);
};
