/*
 * Turns the table panel's settings into an empty table element and reads a table start tag back
 * into settings, holding each number read within the range its control can show.
 */
#include "panels/TableTags.h"

#include "panels/StartTag.h"
#include "panels/TagAttributes.h"

namespace
{

// Only a missing colour is left out: an empty string held in the optional is still written, as `
// bgcolor=""`.
QString colorAttribute(const char *name, const std::optional<QString> &color)
{
    if (!color)
        return {};
    return u' ' + QLatin1String(name) + QStringLiteral("=\"") + *color + u'"';
}

// 2 rows of 3 cells give a CR LF, then twice a "<tr>" line, three "<td></td>" lines and a "</tr>"
// line; rows below 1 leave only the CR LF.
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
    // The unit goes on width and height only; border, cellspacing and cellpadding stay plain
    // numbers.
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
    // Numbers as far as the panel's bars reach.
    s.percent = isPercentAttribute(tag, numberAttribute(tag, "width") ? "width" : "height");
    // Width decides the unit when it starts with a number other than 0, else height. For example,
    // width="80%" gives percent, a limit of 100 and width 80, while width="1200" gives pixels and
    // is held at 1000.
    const int widest = s.percent ? 100 : 1000;
    s.width = boundedNumberAttribute(tag, "width", 0, widest);
    s.height = boundedNumberAttribute(tag, "height", 0, widest);
    s.border = boundedNumberAttribute(tag, "border", 0, 99);
    s.cellspacing = boundedNumberAttribute(tag, "cellspacing", 0, 99);
    s.cellpadding = boundedNumberAttribute(tag, "cellpadding", 0, 99);
    s.cellColor = optionalAttribute(tag, "bgcolor");
    s.borderColor = optionalAttribute(tag, "bordercolor");
    s.background = tag.text(u"background");
    return s;
}
