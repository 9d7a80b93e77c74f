/*
 * Builds the rule and picture tags from the rule and picture dialog's settings, and reads such
 * tags back. The builders assemble each start tag attribute by attribute, and a size of 0 is left
 * out. The readers undo this, turning alignment words, numbers and the per-cent mark back into
 * settings.
 */
#include "panels/RulePictureTags.h"

#include "panels/StartTag.h"
#include "panels/TagAttributes.h"

namespace
{

QString unit(const RulePictureSettings &settings)
{
    return unitText(settings.percent);
}

QString alignAttribute(Alignment align)
{
    // Alignment is always written, left included. Reading a tag also turns a missing align into
    // Left.
    const char *value = align == Alignment::Left    ? "left"
                        : align == Alignment::Right ? "right"
                                                    : "center";
    return QStringLiteral(" align=\"%1\"").arg(QLatin1String(value));
}

} // namespace

TagPair buildRuleTag(const RulePictureSettings &settings, const QString &color, const QString &sel)
{
    // The thickness goes into size with no unit, so it is never in per cent even when percent is
    // set. The colour text is appended exactly as the palette made it.
    const QString rule = QStringLiteral("<hr") + alignAttribute(settings.align) +
                         sizeAttribute("width", settings.width, unit(settings)) +
                         sizeAttribute("size", settings.height, {}) + color +
                         (settings.noshade ? QStringLiteral(" noshade") : QString()) + u'>';
    return {sel + rule, rule, 0};
}

TagPair buildPictureTag(const RulePictureSettings &settings, const QString &file)
{
    // Height is written before width, and both take the same unit, so per cent applies to both
    // sizes.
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

namespace
{

Alignment readAlignment(const StartTag &tag)
{
    // The comparison trims the value and ignores case, so ALIGN=" Right " reads as Right. middle
    // counts as center, and any other value, a missing one included, reads as Left.
    const QString align = tag.text(u"align").trimmed();
    if (align.compare(u"right", Qt::CaseInsensitive) == 0)
        return Alignment::Right;
    if (align.compare(u"center", Qt::CaseInsensitive) == 0 ||
        align.compare(u"middle", Qt::CaseInsensitive) == 0)
        return Alignment::Center;
    return Alignment::Left;
}

} // namespace

PictureReading readPicture(const StartTag &tag)
{
    PictureReading r;
    r.file = tag.text(u"src");
    r.settings.align = readAlignment(tag);
    r.settings.width = numberAttribute(tag, "width");
    r.settings.height = numberAttribute(tag, "height");
    // Either size carrying per cent sets percent, because the dialog has a single unit for both
    // sizes.
    r.settings.percent = isPercentAttribute(tag, "width") || isPercentAttribute(tag, "height");
    return r;
}

RuleReading readRule(const StartTag &tag)
{
    RuleReading r;
    r.settings.align = readAlignment(tag);
    r.settings.width = numberAttribute(tag, "width");
    // Only width decides per cent, because a rule's size is written without a unit.
    r.settings.height = numberAttribute(tag, "size");
    r.settings.percent = isPercentAttribute(tag, "width");
    r.settings.noshade = tag.has(u"noshade");
    // The colour is rebuilt in the palette's form, so color='red' becomes ` color="red"` in double
    // quotes, whatever quotes the tag used.
    if (const auto color = tag.value(u"color"))
        r.color = QStringLiteral(" color=\"%1\"").arg(*color);
    return r;
}
