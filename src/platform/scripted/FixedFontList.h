#pragma once

#include "platform/FontList.h"

// A font list given by the test.
class FixedFontList : public FontList
{
public:
    explicit FixedFontList(QStringList names = {}) : fonts(std::move(names)) {}
    QStringList screenFonts() override { return fonts; }
    QStringList japaneseSansSerif() override { return japanese; }

    QStringList fonts;
    QStringList japanese;
};
