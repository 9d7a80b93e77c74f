/*
 * Defines the data rows for the multi-column and spacer builders, and registers their settings
 * types so QTest columns can hold them. Multicol rows expect the selection wrapped in a multicol
 * element whose attributes follow the settings. Spacer rows expect a single tag whose size and
 * type follow the settings.
 */
#pragma once

#include "TagPairPrinting.h"
#include "panels/NnOnlyTags.h"

#include <QTest>

Q_DECLARE_METATYPE(MultiColSettings)
Q_DECLARE_METATYPE(SpacerSettings)

// The multi-column builder's cases: settings, selection and the pair built.
inline void addMultiColRows()
{
    QTest::addColumn<MultiColSettings>("settings");
    QTest::addColumn<QString>("sel");
    QTest::addColumn<TagPair>("expected");

    // Builds the expected pair for the given attribute text. The back-offset 11 is the length of
    // "</multicol>", so without a selection the caret lands between the tags.
    const auto multicol = [](const QString &attributes, const QString &sel) {
        return TagPair{"<multicol" + attributes + ">" + sel + "</multicol>",
                       "<multicol" + attributes + "></multicol>", 11};
    };
    // Default settings give only cols="1". As the later rows show, a zero gutter or width is left
    // out.
    QTest::newRow("multicol, start values")
        << MultiColSettings{} << QString() << multicol(" cols=\"1\"", {});
    QTest::newRow("multicol, all attributes")
        << MultiColSettings{10, 100, 1000, 0} << "abc"
        << multicol(" cols=\"10\" gutter=\"100\" width=\"1000\"", "abc");
    // Unit 1 puts a percent sign after the width, so 50 becomes width="50%", while the zero gutter
    // is still dropped.
    QTest::newRow("multicol, percent")
        << MultiColSettings{2, 0, 50, 1} << "abc" << multicol(" cols=\"2\" width=\"50%\"", "abc");
    // A width of 0 drops the width attribute even in percent mode, and the gutter 5 still appears.
    QTest::newRow("multicol, percent with width 0")
        << MultiColSettings{3, 5, 0, 1} << "abc" << multicol(" cols=\"3\" gutter=\"5\"", "abc");
    // A unit of -1 falls back to plain numbers, so 50 stays width="50".
    QTest::newRow("multicol, no unit chosen")
        << MultiColSettings{1, 0, 50, -1} << "abc" << multicol(" cols=\"1\" width=\"50\"", "abc");
}

// The spacer builder's cases: settings and the tag built.
inline void addSpacerRows()
{
    QTest::addColumn<SpacerSettings>("settings");
    QTest::addColumn<TagPair>("expected");

    QTest::newRow("spacer, start values")
        << SpacerSettings{} << singleTag("<spacer size=\"1\" type=\"horizontal\">");
    QTest::newRow("spacer, vertical")
        << SpacerSettings{1000, 1} << singleTag("<spacer size=\"1000\" type=\"vertical\">");
    // A type of -1 gives horizontal, the same as the default settings, and the size 7 is written
    // unchanged.
    QTest::newRow("spacer, nothing chosen")
        << SpacerSettings{7, -1} << singleTag("<spacer size=\"7\" type=\"horizontal\">");
}
