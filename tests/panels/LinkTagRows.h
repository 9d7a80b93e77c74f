#pragma once

#include "TagPairPrinting.h"
#include "panels/LinkTags.h"

#include <QTest>

namespace
{

const QString kFile = QStringLiteral("C:\\web site\\page %1.html");
const QString kPicture = QStringLiteral("/home/u/pics/a&b.gif");

} // namespace

// The link prompt's cases: request, typed text and the pair built with kFile and kPicture around
// abc.
inline void addLinkPromptRows()
{
    QTest::addColumn<int>("request");
    QTest::addColumn<QString>("text");
    QTest::addColumn<TagPair>("expected");

    const QString picture =
        "<a href=\"" + kFile + "\" title=\"top\">\r\n<img src=\"" + kPicture + "\">\r\n</a>";
    QTest::newRow("5 picture link") << 5 << "top" << singleTag(picture);
    const QString untitled = "<a href=\"" + kFile + "\">\r\n<img src=\"" + kPicture + "\">\r\n</a>";
    QTest::newRow("5 without title") << 5 << "" << singleTag(untitled);

    QTest::newRow("6 file link") << 6 << "a \"b\""
                                 << TagPair{"<a href=\"" + kFile + "\" title=\"a \"b\"\">abc</a>",
                                            "<a href=\"" + kFile + "\" title=\"a \"b\"\"></a>", 4};
    QTest::newRow("6 without title")
        << 6 << ""
        << TagPair{"<a href=\"" + kFile + "\">abc</a>", "<a href=\"" + kFile + "\"></a>", 4};
    QTest::newRow("6 blank title") << 6 << " "
                                   << TagPair{"<a href=\"" + kFile + "\" title=\" \">abc</a>",
                                              "<a href=\"" + kFile + "\" title=\" \"></a>", 4};

    QTest::newRow("30 mail") << 30 << "me@example.jp"
                             << TagPair{"<a href=\"mailto:me@example.jp\">abc</a>",
                                        "<a href=\"mailto:me@example.jp\"></a>", 4};
    QTest::newRow("30 empty") << 30 << ""
                              << TagPair{"<a href=\"mailto:\">abc</a>", "<a href=\"mailto:\"></a>",
                                         4};
    QTest::newRow("542 target") << 542 << "top"
                                << TagPair{"<a href=\"#top\">abc</a>", "<a href=\"#top\"></a>", 4};
    QTest::newRow("665 external") << 665 << "http://例え.jp/?a=1&b=2"
                                  << TagPair{"<a href=\"http://例え.jp/?a=1&b=2\">abc</a>",
                                             "<a href=\"http://例え.jp/?a=1&b=2\"></a>", 4};
    QTest::newRow("800 link point")
        << 800 << "top" << TagPair{"<a name=\"top\">abc</a>", "<a name=\"top\"></a>", 4};
    QTest::newRow("800 keeps blanks")
        << 800 << " 見出し "
        << TagPair{"<a name=\" 見出し \">abc</a>", "<a name=\" 見出し \"></a>", 4};
}
