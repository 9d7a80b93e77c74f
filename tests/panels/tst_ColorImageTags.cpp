#include "panels/ColorImageTags.h"

#include "TagPairPrinting.h"

#include <QTest>

namespace
{
const QString kFile = QStringLiteral("C:\\My Pictures\\a b.gif");
}

// The texts of the colour and image panel; the palette inserts the colour
// ones when its OK is pressed.
class TestColorImageTags : public QObject
{
    Q_OBJECT
private slots:
    void texts_data()
    {
        QTest::addColumn<TagPair>("pair");
        QTest::addColumn<TagPair>("expected");

        QTest::newRow("font colour")
            << buildFontColorTag("FF0000", "abc")
            << TagPair{"<font color=\"#FF0000\">abc</font>", "<font color=\"#FF0000\"></font>", 7};
        QTest::newRow("bgcolor") << buildBodyColorTag("bgcolor", "00FF0A")
                                 << singleTag("bgcolor=\"#00FF0A\"");
        QTest::newRow("text") << buildBodyColorTag("text", "000000")
                              << singleTag("text=\"#000000\"");
        QTest::newRow("link") << buildBodyColorTag("link", "0000FF")
                              << singleTag("link=\"#0000FF\"");
        QTest::newRow("vlink") << buildBodyColorTag("vlink", "0000FF")
                               << singleTag("vlink=\"#0000FF\"");
        QTest::newRow("alink") << buildBodyColorTag("alink", "0000FF")
                               << singleTag("alink=\"#0000FF\"");
        QTest::newRow("background")
            << buildBackgroundPictureTag(kFile, false) << singleTag("background=\"" + kFile + "\"");
        QTest::newRow("fixed background")
            << buildBackgroundPictureTag("C:\\web\\back.gif", true)
            << singleTag("style=\"background:url(C:\\web\\back.gif) fixed\"");
        QTest::newRow("percent in a path") << buildBackgroundPictureTag("/x/%1 %2.gif", false)
                                           << singleTag("background=\"/x/%1 %2.gif\"");
    }

    void texts()
    {
        QFETCH(TagPair, pair);
        QFETCH(TagPair, expected);
        QCOMPARE(pair, expected);
    }
};

QTEST_APPLESS_MAIN(TestColorImageTags)
#include "tst_ColorImageTags.moc"
