/*
 * Writes multicol and spacer tags from panel settings and reads their start tags back. Example:
 * cols 3, gutter 0, width 50, unit 1 gives `<multicol cols="3" width="50%">` around the selection.
 */
#include "panels/NnOnlyTags.h"

#include "panels/StartTag.h"
#include "panels/TagAttributes.h"

#include <algorithm>

TagPair buildMultiColTag(const MultiColSettings &settings, const QString &sel)
{
    QString open = QStringLiteral("<multicol cols=\"%1\"").arg(settings.cols);
    if (settings.gutter != 0)
        open += QStringLiteral(" gutter=\"%1\"").arg(settings.gutter);
    if (settings.width != 0)
        open += QStringLiteral(" width=\"%1%2\"")
                    .arg(QString::number(settings.width),
                         settings.widthUnit > 0 ? QStringLiteral("%") : QString());
    return wrapTag(open + u'>', sel, QStringLiteral("</multicol>"));
}

TagPair buildSpacerTag(const SpacerSettings &settings)
{
    return singleTag(QStringLiteral("<spacer size=\"%1\" type=\"%2\">")
                         .arg(QString::number(settings.size), settings.type > 0
                                                                  ? QStringLiteral("vertical")
                                                                  : QStringLiteral("horizontal")));
}

MultiColSettings readMultiCol(const StartTag &tag)
{
    // cols is clamped to at least 1, the bar's minimum. The unit is 1 only when the width is a
    // percentage.
    return {std::max(1, numberAttribute(tag, "cols")), numberAttribute(tag, "gutter"),
            numberAttribute(tag, "width"), isPercentAttribute(tag, "width") ? 1 : 0};
}

SpacerSettings readSpacer(const StartTag &tag)
{
    // Only "vertical", trimmed and in any case, reads as vertical; anything else, including a
    // missing type, reads as horizontal.
    const bool vertical =
        tag.text(u"type").trimmed().compare(u"vertical", Qt::CaseInsensitive) == 0;
    return {std::max(1, numberAttribute(tag, "size")), vertical ? 1 : 0};
}
