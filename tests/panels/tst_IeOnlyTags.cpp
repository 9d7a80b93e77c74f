#include "panels/IeOnlyTags.h"

#include "TagPairPrinting.h"

#include <QTest>

// The texts of the IE-only panel from its settings, with the selection abc
// (or none, where the tag replaces a selection).
class TestIeOnlyTags : public QObject
{
    Q_OBJECT
private slots:
    void texts_data()
    {
        QTest::addColumn<TagPair>("pair");
        QTest::addColumn<TagPair>("expected");

        const auto marquee = [](const QString &attributes) {
            return TagPair{"<marquee" + attributes + ">abc</marquee>",
                           "<marquee" + attributes + "></marquee>", 10};
        };
        QTest::newRow("marquee, start values")
            << buildMarqueeTag({}, "abc") << marquee(" loop=\"1\"");
        QTest::newRow("marquee, everything")
            << buildMarqueeTag({"\"#FFFF00\"", 10, 2, 1}, "abc")
            << marquee(" bgcolor=\"#FFFF00\" loop=\"10\" behavior=\"alternate\" "
                       "direction=\"right\"");
        QTest::newRow("marquee, endless, slide")
            << buildMarqueeTag({{}, 11, 1, 0}, "abc")
            << marquee(" loop=\"infinite\" behavior=\"slide\"");
        QTest::newRow("marquee, typed texts select nothing")
            << buildMarqueeTag({{}, 2, -1, -1}, "abc") << marquee(" loop=\"2\"");

        QTest::newRow("background sound")
            << buildBackgroundSoundTag({"/home/u/My Music/a.wav", 3})
            << singleTag("<bgsound src=\"/home/u/My Music/a.wav\" loop=\"3\">");
        QTest::newRow("background sound, endless, no file")
            << buildBackgroundSoundTag({{}, 11})
            << singleTag("<bgsound src=\"\" loop=\"infinite\">");

        QTest::newRow("floating frame, start values")
            << buildFloatingFrameTag({}, "abc")
            << TagPair{"<iframe src=\"\" width=\"1\" height=\"1\">abc</iframe>",
                       "<iframe src=\"\" width=\"1\" height=\"1\"></iframe>", 9};
        QTest::newRow("floating frame, right, no scrolling")
            << buildFloatingFrameTag({"C:\\web\\a%1.html", 500, 120, true, true}, {})
            << TagPair{"<iframe src=\"C:\\web\\a%1.html\" width=\"500\" height=\"120\" "
                       "align=\"right\" scrolling=\"no\"></iframe>",
                       "<iframe src=\"C:\\web\\a%1.html\" width=\"500\" height=\"120\" "
                       "align=\"right\" scrolling=\"no\"></iframe>",
                       9};

        QTest::newRow("movie, start values")
            << buildMovieTag({}) << singleTag("<img dynsrc=\"\" src=\"\" loop=\"1\">");
        QTest::newRow("movie, on mouse over, endless")
            << buildMovieTag({"/m/a.avi", "/m/a.gif", 11, 1})
            << singleTag("<img dynsrc=\"/m/a.avi\" src=\"/m/a.gif\" loop=\"infinite\" "
                         "start=\"mouseover\">");
        QTest::newRow("movie, typed start text")
            << buildMovieTag({"a.avi", "a.gif", 4, -1})
            << singleTag("<img dynsrc=\"a.avi\" src=\"a.gif\" loop=\"4\" start=\"mouseover\">");
    }

    void texts()
    {
        QFETCH(TagPair, pair);
        QFETCH(TagPair, expected);
        QCOMPARE(pair, expected);
    }
};

QTEST_APPLESS_MAIN(TestIeOnlyTags)
#include "tst_IeOnlyTags.moc"
