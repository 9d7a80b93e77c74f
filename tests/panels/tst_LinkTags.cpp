#include "panels/LinkTags.h"

#include "TagPairPrinting.h"

#include <QTest>

namespace
{

const QString kFile = QStringLiteral("C:\\web site\\page %1.html");
const QString kPicture = QStringLiteral("/home/u/pics/a&b.gif");

} // namespace

// What the link prompt builds for each request code from the typed text, the
// selection abc (or none) and the files the link panel chose.
class TestLinkTags : public QObject
{
    Q_OBJECT
private slots:
    void prompt_data()
    {
        QTest::addColumn<int>("request");
        QTest::addColumn<QString>("text");
        QTest::addColumn<TagPair>("expected");

        const QString picture =
            "<a href=\"" + kFile + "\" title=\"top\">\r\n<img src=\"" + kPicture + "\">\r\n</a>";
        QTest::newRow("5 picture link") << 5 << "top" << singleTag(picture);
        const QString untitled =
            "<a href=\"" + kFile + "\">\r\n<img src=\"" + kPicture + "\">\r\n</a>";
        QTest::newRow("5 without title") << 5 << "" << singleTag(untitled);

        QTest::newRow("6 file link")
            << 6 << "a \"b\""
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
                                  << TagPair{"<a href=\"mailto:\">abc</a>",
                                             "<a href=\"mailto:\"></a>", 4};
        QTest::newRow("542 target")
            << 542 << "top" << TagPair{"<a href=\"#top\">abc</a>", "<a href=\"#top\"></a>", 4};
        QTest::newRow("665 external") << 665 << "http://例え.jp/?a=1&b=2"
                                      << TagPair{"<a href=\"http://例え.jp/?a=1&b=2\">abc</a>",
                                                 "<a href=\"http://例え.jp/?a=1&b=2\"></a>", 4};
        QTest::newRow("800 link point")
            << 800 << "top" << TagPair{"<a name=\"top\">abc</a>", "<a name=\"top\"></a>", 4};
        QTest::newRow("800 keeps blanks")
            << 800 << " 見出し "
            << TagPair{"<a name=\" 見出し \">abc</a>", "<a name=\" 見出し \"></a>", 4};
    }

    void prompt()
    {
        QFETCH(int, request);
        QFETCH(QString, text);
        QFETCH(TagPair, expected);

        const auto pair =
            buildLinkPromptTag(request, {text, QStringLiteral("abc"), kFile, kPicture});
        QVERIFY(pair);
        QCOMPARE(*pair, expected);
    }

    // The codes of the palette, the settings dialog and the picture link
    // button's own dialogs are not the prompt's.
    void otherCodesBuildNothing()
    {
        for (int request : {-1, 0, 1, 2, 7, 10, 11, 50, 541, 543, 801})
            QVERIFY2(!buildLinkPromptTag(request, {"x", "abc", kFile, kPicture}),
                     qPrintable(QString::number(request)));
    }

    void download()
    {
        QCOMPARE(
            buildDownloadTag(kFile, QStringLiteral("abc")),
            (TagPair{"<a href=\"" + kFile + "\">abc</a>", "<a href=\"" + kFile + "\"></a>", 4}));
        QCOMPARE(buildDownloadTag(QString(), QString()),
                 (TagPair{"<a href=\"\"></a>", "<a href=\"\"></a>", 4}));
    }
};

QTEST_APPLESS_MAIN(TestLinkTags)
#include "tst_LinkTags.moc"
