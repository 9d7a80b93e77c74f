/*
 * Lists font families for the program. Qt's family list drops private families, strips foundry
 * suffixes and merges duplicates. Fontconfig's match for Japanese sans-serif text is returned with
 * every name its family carries.
 */
#include "platform/QtFontList.h"

#include <QFontDatabase>
#include <QRegularExpression>
#include <QSet>

#include <fontconfig/fontconfig.h>

QStringList QtFontList::screenFonts()
{
    QStringList families = QFontDatabase::families();
    families.removeIf([](const QString &family) { return QFontDatabase::isPrivateFamily(family); });
    return familyNames(families);
}

QStringList QtFontList::familyNames(const QStringList &databaseNames)
{
    // Matches a bracketed suffix at the end and the spaces before it, so "Nimbus Sans [UKWN]"
    // becomes "Nimbus Sans".
    static const QRegularExpression foundry(QStringLiteral(R"(\s*\[[^\[\]]*\]$)"));
    QStringList names;
    QSet<QString> seen;
    for (QString name : databaseNames) {
        name.remove(foundry);
        // Copies from several foundries collapse to one name at the first one's position, and an
        // empty name is dropped.
        if (!name.isEmpty() && !seen.contains(name)) {
            seen.insert(name);
            names.append(name);
        }
    }
    return names;
}

QStringList QtFontList::japaneseSansSerif()
{
    FcPattern *pattern = FcNameParse(reinterpret_cast<const FcChar8 *>("sans-serif:lang=ja"));
    if (!pattern)
        return {};
    // Applies the configured substitutions and then the defaults, which the pattern needs before
    // FcFontMatch.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern *match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match)
        return {};
    // A family may carry a name in each of several languages.
    QStringList names;
    FcChar8 *family = nullptr;
    // Reads family values by index until none is left; each string belongs to match, so it is
    // copied before match is destroyed.
    for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &family) == FcResultMatch; ++i)
        names << QString::fromUtf8(reinterpret_cast<const char *>(family));
    FcPatternDestroy(match);
    return names;
}
