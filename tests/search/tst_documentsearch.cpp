/*
 * Checks findInDocument, which searches the text a TextBox holds, against SearchEngine::find run
 * on the same QString: for each row, both Exact and Folded comparisons must give the same
 * position. Rows cover CR LF, surrogate pairs, starts inside a pair or past the end, kana, width
 * and case folding, and a text long enough for a match to cross the first window's end.
 */
#include "editor/TextBox.h"
#include "search/DocumentSearch.h"

#include <QtTest>

using SearchEngine::Comparison;

// Searching the text box's own bytes finds what the engine finds in the
// decoded text, window boundaries and all.
class TestDocumentSearch : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void findsWhatTheEngineFinds_data();
    void findsWhatTheEngineFinds();
};

void TestDocumentSearch::findsWhatTheEngineFinds_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<int>("from");

    const QString face = QString::fromUcs4(U"\U0001F600");
    const QString small = QStringLiteral("ab\r\nカタカナ") + face + QStringLiteral("ＡＢＣ\r\nabc");
    QTest::newRow("crlf") << small << "\r\nabc" << 0;
    QTest::newRow("after a surrogate pair") << small << "ＡＢＣ" << 0;
    // Index 9 is the second half of the pair, which sits at 8 and 9 after "ab\r\n" and four
    // katakana.
    QTest::newRow("from inside a surrogate pair") << small << "ＡＢＣ" << 9;
    QTest::newRow("from past the match") << small << "ab" << 1;
    QTest::newRow("from past the end") << small << "abc" << 400;
    QTest::newRow("folded kana and width") << small << "かたかなxABC" << 0;
    QTest::newRow("folded case") << small << "ABC" << 0;
    QTest::newRow("the pair itself") << small << face << 0;

    // Over 256 KB of three-byte characters, with the occurrence straddling
    // the first window's end.
    QString big(100000, u'あ');
    // 87381 three-byte characters make 262143 bytes, one short of 256 × 1024, so the marker's
    // first character begins just before that boundary and ends after it.
    big.insert(87381, QStringLiteral("目印"));
    QTest::newRow("across a window") << big << "目印" << 0;
    // Starting at 87382 skips the marker's first character, so the result is whatever the engine
    // finds from inside the occurrence.
    QTest::newRow("across a window, from after it") << big << "目印" << 87382;
}

void TestDocumentSearch::findsWhatTheEngineFinds()
{
    QFETCH(QString, text);
    QFETCH(QString, pattern);
    QFETCH(int, from);
    TextBox box;
    box.setWholeText(text);
    // Each comparison has to agree with the engine on its own.
    for (Comparison comparison : {Comparison::Exact, Comparison::Folded}) {
        const qsizetype expected = SearchEngine::find(text, pattern, from, comparison);
        QCOMPARE(findInDocument(box, pattern, from, comparison), expected);
    }
}

QTEST_MAIN(TestDocumentSearch)
#include "tst_documentsearch.moc"
