#include "panels/NnOnlyTags.h"

#include "TagPairPrinting.h"

#include <QTest>

// The texts of the NN-only panel from its settings.
class TestNnOnlyTags : public QObject
{
    Q_OBJECT
private slots:
    void texts_data()
    {
        QTest::addColumn<TagPair>("pair");
        QTest::addColumn<TagPair>("expected");

        const auto multicol = [](const QString &attributes, const QString &sel) {
            return TagPair{"<multicol" + attributes + ">" + sel + "</multicol>",
                           "<multicol" + attributes + "></multicol>", 11};
        };
        QTest::newRow("multicol, start values")
            << buildMultiColTag({}, {}) << multicol(" cols=\"1\"", {});
        QTest::newRow("multicol, all attributes")
            << buildMultiColTag({10, 100, 1000, 0}, "abc")
            << multicol(" cols=\"10\" gutter=\"100\" width=\"1000\"", "abc");
        QTest::newRow("multicol, percent") << buildMultiColTag({2, 0, 50, 1}, "abc")
                                           << multicol(" cols=\"2\" width=\"50%\"", "abc");
        QTest::newRow("multicol, percent with width 0")
            << buildMultiColTag({3, 5, 0, 1}, "abc") << multicol(" cols=\"3\" gutter=\"5\"", "abc");
        QTest::newRow("multicol, no unit chosen") << buildMultiColTag({1, 0, 50, -1}, "abc")
                                                  << multicol(" cols=\"1\" width=\"50\"", "abc");

        QTest::newRow("spacer, start values")
            << buildSpacerTag({}) << singleTag("<spacer size=\"1\" type=\"horizontal\">");
        QTest::newRow("spacer, vertical")
            << buildSpacerTag({1000, 1}) << singleTag("<spacer size=\"1000\" type=\"vertical\">");
        QTest::newRow("spacer, nothing chosen")
            << buildSpacerTag({7, -1}) << singleTag("<spacer size=\"7\" type=\"horizontal\">");
    }

    void texts()
    {
        QFETCH(TagPair, pair);
        QFETCH(TagPair, expected);
        QCOMPARE(pair, expected);
    }
};

QTEST_APPLESS_MAIN(TestNnOnlyTags)
#include "tst_NnOnlyTags.moc"
