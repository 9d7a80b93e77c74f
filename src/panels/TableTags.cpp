#include "panels/TableTags.h"

#include "panels/StartTag.h"
#include "panels/TagAttributes.h"

namespace
{

QString colorAttribute(const char *name, const std::optional<QString> &color)
{
    if (!color)
        return {};
    return u' ' + QLatin1String(name) + QStringLiteral("=\"") + *color + u'"';
}

QString rowLines(int rows, int cellsPerRow)
{
    QString row = QStringLiteral("  <tr>\r\n");
    for (int cell = 0; cell < cellsPerRow; ++cell)
        row += QStringLiteral("    <td></td>\r\n");
    row += QStringLiteral("  </tr>\r\n");
    return QStringLiteral("\r\n") + row.repeated(rows);
}

} // namespace

TagPair buildTableTag(const TableSettings &s)
{
    const QString unit = unitText(s.percent);
    // The blank after "table" stays even when every attribute is left out.
    const QString table =
        QStringLiteral("<table ") + sizeAttribute("width", s.width, unit) +
        sizeAttribute("height", s.height, unit) + sizeAttribute("border", s.border) +
        sizeAttribute("cellspacing", s.cellspacing) + sizeAttribute("cellpadding", s.cellpadding) +
        colorAttribute("bgcolor", s.cellColor) + colorAttribute("bordercolor", s.borderColor) +
        textAttribute("background", s.background) + u'>' + rowLines(s.rows, s.cellsPerRow) +
        QStringLiteral("</table>");
    return singleTag(table);
}

TableSettings readTable(const StartTag &tag)
{
    TableSettings s;
    s.width = numberAttribute(tag, "width");
    s.height = numberAttribute(tag, "height");
    s.percent = isPercentAttribute(tag, s.width ? "width" : "height");
    s.border = numberAttribute(tag, "border");
    s.cellspacing = numberAttribute(tag, "cellspacing");
    s.cellpadding = numberAttribute(tag, "cellpadding");
    s.cellColor = optionalAttribute(tag, "bgcolor");
    s.borderColor = optionalAttribute(tag, "bordercolor");
    s.background = tag.text(u"background");
    return s;
}
