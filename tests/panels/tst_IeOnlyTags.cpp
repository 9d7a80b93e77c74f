/*
 * Runs four data-driven tests, one for each tag builder of the IE-only panel. Each *_data slot
 * fills its table from a shared row helper, and the matching slot compares the builder's TagPair
 * with the row's expected pair. Marquee is given the fixed selection abc. The floating frame takes
 * its selection from the row. Background sound and movie are given settings only.
 */
#include "IeOnlyTagRows.h"

#include <QTest>

// The texts of the IE-only panel from its settings, with the selection abc
// (or none, where the tag replaces a selection).
class TestIeOnlyTags : public QObject
{
    Q_OBJECT
private slots:
    void marquee_data() { addMarqueeRows(); }
    void marquee()
    {
        QFETCH(MarqueeSettings, settings);
        QFETCH(TagPair, expected);
        QCOMPARE(buildMarqueeTag(settings, "abc"), expected);
    }

    void backgroundSound_data() { addBackgroundSoundRows(); }
    void backgroundSound()
    {
        QFETCH(BackgroundSoundSettings, settings);
        QFETCH(TagPair, expected);
        QCOMPARE(buildBackgroundSoundTag(settings), expected);
    }

    void floatingFrame_data() { addFloatingFrameRows(); }
    void floatingFrame()
    {
        QFETCH(FloatingFrameSettings, settings);
        QFETCH(QString, sel);
        QFETCH(TagPair, expected);
        QCOMPARE(buildFloatingFrameTag(settings, sel), expected);
    }

    void movie_data() { addMovieRows(); }
    void movie()
    {
        QFETCH(MovieSettings, settings);
        QFETCH(TagPair, expected);
        QCOMPARE(buildMovieTag(settings), expected);
    }
};

// QTEST_APPLESS_MAIN creates no application object, which is enough because these slots call only
// free builder functions.
QTEST_APPLESS_MAIN(TestIeOnlyTags)
#include "tst_IeOnlyTags.moc"
