#include "panels/RulePictureTags.h"

#include "panels/TagAttributes.h"

namespace
{

QString unit(const RulePictureSettings &settings)
{
    return unitText(settings.percent);
}

QString alignAttribute(Alignment align)
{
    const char *value = align == Alignment::Left    ? "left"
                        : align == Alignment::Right ? "right"
                                                    : "center";
    return QStringLiteral(" align=\"%1\"").arg(QLatin1String(value));
}

} // namespace

TagPair buildRuleTag(const RulePictureSettings &settings, const QString &color, const QString &sel)
{
    const QString rule = QStringLiteral("<hr") + alignAttribute(settings.align) +
                         sizeAttribute("width", settings.width, unit(settings)) +
                         sizeAttribute("size", settings.height, {}) + color +
                         (settings.noshade ? QStringLiteral(" noshade") : QString()) + u'>';
    return {sel + rule, rule, 0};
}

TagPair buildPictureTag(const RulePictureSettings &settings, const QString &file)
{
    return singleTag(QStringLiteral("<img src=\"%1\"").arg(file) + alignAttribute(settings.align) +
                     sizeAttribute("height", settings.height, unit(settings)) +
                     sizeAttribute("width", settings.width, unit(settings)) + u'>');
}

TagPair buildPlainRuleTag(const QString &color)
{
    return singleTag(QStringLiteral("<hr") + color + u'>');
}

TagPair buildPlainPictureTag(const QString &file)
{
    return singleTag(QStringLiteral("<img src=\"%1\">").arg(file));
}
