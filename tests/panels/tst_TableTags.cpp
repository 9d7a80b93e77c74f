#include "TableTagRows.h"
#include "TagPairPrinting.h"

#include <QTest>

// The table text: attribute order and blanks, the unit, colours and
// picture, and the rows and cells one per line.
class TestTableTags : public QObject
{
    Q_OBJECT
private slots:
    void table_data() { addTableRows(); }

    void table()
    {
        QFETCH(TableSettings, settings);
        QFETCH(QString, table);
        QCOMPARE(buildTableTag(settings), (TagPair{table, table, 0}));
    }

    // Rows times cells lines between the table tags, whatever the sizes.
    void largestTable()
    {
        TableSettings largest;
        largest.rows = largest.cellsPerRow = 99;
        const QStringList lines = buildTableTag(largest).withoutSelection.split("\r\n");
        QCOMPARE(lines.size(), 1 + 99 * (99 + 2) + 1);
        QCOMPARE(lines.count("    <td></td>"), 99 * 99);
        QCOMPARE(lines.back(), QStringLiteral("</table>"));
    }
};

QTEST_APPLESS_MAIN(TestTableTags)
#include "tst_TableTags.moc"
