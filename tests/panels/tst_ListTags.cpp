#include "ListTagRows.h"

#include "TagPairPrinting.h"

#include <QTest>

// The three list buttons with abc selected: the text that replaces it, the
// text inserted without a selection, and the caret back-offset.
class TestListTags : public QObject
{
    Q_OBJECT
private slots:
    void lists_data() { addListRows(); }

    void lists()
    {
        QFETCH(ListButton, button);
        QFETCH(int, bulleted);
        QFETCH(int, ordered);
        QFETCH(QString, type);
        QFETCH(TagPair, expected);

        const ListSettings settings{bulleted, ordered, type};
        QCOMPARE(buildListTag(button, settings, QStringLiteral("abc")), expected);
    }

    void numberingTypes()
    {
        QCOMPARE(numberingTypeItems(), (QStringList{"A", "a", "I", "i", "1"}));
    }
};

QTEST_APPLESS_MAIN(TestListTags)
#include "tst_ListTags.moc"
