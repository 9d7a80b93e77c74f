#pragma once

#include <QRect>

// Layout values are kept in twips (1/1440 inch); at Qt's logical 96 DPI
// fifteen twips make one device-independent pixel, and Qt scales for HiDPI.
constexpr int twips(int value)
{
    return value / 15;
}

constexpr QRect twipsRect(int left, int top, int width, int height)
{
    return {twips(left), twips(top), twips(width), twips(height)};
}
