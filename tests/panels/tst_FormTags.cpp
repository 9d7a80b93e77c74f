#include "FormTagRows.h"
#include "TagPairPrinting.h"

#include <QTest>

// Every element kind alone ("追加") and in a new form ("新規ﾌｫ-ﾑ"), with the
// selection abc: the text that replaces it, the text without it and the
// caret back-offset.
class TestFormTags : public QObject
{
    Q_OBJECT
private slots:
    void elements_data() { addFormRows(); }

    void elements()
    {
        QFETCH(FormSettings, settings);
        QFETCH(TagPair, pair);
        const std::optional<TagPair> built = buildFormTag(settings, QStringLiteral("abc"));
        QVERIFY(built);
        QCOMPARE(*built, pair);
    }

    void noKindInsertsNothing()
    {
        FormSettings none;
        none.kind = -1;
        QVERIFY(!buildFormTag(none, QStringLiteral("abc")));
        none.newForm = false;
        QVERIFY(!buildFormTag(none, {}));
    }

    void listItems()
    {
        QCOMPARE(formElementItems(), (QStringList{"ボタン", "送信ボタン", "ﾘｾｯﾄﾎﾞﾀﾝ", "ラジオﾎﾞﾀﾝ",
                                                  "パスワ－ド", "プルダウンメニュ－", "テキスト",
                                                  "複数行テキスト", "チェックボックス"}));
    }
};

QTEST_APPLESS_MAIN(TestFormTags)
#include "tst_FormTags.moc"
