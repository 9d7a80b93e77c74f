/*
 * Defines the data rows for the table builder: TableSettings and the full table text. Most rows
 * copy an earlier settings object and change a few fields, so each row shows the effect of those
 * fields alone. twoCells is the ending for a single row of two cells, from the first CRLF after
 * the opening tag through "</table>".
 */
#pragma once

#include "panels/TableTags.h"

#include <QTest>

Q_DECLARE_METATYPE(TableSettings)

// The table builder's cases: settings and the table text they build.
inline void addTableRows()
{
    QTest::addColumn<TableSettings>("settings");
    QTest::addColumn<QString>("table");

    const QString twoCells = QStringLiteral("\r\n  <tr>\r\n    <td></td>\r\n    <td></td>\r\n"
                                            "  </tr>\r\n</table>");

    // Only rows and cells are set, and the expected text shows the other defaults: 450 wide, 450
    // high, and border, spacing and padding of 1.
    TableSettings start;
    start.rows = 1;
    start.cellsPerRow = 2;
    QTest::newRow("start values") << start
                                  << "<table  width=\"450\" height=\"450\" border=\"1\" "
                                     "cellspacing=\"1\" cellpadding=\"1\">" +
                                         twoCells;

    TableSettings none = start;
    // A zero in each of these drops its attribute, leaving "<table >".
    none.border = none.cellspacing = none.cellpadding = none.width = none.height = 0;
    QTest::newRow("no attributes") << none << "<table >" + twoCells;

    TableSettings percent = none;
    percent.percent = true;
    percent.width = 80;
    // The percent flag puts a percent sign after the width, so 80 becomes width="80%".
    QTest::newRow("width in percent") << percent << "<table  width=\"80%\">" + twoCells;
    percent.width = 0;
    percent.height = 100;
    // With width 0 the sign moves to the height, so 100 becomes height="100%".
    QTest::newRow("no width, no percent sign") << percent << "<table  height=\"100%\">" + twoCells;

    TableSettings pixels = none;
    // Without the percent flag, sizes stay plain numbers.
    pixels.width = 1000;
    pixels.cellpadding = 99;
    QTest::newRow("pixels, cellpadding")
        << pixels << "<table  width=\"1000\" cellpadding=\"99\">" + twoCells;

    TableSettings everything = start;
    everything.cellColor = QStringLiteral("#FF0000");
    everything.borderColor = QStringLiteral("#00FF0A");
    everything.background = QStringLiteral("/home/ユーザー/My Pictures/back \"1\".gif");
    // The colours and the picture come after the numeric attributes, in the order bgcolor,
    // bordercolor, background. The path's quotes and non-ASCII characters are copied unchanged.
    QTest::newRow("colours and picture, in order")
        << everything
        << "<table  width=\"450\" height=\"450\" border=\"1\" cellspacing=\"1\" "
           "cellpadding=\"1\" bgcolor=\"#FF0000\" bordercolor=\"#00FF0A\" "
           "background=\"/home/ユーザー/My Pictures/back \"1\".gif\">" +
               twoCells;

    TableSettings borderOnly = none;
    borderOnly.borderColor = QStringLiteral("#123456");
    borderOnly.border = 5;
    QTest::newRow("border colour alone")
        << borderOnly << "<table  border=\"5\" bordercolor=\"#123456\">" + twoCells;

    TableSettings pictureOnly = none;
    pictureOnly.background = QStringLiteral("C:\\web\\%1.jpg");
    QTest::newRow("picture alone")
        << pictureOnly << "<table  background=\"C:\\web\\%1.jpg\">" + twoCells;

    // Each row is a tr line with its cells indented four spaces, all CRLF-separated, so two rows
    // of three cells repeat the same row text twice.
    TableSettings grid = none;
    grid.rows = 2;
    grid.cellsPerRow = 3;
    const QString row = QStringLiteral("  <tr>\r\n    <td></td>\r\n    <td></td>\r\n"
                                       "    <td></td>\r\n  </tr>\r\n");
    QTest::newRow("two rows of three cells") << grid << "<table >\r\n" + row + row + "</table>";

    TableSettings single = none;
    // The chained assignment sets both counts to 1, which gives a single cell.
    single.rows = single.cellsPerRow = 1;
    QTest::newRow("one cell") << single
                              << "<table >\r\n  <tr>\r\n    <td></td>\r\n  </tr>\r\n</table>";
}
