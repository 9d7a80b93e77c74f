#include "platform/QtFontList.h"

#include <QFontDatabase>
#include <QRegularExpression>
#include <QSet>

QStringList QtFontList::screenFonts()
{
    QStringList families = QFontDatabase::families();
    families.removeIf([](const QString &family) { return QFontDatabase::isPrivateFamily(family); });
    return familyNames(families);
}

QStringList QtFontList::familyNames(const QStringList &databaseNames)
{
    static const QRegularExpression foundry(QStringLiteral(R"(\s*\[[^\[\]]*\]$)"));
    QStringList names;
    QSet<QString> seen;
    for (QString name : databaseNames) {
        name.remove(foundry);
        if (!name.isEmpty() && !seen.contains(name)) {
            seen.insert(name);
            names.append(name);
        }
    }
    return names;
}
