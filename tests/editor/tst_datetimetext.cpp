/*
 * Checks generalDateTime against fixed date-times in several locales, comparing the whole string
 * for each locale and moment.
 */
#include "editor/DateTimeText.h"

#include <QtTest>

using namespace Qt::StringLiterals;

class TestDateTimeText : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void generalDateTimeFollowsTheLocale_data();
    void generalDateTimeFollowsTheLocale();
};

void TestDateTimeText::generalDateTimeFollowsTheLocale_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QDateTime>("at");
    QTest::addColumn<QString>("expected");

    // The morning has a one-digit day, month, hour, minute and second, so each row shows which
    // fields a locale pads: Japanese gives 9:05:07 where German gives 09:05:07.
    const QDateTime morning(QDate(2026, 1, 5), QTime(9, 5, 7));
    const QDateTime evening(QDate(2026, 12, 12), QTime(21, 45, 0));
    QTest::newRow("Japanese, morning") << QLocale(u"ja_JP"_s) << morning << "2026/01/05 9:05:07";
    QTest::newRow("Japanese, evening") << QLocale(u"ja_JP"_s) << evening << "2026/12/12 21:45:00";
    // The C locale is expected to give the Japanese form rather than a format of its own.
    QTest::newRow("no locale settings: Japanese")
        << QLocale::c() << morning << "2026/01/05 9:05:07";
    QTest::newRow("US English") << QLocale(u"en_US"_s) << evening << "12/12/26 9:45:00 PM";
    QTest::newRow("German") << QLocale(u"de_DE"_s) << morning << "05.01.26 09:05:07";
    QTest::newRow("Finnish, dots") << QLocale(u"fi_FI"_s) << morning << "5.1.2026 9.05.07";
    QTest::newRow("Korean, period first")
        << QLocale(u"ko_KR"_s) << morning << "26. 1. 5. 오전 9:05:07";
}

void TestDateTimeText::generalDateTimeFollowsTheLocale()
{
    QFETCH(QLocale, locale);
    QFETCH(QDateTime, at);
    QFETCH(QString, expected);
    QCOMPARE(generalDateTime(at, locale), expected);
}

QTEST_APPLESS_MAIN(TestDateTimeText)
#include "tst_datetimetext.moc"
