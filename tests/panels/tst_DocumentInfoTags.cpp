/*
 * Tests the document information, refresh and script builders, each of which returns an optional
 * TagPair. The rows come from the addInformationRows, addRefreshRows and addScriptRows functions.
 * An empty optional in a row means the builder should produce nothing for those inputs. compare()
 * checks that, and otherwise compares the whole pair. listItems() pins the exact captions and
 * order of the two choice lists.
 */
#include "DocumentInfoTagRows.h"

#include <QTest>

// The texts of the document information and script panel.
class TestDocumentInfoTags : public QObject
{
    Q_OBJECT

    static void compare(const std::optional<TagPair> &pair, const std::optional<TagPair> &expected)
    {
        // Checks that both optionals hold a value or both are empty before dereferencing, and a
        // failed QCOMPARE returns from compare() before *pair is read.
        QCOMPARE(pair.has_value(), expected.has_value());
        if (expected)
            QCOMPARE(*pair, *expected);
    }

private slots:
    void information_data() { addInformationRows(); }
    void information()
    {
        QFETCH(int, item);
        QFETCH(QString, info);
        QFETCH(std::optional<TagPair>, expected);
        // item selects the information kind, and info is the text it carries.
        compare(buildInformationTag(item, info), expected);
    }

    void refresh_data() { addRefreshRows(); }
    void refresh()
    {
        QFETCH(int, seconds);
        QFETCH(QString, file);
        QFETCH(std::optional<TagPair>, expected);
        // seconds and file go straight to the refresh builder.
        compare(buildRefreshTag(seconds, file), expected);
    }

    void script_data() { addScriptRows(); }
    void script()
    {
        QFETCH(int, item);
        QFETCH(QString, sel);
        QFETCH(std::optional<TagPair>, expected);
        compare(buildScriptTag(item, sel), expected);
    }

    void listItems()
    {
        // The captions are compared exactly and in order.
        QCOMPARE(informationItems(), (QStringList{"有効期限", "ｷ-ﾜ-ﾄﾞ", "ﾒ-ﾙの宛先", "ｼﾞｬﾝﾙ名"}));
        QCOMPARE(scriptLanguageItems(), (QStringList{"JAVAｽｸﾘﾌﾟﾄ", "VBｽｸﾘﾌﾟﾄ"}));
    }
};

// QTEST_APPLESS_MAIN creates no application object, so these tests call the builders without any
// window.
QTEST_APPLESS_MAIN(TestDocumentInfoTags)
#include "tst_DocumentInfoTags.moc"
