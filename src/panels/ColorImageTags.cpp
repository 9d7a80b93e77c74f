#include "panels/ColorImageTags.h"

TagPair buildFontColorTag(const QString &hex, const QString &sel)
{
    return wrapTag(QStringLiteral("<font color=\"#%1\">").arg(hex), sel, QStringLiteral("</font>"));
}

TagPair buildBodyColorTag(const QString &attribute, const QString &hex)
{
    return singleTag(QStringLiteral("%1=\"#%2\"").arg(attribute, hex));
}

TagPair buildBackgroundPictureTag(const QString &file, bool fixed)
{
    return singleTag(fixed ? QStringLiteral("style=\"background:url(%1) fixed\"").arg(file)
                           : QStringLiteral("background=\"%1\"").arg(file));
}
