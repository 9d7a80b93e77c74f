#pragma once

#include "platform/FontList.h"

// The font families the font database knows.
class QtFontList : public FontList
{
public:
    QStringList screenFonts() override;
};
