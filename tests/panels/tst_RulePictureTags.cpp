/*
 * Checks the rule and picture builders against row tables. A rule keeps any selection in front of
 * it, and a picture takes the selection's place. The plain variants are expected to give singleTag
 * of the bare tag text.
 */
#include "RulePictureTagRows.h"

#include "TagPairPrinting.h"

#include <QTest>

// The texts of the rule and picture dialog for both kinds.
class TestRulePictureTags : public QObject
{
    Q_OBJECT
private slots:
    void rule_data() { addRuleRows(); }

    void rule()
    {
        QFETCH(RulePictureSettings, settings);
        QFETCH(QString, rule);
        // The selection stays and the rule follows it.
        QCOMPARE(buildRuleTag(settings, kRuleColor, QStringLiteral("abc")),
                 (TagPair{"abc" + rule, rule, 0}));
        // An empty selection makes both texts the bare rule, and the caret back-offset stays 0.
        QCOMPARE(buildRuleTag(settings, kRuleColor, {}), (TagPair{rule, rule, 0}));
    }

    void ruleWithoutColor()
    {
        // Default-constructed settings, colour and selection still give left alignment and a width
        // and size of 10.
        QCOMPARE(buildRuleTag({}, {}, {}).withoutSelection,
                 QStringLiteral("<hr align=\"left\" width=\"10\" size=\"10\">"));
    }

    void picture_data() { addPictureRows(); }

    void picture()
    {
        QFETCH(RulePictureSettings, settings);
        QFETCH(QString, tag);
        // The picture replaces a selection.
        QCOMPARE(buildPictureTag(settings, kImageFile), (TagPair{tag, tag, 0}));
    }

    void asItIs()
    {
        QCOMPARE(buildPlainRuleTag(kRuleColor), singleTag("<hr" + kRuleColor + ">"));
        QCOMPARE(buildPlainPictureTag(kImageFile), singleTag("<img src=\"" + kImageFile + "\">"));
    }
};

QTEST_APPLESS_MAIN(TestRulePictureTags)
#include "tst_RulePictureTags.moc"
