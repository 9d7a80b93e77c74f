/*
 * Defines the data rows for the plug-in builder: settings made of a file, a width and a height,
 * then a selection and the expected pair. Every expected pair is an embed tag followed on a new
 * CRLF line by a noembed element around the selection.
 */
#pragma once

#include "TagPairPrinting.h"
#include "panels/PluginTags.h"

#include <QTest>

Q_DECLARE_METATYPE(PluginSettings)

// The plug-in builder's cases: settings, selection and the pair built.
inline void addPluginRows()
{
    QTest::addColumn<PluginSettings>("settings");
    QTest::addColumn<QString>("sel");
    QTest::addColumn<TagPair>("expected");

    // The back-offset 10 is the length of "</noembed>", so without a selection the caret sits
    // inside noembed.
    const auto plugin = [](const QString &embed, const QString &sel) {
        return TagPair{embed + "\r\n<noembed>" + sel + "</noembed>",
                       embed + "\r\n<noembed></noembed>", 10};
    };
    // With default settings the src attribute is still written, though empty, and width and height
    // are each 1.
    QTest::newRow("start values") << PluginSettings{} << QString()
                                  << plugin("<embed src=\"\" width=\"1\" height=\"1\">", {});
    QTest::newRow("file and size")
        << PluginSettings{"/home/u/movie a.dcr", 500, 240} << "abc"
        << plugin("<embed src=\"/home/u/movie a.dcr\" width=\"500\" height=\"240\">", "abc");
    // A zero dimension leaves out that one attribute, and the other is still written.
    QTest::newRow("width 0") << PluginSettings{"a.dcr", 0, 20} << "abc"
                             << plugin("<embed src=\"a.dcr\" height=\"20\">", "abc");
    QTest::newRow("height 0") << PluginSettings{"a.dcr", 30, 0} << "abc"
                              << plugin("<embed src=\"a.dcr\" width=\"30\">", "abc");
    // The expected src keeps %1 exactly as typed, and with both sizes zero only src remains.
    QTest::newRow("both 0") << PluginSettings{"%1.dcr", 0, 0} << "abc"
                            << plugin("<embed src=\"%1.dcr\">", "abc");
}
