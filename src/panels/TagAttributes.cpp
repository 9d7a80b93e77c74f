/*
 * Builds attribute parts for the panels' tags and reads numbers, units and optional values back
 * out of a parsed start tag. The builders leave out a part whose value is 0 or empty, so a tag
 * joined from them carries only what was set.
 */
#include "panels/TagAttributes.h"

#include "panels/StartTag.h"

#include <QStringList>
#include <algorithm>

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

int numberAttribute(const StartTag &tag, const char *name)
{
    const QString value = tag.text(QString::fromLatin1(name)).trimmed();
    // At most nine leading digits are read, so toInt cannot overflow an int. "  80%" gives 80,
    // while "-5" and "abc" give 0.
    qsizetype digits = 0;
    while (digits < value.size() && value[digits].isDigit() && digits < 9)
        ++digits;
    return value.left(digits).toInt();
}

int boundedNumberAttribute(const StartTag &tag, const char *name, int minimum, int maximum)
{
    return std::clamp(numberAttribute(tag, name), minimum, maximum);
}

bool isPercentAttribute(const StartTag &tag, const char *name)
{
    return tag.text(QString::fromLatin1(name)).trimmed().endsWith(u'%');
}

std::optional<QString> optionalAttribute(const StartTag &tag, const char *name)
{
    return tag.value(QString::fromLatin1(name));
}
