#pragma once

#include "TagPairPrinting.h"
#include "panels/ColorImageTags.h"

#include <QTest>

inline const QString kPictureFile = QStringLiteral("C:\\My Pictures\\a b.gif");

// The font colour's cases: the digits, the selection and the pair built.
inline void addFontColorRows()
{
    QTest::addColumn<QString>("hex");
    QTest::addColumn<QString>("sel");
    QTest::addColumn<TagPair>("expected");
    QTest::newRow("font colour") << "FF0000"
                                 << "abc"
                                 << TagPair{"<font color=\"#FF0000\">abc</font>",
                                            "<font color=\"#FF0000\"></font>", 7};
}

// The body colours' cases: the attribute, the digits and the text built.
inline void addBodyColorRows()
{
    QTest::addColumn<QString>("attribute");
    QTest::addColumn<QString>("hex");
    QTest::addColumn<TagPair>("expected");
    QTest::newRow("bgcolor") << "bgcolor"
                             << "00FF0A" << singleTag("bgcolor=\"#00FF0A\"");
    QTest::newRow("text") << "text"
                          << "000000" << singleTag("text=\"#000000\"");
    QTest::newRow("link") << "link"
                          << "0000FF" << singleTag("link=\"#0000FF\"");
    QTest::newRow("vlink") << "vlink"
                           << "0000FF" << singleTag("vlink=\"#0000FF\"");
    QTest::newRow("alink") << "alink"
                           << "0000FF" << singleTag("alink=\"#0000FF\"");
}

// The background picture's cases: the file, fixed or not, and the text built.
inline void addBackgroundPictureRows()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("fixed");
    QTest::addColumn<TagPair>("expected");
    QTest::newRow("background") << kPictureFile << false
                                << singleTag("background=\"" + kPictureFile + "\"");
    QTest::newRow("fixed background")
        << "C:\\web\\back.gif" << true
        << singleTag("style=\"background:url(C:\\web\\back.gif) fixed\"");
    QTest::newRow("percent in a path")
        << "/x/%1 %2.gif" << false << singleTag("background=\"/x/%1 %2.gif\"");
}
