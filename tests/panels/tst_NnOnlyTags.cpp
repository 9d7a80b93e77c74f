/*
 * Compares the NN-only panel's multi-column and spacer builders with rows from shared helpers. The
 * multi-column rows also carry the selection text, while the spacer builder is given settings
 * alone.
 */
#include "NnOnlyTagRows.h"

#include <QTest>

// The texts of the NN-only panel from its settings.
class TestNnOnlyTags : public QObject
{
    Q_OBJECT
private slots:
    void multiCol_data() { addMultiColRows(); }
    void multiCol()
    {
        QFETCH(MultiColSettings, settings);
        QFETCH(QString, sel);
        QFETCH(TagPair, expected);
        QCOMPARE(buildMultiColTag(settings, sel), expected);
    }

    void spacer_data() { addSpacerRows(); }
    void spacer()
    {
        QFETCH(SpacerSettings, settings);
        QFETCH(TagPair, expected);
        QCOMPARE(buildSpacerTag(settings), expected);
    }
};

QTEST_APPLESS_MAIN(TestNnOnlyTags)
#include "tst_NnOnlyTags.moc"
