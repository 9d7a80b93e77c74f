#include "StyleSheetTagRows.h"

#include <QTest>

// The style sheet panel's texts: the declaration list, the five style kinds
// with "新規" and "追加", and the hint, class and comment buttons.
class TestStyleSheetTags : public QObject
{
    Q_OBJECT
private slots:
    void declarationList_data()
    {
        QTest::addColumn<StyleDeclarations>("declarations");
        QTest::addColumn<QString>("expected");

        QTest::newRow("none") << noDeclarations() << QString();
        QTest::newRow("all") << allDeclarations() << kAll;
        QTest::newRow("background only")
            << StyleDeclarations{{}, "0", {}, QStringLiteral("#123456"), {}}
            << "background:#123456";
        QTest::newRow("text and background")
            << StyleDeclarations{{}, "0", QStringLiteral("#000000"), QStringLiteral("#FFFFFF"), {}}
            << "color:#000000;background:#FFFFFF";
        QTest::newRow("font and size") << StyleDeclarations{"Noto Sans", "12", {}, {}, {}}
                                       << "font-family:Noto Sans;font-size:12pt";
        QTest::newRow("size 100") << StyleDeclarations{{}, "100", {}, {}, {}} << "font-size:100pt";
        // A colour asked for but never taken: the swatch has no caption and
        // the stored string is still empty.
        QTest::newRow("empty stored colour")
            << StyleDeclarations{{}, "0", QString(), {}, {}} << "color:";
        QTest::newRow("image only") << StyleDeclarations{{}, "0", {}, {}, "/img/%1.png"}
                                    << "background-image:url(/img/%1.png)";
    }

    void declarationList()
    {
        QFETCH(StyleDeclarations, declarations);
        QFETCH(QString, expected);
        QCOMPARE(styleDeclarationList(declarations), expected);
    }

    void styleKinds_data() { addStyleKindRows(); }

    void styleKinds()
    {
        QFETCH(StyleSheetSettings, settings);
        QFETCH(TagPair, expected);
        const auto pair = buildStyleSheetTag(settings, QStringLiteral("abc"));
        QVERIFY(pair);
        QCOMPARE(*pair, expected);
    }

    void noStyleKindBuildsNothing()
    {
        QVERIFY(!buildStyleSheetTag(settingsOf(-1, false, allDeclarations()), {}));
        QVERIFY(!buildStyleSheetTag(settingsOf(5, false, allDeclarations()), {}));
    }

    void hintClassAndComment_data()
    {
        QTest::addColumn<TagPair>("pair");
        QTest::addColumn<TagPair>("expected");

        QTest::newRow("hint") << buildHintTag("ヒント \"1\"", false, "abc")
                              << TagPair{"<span title=\"ヒント \"1\"\">abc</span>",
                                         "<span title=\"ヒント \"1\"\"></span>", 7};
        QTest::newRow("empty hint")
            << buildHintTag({}, false, {})
            << TagPair{"<span title=\"\"></span>", "<span title=\"\"></span>", 7};
        QTest::newRow("hint to add")
            << buildHintTag("tip", true, "abc") << singleTag("title=\"tip\"");
        QTest::newRow("class") << buildClassAttribute("abc")
                               << TagPair{"class=\"abc\"", "class=\"\"", 1};
        QTest::newRow("comment") << buildStyleComment("abc") << TagPair{"/* abc */", "/*  */", 3};
    }

    void hintClassAndComment()
    {
        QFETCH(TagPair, pair);
        QFETCH(TagPair, expected);
        QCOMPARE(pair, expected);
    }

    void listItems()
    {
        QCOMPARE(styleKindItems(),
                 (QStringList{"直接付加", "ｽﾀｲﾙ指定", "ｽﾀｲﾙｼ-ﾄの参照", "ｸﾗｽ指定", "ﾀｸﾞにｸﾗｽ指定"}));
        const QStringList tags = targetTagItems();
        QCOMPARE(tags.size(), 18);
        QCOMPARE(tags.first(), QStringLiteral("見出し1"));
        QCOMPARE(tags[14], QStringLiteral("ボ―ルド"));
        QCOMPARE(tags[16], QStringLiteral("点滅<NN>"));
        QCOMPARE(targetTagName(0).value(), QStringLiteral("h1"));
        QCOMPARE(targetTagName(8).value(), QStringLiteral("blockquote"));
        QCOMPARE(targetTagName(16).value(), QStringLiteral("blink"));
        QCOMPARE(targetTagName(17).value(), QStringLiteral("body"));
        QVERIFY(!targetTagName(18));
        QVERIFY(!targetTagName(-1));
    }
};

QTEST_APPLESS_MAIN(TestStyleSheetTags)
#include "tst_StyleSheetTags.moc"
