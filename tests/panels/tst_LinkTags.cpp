#include "LinkTagRows.h"

#include "TagPairPrinting.h"

#include <QTest>

// What the link prompt builds for each request code from the typed text, the
// selection abc (or none) and the files the link panel chose.
class TestLinkTags : public QObject
{
    Q_OBJECT
private slots:
    void prompt_data() { addLinkPromptRows(); }

    void prompt()
    {
        QFETCH(int, request);
        QFETCH(QString, text);
        QFETCH(TagPair, expected);

        const auto pair =
            buildLinkPromptTag(request, {text, QStringLiteral("abc"), kLinkedFile, kLinkedPicture});
        QVERIFY(pair);
        QCOMPARE(*pair, expected);
    }

    // The codes of the palette, the settings dialog and the picture link
    // button's own dialogs are not the prompt's.
    void otherCodesBuildNothing()
    {
        for (int request : {-1, 0, 1, 2, 7, 10, 11, 50, 541, 543, 801})
            QVERIFY2(!buildLinkPromptTag(request, {"x", "abc", kLinkedFile, kLinkedPicture}),
                     qPrintable(QString::number(request)));
    }

    void download()
    {
        QCOMPARE(buildDownloadTag(kLinkedFile, QStringLiteral("abc")),
                 (TagPair{"<a href=\"" + kLinkedFile + "\">abc</a>",
                          "<a href=\"" + kLinkedFile + "\"></a>", 4}));
        QCOMPARE(buildDownloadTag(QString(), QString()),
                 (TagPair{"<a href=\"\"></a>", "<a href=\"\"></a>", 4}));
    }
};

QTEST_APPLESS_MAIN(TestLinkTags)
#include "tst_LinkTags.moc"
