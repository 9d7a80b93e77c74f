#include "ColorImageTagRows.h"

#include <QTest>

// The texts of the colour and image panel; the palette inserts the colour
// ones when its OK is pressed.
class TestColorImageTags : public QObject
{
    Q_OBJECT
private slots:
    void fontColor_data() { addFontColorRows(); }
    void fontColor()
    {
        QFETCH(QString, hex);
        QFETCH(QString, sel);
        QFETCH(TagPair, expected);
        QCOMPARE(buildFontColorTag(hex, sel), expected);
    }

    void bodyColor_data() { addBodyColorRows(); }
    void bodyColor()
    {
        QFETCH(QString, attribute);
        QFETCH(QString, hex);
        QFETCH(TagPair, expected);
        QCOMPARE(buildBodyColorTag(attribute, hex), expected);
    }

    void backgroundPicture_data() { addBackgroundPictureRows(); }
    void backgroundPicture()
    {
        QFETCH(QString, file);
        QFETCH(bool, fixed);
        QFETCH(TagPair, expected);
        QCOMPARE(buildBackgroundPictureTag(file, fixed), expected);
    }
};

QTEST_APPLESS_MAIN(TestColorImageTags)
#include "tst_ColorImageTags.moc"
