/*
 * Tests each button of the font panel through buildFontTag(), always with the selection abc. Each
 * row from addFontRows() gives a button and its settings, and the expected text with and without
 * the selection plus the back-offset. Separate tests check that a list button with nothing chosen
 * builds no pair, and they pin the exact captions and order of both lists.
 */
#include "FontTagRows.h"

#include <QTest>

// Every button of the font panel: the text that replaces the selection abc,
// the text inserted without a selection, and the caret back-offset.
class TestFontTags : public QObject
{
    Q_OBJECT
private slots:
    void buttons_data() { addFontRows(); }

    void buttons()
    {
        QFETCH(FontButton, button);
        QFETCH(FontSettings, settings);
        QFETCH(QString, withSelection);
        QFETCH(QString, withoutSelection);
        QFETCH(int, backOffset);

        // The selection is always abc, so each row's expected text is written for it.
        const std::optional<TagPair> pair = buildFontTag(button, settings, QStringLiteral("abc"));
        // Every row expects a pair, so an empty result fails here before any field is read.
        QVERIFY(pair);
        // Compares field by field so that a failure shows which part of the pair differs.
        QCOMPARE(pair->withSelection, withSelection);
        QCOMPARE(pair->withoutSelection, withoutSelection);
        QCOMPARE(pair->backOffset, backOffset);
    }

    void emptyListsInsertNothing()
    {
        FontSettings none;
        // An index of -1 means no item is chosen in the list, and then both list buttons build
        // nothing.
        none.block = -1;
        none.specialCharacter = -1;
        QVERIFY(!buildFontTag(FontButton::Block, none, QStringLiteral("abc")));
        QVERIFY(!buildFontTag(FontButton::SpecialCharacter, none, QStringLiteral("abc")));
    }

    void listItems()
    {
        QCOMPARE(blockItems(), (QStringList{"見出し1", "見出し2", "見出し3", "見出し4", "見出し5",
                                            "見出し6", "段落", "コメント", "アドレス", "引用文",
                                            "整形", "上付添字", "下付添字", "点滅(NN)"}));
        // The four special characters, compared in order.
        QCOMPARE(specialCharacterItems(), (QStringList{"<", ">", "&", "\""}));
    }
};

QTEST_APPLESS_MAIN(TestFontTags)
#include "tst_FontTags.moc"
