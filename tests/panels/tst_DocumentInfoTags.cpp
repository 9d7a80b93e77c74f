#include "panels/DocumentInfoTags.h"

#include "TagPairPrinting.h"

#include <QTest>

Q_DECLARE_METATYPE(std::optional<TagPair>)

// The texts of the document information and script panel.
class TestDocumentInfoTags : public QObject
{
    Q_OBJECT
private slots:
    void texts_data()
    {
        QTest::addColumn<std::optional<TagPair>>("pair");
        QTest::addColumn<std::optional<TagPair>>("expected");

        const auto meta = [](const QString &name, const QString &content) {
            return std::optional(
                singleTag("<meta http-equiv=\"" + name + "\" content=\"" + content + "\">"));
        };
        QTest::newRow("expires") << buildInformationTag(0, "Tue, 01 Dec 2026")
                                 << meta("expires", "Tue, 01 Dec 2026");
        QTest::newRow("keyword") << buildInformationTag(1, "html,エディタ")
                                 << meta("keyword", "html,エディタ");
        QTest::newRow("reply-to") << buildInformationTag(2, "a@b.jp") << meta("reply-to", "a@b.jp");
        QTest::newRow("index type, empty info")
            << buildInformationTag(3, {}) << meta("index type", {});
        QTest::newRow("information, nothing chosen")
            << buildInformationTag(-1, "x") << std::optional<TagPair>();
        QTest::newRow("information, typed text unchanged")
            << buildInformationTag(1, "a\"b<%1>") << meta("keyword", "a\"b<%1>");

        QTest::newRow("refresh, delay alone")
            << std::optional(buildRefreshTag(1, {})) << meta("refresh", "1");
        QTest::newRow("refresh, delay 0 written")
            << std::optional(buildRefreshTag(0, {})) << meta("refresh", "0");
        QTest::newRow("refresh, with file")
            << std::optional(buildRefreshTag(99, "/home/u/web/next page.html"))
            << meta("refresh", "99;url=/home/u/web/next page.html");

        QTest::newRow("javascript")
            << buildScriptTag(0, "alert(1);")
            << std::optional(TagPair{
                   "<script language=\"javascript\">\r\n<!--\r\nalert(1);\r\n-->\r\n</script>",
                   "<script language=\"javascript\">\r\n<!--\r\n\r\n-->\r\n</script>", 16});
        QTest::newRow("vbscript")
            << buildScriptTag(1, "a\r\nb")
            << std::optional(
                   TagPair{"<script language=\"vbscript\">\r\n<!--\r\na\r\nb\r\n-->\r\n</script>",
                           "<script language=\"vbscript\">\r\n<!--\r\n\r\n-->\r\n</script>", 16});
        QTest::newRow("script, nothing chosen")
            << buildScriptTag(2, "x") << std::optional<TagPair>();
    }

    void texts()
    {
        QFETCH(std::optional<TagPair>, pair);
        QFETCH(std::optional<TagPair>, expected);
        QCOMPARE(pair.has_value(), expected.has_value());
        if (expected)
            QCOMPARE(*pair, *expected);
    }

    void listItems()
    {
        QCOMPARE(informationItems(), (QStringList{"有効期限", "ｷ-ﾜ-ﾄﾞ", "ﾒ-ﾙの宛先", "ｼﾞｬﾝﾙ名"}));
        QCOMPARE(scriptLanguageItems(), (QStringList{"JAVAｽｸﾘﾌﾟﾄ", "VBｽｸﾘﾌﾟﾄ"}));
    }
};

QTEST_APPLESS_MAIN(TestDocumentInfoTags)
#include "tst_DocumentInfoTags.moc"
