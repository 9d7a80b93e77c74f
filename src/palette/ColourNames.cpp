/*
 * Builds the list once, on the first call: the sixteen HTML names in their fixed order, then every
 * other name QColor knows except transparent, sorted.
 */
#include "palette/ColourNames.h"

#include <QColor>

const QStringList &colourNames()
{
    static const QStringList names = [] {
        QStringList html = QStringLiteral("aqua black blue fuchsia gray green lime maroon navy "
                                          "olive purple red silver teal white yellow")
                               .split(u' ');
        QStringList others;
        for (const QString &name : QColor::colorNames()) {
            if (!html.contains(name) && name != QLatin1String("transparent"))
                others << name;
        }
        others.sort();
        return html + others;
    }();
    return names;
}
