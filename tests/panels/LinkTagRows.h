/*
 * Supplies rows for the link prompt test, keyed by an integer request that selects the kind of
 * link: 5 a picture link, 6 a file link, 30 mail, 542 a target in the page, 665 an external
 * address and 800 a named anchor. Each row pairs the request and the typed text with the expected
 * TagPair, using the fixed file and picture paths below.
 */
#pragma once

#include "TagPairPrinting.h"
#include "panels/LinkTags.h"

#include <QTest>

namespace
{

// The space, %1 and & in these paths appear unchanged in every expected tag.
const QString kLinkedFile = QStringLiteral("C:\\web site\\page %1.html");
const QString kLinkedPicture = QStringLiteral("/home/u/pics/a&b.gif");

} // namespace

// The link prompt's cases: request, typed text and the pair built with kLinkedFile and
// kLinkedPicture around abc.
inline void addLinkPromptRows()
{
    QTest::addColumn<int>("request");
    QTest::addColumn<QString>("text");
    QTest::addColumn<TagPair>("expected");

    // A picture link does not take the selection and spreads the anchor over three CRLF-separated
    // lines, with the typed text as its title.
    const QString picture = "<a href=\"" + kLinkedFile + "\" title=\"top\">\r\n<img src=\"" +
                            kLinkedPicture + "\">\r\n</a>";
    QTest::newRow("5 picture link") << 5 << "top" << singleTag(picture);
    const QString untitled =
        "<a href=\"" + kLinkedFile + "\">\r\n<img src=\"" + kLinkedPicture + "\">\r\n</a>";
    // Empty text leaves the title attribute out altogether.
    QTest::newRow("5 without title") << 5 << "" << singleTag(untitled);

    // Quotes in the title are not escaped; 4 is the length of </a>.
    QTest::newRow("6 file link") << 6 << "a \"b\""
                                 << TagPair{
                                        "<a href=\"" + kLinkedFile + "\" title=\"a \"b\"\">abc</a>",
                                        "<a href=\"" + kLinkedFile + "\" title=\"a \"b\"\"></a>",
                                        4};
    QTest::newRow("6 without title") << 6 << ""
                                     << TagPair{"<a href=\"" + kLinkedFile + "\">abc</a>",
                                                "<a href=\"" + kLinkedFile + "\"></a>", 4};
    // A single space does not count as empty, so title=" " is kept.
    QTest::newRow("6 blank title")
        << 6 << " "
        << TagPair{"<a href=\"" + kLinkedFile + "\" title=\" \">abc</a>",
                   "<a href=\"" + kLinkedFile + "\" title=\" \"></a>", 4};

    QTest::newRow("30 mail") << 30 << "me@example.jp"
                             << TagPair{"<a href=\"mailto:me@example.jp\">abc</a>",
                                        "<a href=\"mailto:me@example.jp\"></a>", 4};
    // Empty mail text still writes a bare mailto:.
    QTest::newRow("30 empty") << 30 << ""
                              << TagPair{"<a href=\"mailto:\">abc</a>", "<a href=\"mailto:\"></a>",
                                         4};
    // The typed text gets a # in front to point at a target in the page.
    QTest::newRow("542 target") << 542 << "top"
                                << TagPair{"<a href=\"#top\">abc</a>", "<a href=\"#top\"></a>", 4};
    // The address is pasted as typed, with its non-ASCII host and & as they are.
    QTest::newRow("665 external") << 665 << "http://例え.jp/?a=1&b=2"
                                  << TagPair{"<a href=\"http://例え.jp/?a=1&b=2\">abc</a>",
                                             "<a href=\"http://例え.jp/?a=1&b=2\"></a>", 4};
    QTest::newRow("800 link point")
        << 800 << "top" << TagPair{"<a name=\"top\">abc</a>", "<a name=\"top\"></a>", 4};
    // Blanks around the anchor name are not trimmed.
    QTest::newRow("800 keeps blanks")
        << 800 << " 見出し "
        << TagPair{"<a name=\" 見出し \">abc</a>", "<a name=\" 見出し \"></a>", 4};
}
