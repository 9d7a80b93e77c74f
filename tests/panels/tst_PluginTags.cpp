#include "panels/PluginTags.h"

#include "TagPairPrinting.h"

#include <QTest>

// The plug-in tag: embed, then the noembed fallback on the next line.
class TestPluginTags : public QObject
{
    Q_OBJECT
private slots:
    void texts_data()
    {
        QTest::addColumn<TagPair>("pair");
        QTest::addColumn<TagPair>("expected");

        const auto plugin = [](const QString &embed, const QString &sel) {
            return TagPair{embed + "\r\n<noembed>" + sel + "</noembed>",
                           embed + "\r\n<noembed></noembed>", 10};
        };
        QTest::newRow("start values")
            << buildPluginTag({}, {}) << plugin("<embed src=\"\" width=\"1\" height=\"1\">", {});
        QTest::newRow("file and size")
            << buildPluginTag({"/home/u/movie a.dcr", 500, 240}, "abc")
            << plugin("<embed src=\"/home/u/movie a.dcr\" width=\"500\" height=\"240\">", "abc");
        QTest::newRow("width 0") << buildPluginTag({"a.dcr", 0, 20}, "abc")
                                 << plugin("<embed src=\"a.dcr\" height=\"20\">", "abc");
        QTest::newRow("height 0") << buildPluginTag({"a.dcr", 30, 0}, "abc")
                                  << plugin("<embed src=\"a.dcr\" width=\"30\">", "abc");
        QTest::newRow("both 0") << buildPluginTag({"%1.dcr", 0, 0}, "abc")
                                << plugin("<embed src=\"%1.dcr\">", "abc");
    }

    void texts()
    {
        QFETCH(TagPair, pair);
        QFETCH(TagPair, expected);
        QCOMPARE(pair, expected);
    }
};

QTEST_APPLESS_MAIN(TestPluginTags)
#include "tst_PluginTags.moc"
