#include "panels/TagAttributes.h"

#include <QStringList>

QString sizeAttribute(const char *name, int value, const QString &unit)
{
    if (value == 0)
        return {};
    return u' ' + QLatin1String(name) + QStringLiteral("=\"") + QString::number(value) + unit +
           u'"';
}

QString textAttribute(const char *name, const QString &text)
{
    if (text.isEmpty())
        return {};
    return u' ' + QLatin1String(name) + QStringLiteral("=\"") + text + u'"';
}

QString unitText(bool percent)
{
    return percent ? QStringLiteral("%") : QString();
}

QStringList unitItems()
{
    return {QStringLiteral("ピクセル"), QStringLiteral("％")};
}
