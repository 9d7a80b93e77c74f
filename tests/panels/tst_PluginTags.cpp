#include "PluginTagRows.h"

#include <QTest>

// The plug-in tag: embed, then the noembed fallback on the next line.
class TestPluginTags : public QObject
{
    Q_OBJECT
private slots:
    void texts_data() { addPluginRows(); }
    void texts()
    {
        QFETCH(PluginSettings, settings);
        QFETCH(QString, sel);
        QFETCH(TagPair, expected);
        QCOMPARE(buildPluginTag(settings, sel), expected);
    }
};

QTEST_APPLESS_MAIN(TestPluginTags)
#include "tst_PluginTags.moc"
