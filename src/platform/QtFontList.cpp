#include "platform/QtFontList.h"

#include <QFontDatabase>

QStringList QtFontList::screenFonts()
{
    return QFontDatabase::families();
}
