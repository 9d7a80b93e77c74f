/*
 * Supplies rows for the marquee, background sound, floating frame and movie builders, each a
 * settings aggregate with the TagPair expected. The settings are written as brace initialisers, so
 * the rows depend on the order of the fields in those structs. In every builder that has a loop
 * count, 11 is written as loop="infinite".
 */
#pragma once

#include "TagPairPrinting.h"
#include "panels/IeOnlyTags.h"

#include <QTest>

// Registered so each settings type can be a QTest column.
Q_DECLARE_METATYPE(MarqueeSettings)
Q_DECLARE_METATYPE(BackgroundSoundSettings)
Q_DECLARE_METATYPE(FloatingFrameSettings)
Q_DECLARE_METATYPE(MovieSettings)

// The marquee builder's cases: settings and the pair built around abc.
inline void addMarqueeRows()
{
    QTest::addColumn<MarqueeSettings>("settings");
    QTest::addColumn<TagPair>("expected");

    // Wraps the attribute text in a marquee pair; 10 is the length of </marquee>.
    const auto marquee = [](const QString &attributes) {
        return TagPair{"<marquee" + attributes + ">abc</marquee>",
                       "<marquee" + attributes + "></marquee>", 10};
    };
    // Start values write only loop="1".
    QTest::newRow("marquee, start values") << MarqueeSettings{} << marquee(" loop=\"1\"");
    // The colour is passed with its own quotes and written as given; across these rows behaviour 2
    // gives alternate and 1 gives slide, while direction 1 gives right and 0 writes nothing.
    QTest::newRow("marquee, everything")
        << MarqueeSettings{"\"#FFFF00\"", 10, 2, 1}
        << marquee(" bgcolor=\"#FFFF00\" loop=\"10\" behavior=\"alternate\" "
                   "direction=\"right\"");
    QTest::newRow("marquee, endless, slide")
        << MarqueeSettings{{}, 11, 1, 0} << marquee(" loop=\"infinite\" behavior=\"slide\"");
    // With -1 in both choice fields, neither attribute is written.
    QTest::newRow("marquee, typed texts select nothing")
        << MarqueeSettings{{}, 2, -1, -1} << marquee(" loop=\"2\"");
}

// The background sound builder's cases.
inline void addBackgroundSoundRows()
{
    QTest::addColumn<BackgroundSoundSettings>("settings");
    QTest::addColumn<TagPair>("expected");

    QTest::newRow("background sound")
        << BackgroundSoundSettings{"/home/u/My Music/a.wav", 3}
        << singleTag("<bgsound src=\"/home/u/My Music/a.wav\" loop=\"3\">");
    // An empty file still writes src="", and a count of 11 becomes infinite.
    QTest::newRow("background sound, endless, no file")
        << BackgroundSoundSettings{{}, 11} << singleTag("<bgsound src=\"\" loop=\"infinite\">");
}

// The floating frame builder's cases: settings, selection and the pair built.
inline void addFloatingFrameRows()
{
    QTest::addColumn<FloatingFrameSettings>("settings");
    QTest::addColumn<QString>("sel");
    QTest::addColumn<TagPair>("expected");

    // Start values give an empty src and a size of 1 by 1; 9 is the length of </iframe>.
    QTest::newRow("floating frame, start values")
        << FloatingFrameSettings{} << "abc"
        << TagPair{"<iframe src=\"\" width=\"1\" height=\"1\">abc</iframe>",
                   "<iframe src=\"\" width=\"1\" height=\"1\"></iframe>", 9};
    // An empty selection makes both texts equal; the two trues add align="right" and
    // scrolling="no", and the %1 in the path stays as typed.
    QTest::newRow("floating frame, right, no scrolling")
        << FloatingFrameSettings{"C:\\web\\a%1.html", 500, 120, true, true} << QString()
        << TagPair{"<iframe src=\"C:\\web\\a%1.html\" width=\"500\" height=\"120\" "
                   "align=\"right\" scrolling=\"no\"></iframe>",
                   "<iframe src=\"C:\\web\\a%1.html\" width=\"500\" height=\"120\" "
                   "align=\"right\" scrolling=\"no\"></iframe>",
                   9};
}

// The movie builder's cases.
inline void addMovieRows()
{
    QTest::addColumn<MovieSettings>("settings");
    QTest::addColumn<TagPair>("expected");

    QTest::newRow("movie, start values")
        << MovieSettings{} << singleTag("<img dynsrc=\"\" src=\"\" loop=\"1\">");
    // Start choice 1 writes start="mouseover".
    QTest::newRow("movie, on mouse over, endless")
        << MovieSettings{"/m/a.avi", "/m/a.gif", 11, 1}
        << singleTag("<img dynsrc=\"/m/a.avi\" src=\"/m/a.gif\" loop=\"infinite\" "
                     "start=\"mouseover\">");
    // A start of -1 still writes start="mouseover", where the marquee's choices at -1 write
    // nothing.
    QTest::newRow("movie, typed start text")
        << MovieSettings{"a.avi", "a.gif", 4, -1}
        << singleTag("<img dynsrc=\"a.avi\" src=\"a.gif\" loop=\"4\" start=\"mouseover\">");
}
