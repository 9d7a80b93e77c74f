/*
 * Checks the style sheet panel's builders: the declaration list text, the tag pair for each style
 * kind with abc selected, and the hint, class and comment buttons. It also checks the fixed item
 * lists of the kind and target-tag combo boxes. buildStyleSheetTag and targetTagName return
 * optionals, which the tests expect to be empty for the out-of-range indexes shown.
 */
#include "StyleSheetTagRows.h"

#include <QTest>

// The style sheet panel's texts: the declaration list, the five style kinds
// with "新規" and "追加", and the hint, class and comment buttons.
class TestStyleSheetTags : public QObject
{
    Q_OBJECT
private slots:
    void declarationList_data() { addDeclarationListRows(); }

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
        // QVERIFY returns from the slot on failure, so the dereference below only runs on a filled
        // result.
        QVERIFY(pair);
        QCOMPARE(*pair, expected);
    }

    void noStyleKindBuildsNothing()
    {
        // Index -1 means no kind is chosen, and 5 is one past the five listed kinds. All
        // declarations are set, so only the kind can make the result empty.
        QVERIFY(!buildStyleSheetTag(settingsOf(-1, false, allDeclarations()), {}));
        QVERIFY(!buildStyleSheetTag(settingsOf(5, false, allDeclarations()), {}));
    }

    void hintClassAndComment_data() { addHintClassCommentRows(); }

    void hintClassAndComment()
    {
        QFETCH(QString, button);
        QFETCH(QString, hint);
        QFETCH(bool, addOnly);
        QFETCH(QString, sel);
        QFETCH(TagPair, expected);
        QCOMPARE(buildHintClassComment(button, hint, addOnly, sel), expected);
    }

    void listItems()
    {
        QCOMPARE(styleKindItems(),
                 (QStringList{"直接付加", "ｽﾀｲﾙ指定", "ｽﾀｲﾙｼ-ﾄの参照", "ｸﾗｽ指定", "ﾀｸﾞにｸﾗｽ指定"}));
        const QStringList tags = targetTagItems();
        // Eighteen items means valid indexes run from 0 to 17, so 18 and -1 below must give no tag
        // name.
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
