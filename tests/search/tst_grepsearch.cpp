// The search across files: what its options match, which files it reads
// and leaves out, and that every encoding a page may be in is read as Open
// reads it.
#include "search/GrepFileSearch.h"
#include "search/GrepPattern.h"
#include "search/GrepRun.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// Registers GrepQuery as a metatype so it can be a QTest data column.
Q_DECLARE_METATYPE(GrepQuery)

namespace
{

// Tests using this expect valid queries, so a bad one ends the whole run with the pattern's error
// text.
GrepPattern patternFor(const GrepQuery &query)
{
    QString error;
    std::optional<GrepPattern> pattern = GrepPattern::make(query, error);
    if (!pattern)
        qFatal("bad pattern: %s", qPrintable(error));
    return *pattern;
}

// "start+length" of every match.
QStringList hits(const QString &text, const GrepQuery &query)
{
    QStringList found;
    // findAll calls back once per hit; a hit at 4 of length 3 becomes "4+3".
    patternFor(query).findAll(text, [&](GrepHit &&hit) {
        found << QStringLiteral("%1+%2").arg(hit.start).arg(hit.length);
    });
    return found;
}

// Letters in options turn on the loose settings: c case, k kana, w width, r regex; "kw" sets
// looseKana and looseWidth only.
GrepQuery query(const QString &text, const QString &options = {})
{
    GrepQuery q;
    q.text = text;
    q.looseCase = options.contains(u'c');
    q.looseKana = options.contains(u'k');
    q.looseWidth = options.contains(u'w');
    q.regex = options.contains(u'r');
    return q;
}

void writeFile(const QString &path, QByteArrayView bytes)
{
    // Makes parent folders so paths such as "sub/c.css" and ".git/d.html" can be written; a failed
    // or short write ends the run.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes.data(), bytes.size()) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// Runs a search to its end and gives every file it reported, by relative path.
struct Outcome {
    // QMap keeps keys sorted, so keys() has a fixed order; "B.HTM" comes before "a.html" because
    // capitals sort first.
    QMap<QString, GrepFile> files;
    GrepTotals totals;
};

Outcome runSearch(const GrepScope &scope, const GrepQuery &q,
                  QHash<QString, QByteArray> openTexts = {})
{
    GrepRun run(scope, patternFor(q), std::move(openTexts));
    Outcome outcome;
    // found may come several times with batches of files; every batch is merged into the map.
    QObject::connect(&run, &GrepRun::found, [&](const QList<GrepFile> &files) {
        for (const GrepFile &file : files)
            outcome.files.insert(file.relativePath, file);
    });
    QSignalSpy finished(&run, &GrepRun::finished);
    run.start();
    // wait turns the event loop for up to 20 seconds while the run works; totals are read only
    // after finished.
    if (!finished.wait(20000))
        qFatal("the search did not end");
    outcome.totals = run.totals();
    return outcome;
}

} // namespace

class TestGrepSearch : public QObject
{
    Q_OBJECT

private slots:
    void matchesWithEachLooseOption_data();
    void matchesWithEachLooseOption();
    void reportsAnInvalidRegularExpression();
    void expandsGroupsInTheReplacement_data();
    void expandsGroupsInTheReplacement();
    void givesLinesAndColumnsInCharacters();
    void readsEveryEncodingAsOpenDoes_data();
    void readsEveryEncodingAsOpenDoes();
    void findsLooseMatchesThroughTheirKanji();
    void leavesOutHiddenLargeAndBinaryFiles();
    void searchesAWindowsTextInPlaceOfTheFile();
    void stopsWhenAsked();
};

void TestGrepSearch::matchesWithEachLooseOption_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<GrepQuery>("query");
    QTest::addColumn<QStringList>("expected");

    // Offsets in this text: "ABC" 0, "abc" 4, "ＡＢＣ" 8, "アイウ" 12, "あいう" 16, "ｱｲｳ" 20.
    const QString text = QStringLiteral("ABC abc ＡＢＣ アイウ あいう ｱｲｳ");
    QTest::newRow("exact") << text << query(QStringLiteral("abc")) << QStringList{"4+3"};
    QTest::newRow("case") << text << query(QStringLiteral("abc"), "c") << QStringList{"0+3", "4+3"};
    QTest::newRow("width") << text << query(QStringLiteral("ABC"), "w")
                           << QStringList{"0+3", "8+3"};
    QTest::newRow("case and width")
        << text << query(QStringLiteral("abc"), "cw") << QStringList{"0+3", "4+3", "8+3"};
    QTest::newRow("kana") << text << query(QStringLiteral("あいう"), "k")
                          << QStringList{"12+3", "16+3"};
    QTest::newRow("kana and width")
        << text << query(QStringLiteral("あいう"), "kw") << QStringList{"12+3", "16+3", "20+3"};
    // Width folding alone joins full- and half-width katakana at 12 and 20, but leaves hiragana at
    // 16 out.
    QTest::newRow("width without kana")
        << text << query(QStringLiteral("アイウ"), "w") << QStringList{"12+3", "20+3"};
    // Matches do not overlap: "aa" in "aaaa" gives 0 and 2, not 1.
    QTest::newRow("no overlaps") << QStringLiteral("aaaa") << query(QStringLiteral("aa"))
                                 << QStringList{"0+2", "2+2"};
    QTest::newRow("regex, kana folded")
        << text << query(QStringLiteral("[ア-ン]+"), "rk") << QStringList{"12+3", "16+3"};
    // Width folding does not turn the pattern's full-width bracket into an opening group; it
    // matches "(b" at 1 and "（d" at 6 alike.
    QTest::newRow("regex, full-width bracket stays literal")
        << QStringLiteral("a(b) c（d）") << query(QStringLiteral("（."), "rw")
        << QStringList{"1+2", "6+2"};
    // Loose case applies inside the expression, so "ABC" and "abc" match, while "ＡＢＣ" stays out
    // without w.
    QTest::newRow("regex, case by the expression")
        << text << query(QStringLiteral("\\bA\\w+"), "rc") << QStringList{"0+3", "4+3"};
    // $ matches before CR LF, before a lone CR and at the end, which puts "b" at 1, 5 and 8.
    QTest::newRow("regex, $ before CR LF and CR")
        << QStringLiteral("ab\r\nab\rab") << query(QStringLiteral("b$"), "r")
        << QStringList{"1+1", "5+1", "8+1"};
    // x* matches the empty string at every place, and empty matches are not reported.
    QTest::newRow("regex, empty matches are none")
        << QStringLiteral("abc") << query(QStringLiteral("x*"), "r") << QStringList{};
}

void TestGrepSearch::matchesWithEachLooseOption()
{
    QFETCH(QString, text);
    QFETCH(GrepQuery, query);
    QFETCH(QStringList, expected);
    QCOMPARE(hits(text, query), expected);
}

void TestGrepSearch::reportsAnInvalidRegularExpression()
{
    QString error;
    // An unclosed group fails make with an error message that gives a position; an empty query
    // fails with its own message.
    QVERIFY(!GrepPattern::make(query(QStringLiteral("a(b"), "r"), error));
    QVERIFY2(error.startsWith(QStringLiteral("正規表現が正しくありません（4 文字目）")),
             qPrintable(error));
    QVERIFY(!GrepPattern::make(query({}), error));
    QCOMPARE(error, QStringLiteral("検索する文字が入っていません。"));
}

void TestGrepSearch::expandsGroupsInTheReplacement_data()
{
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<bool>("regex");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << QStringLiteral("\\1$2") << false << QStringLiteral("\\1$2");
    // Both \2 and $1 name groups, so "\\2-$1" gives "456-123".
    QTest::newRow("groups") << QStringLiteral("\\2-$1") << true << QStringLiteral("456-123");
    // $0 is the whole match, and the missing group \7 gives nothing.
    QTest::newRow("whole and missing")
        << QStringLiteral("[$0|\\7]") << true << QStringLiteral("[123-456|]");
    // A doubled backslash gives a literal "\" before "1", and "$$" gives "$".
    QTest::newRow("escaped") << QStringLiteral("\\\\1 $$1") << true << QStringLiteral("\\1 $1");
}

void TestGrepSearch::expandsGroupsInTheReplacement()
{
    QFETCH(QString, replacement);
    QFETCH(bool, regex);
    QFETCH(QString, expected);
    // A hit at 0 of length 7, with groups "123-456" (whole), "123" and "456".
    const GrepHit hit{0, 7, {"123-456", "123", "456"}};
    QCOMPARE(expandReplacement(replacement, hit, regex), expected);
}

void TestGrepSearch::givesLinesAndColumnsInCharacters()
{
    const QString text = QStringLiteral("一行目\r\n二行目の電話\r三\n四の電話と電話");
    const QList<GrepMatch> matches = matchesInText(text, patternFor(query(QStringLiteral("電話"))));
    QCOMPARE(matches.size(), 3);
    QCOMPARE(matches[0].line, 2);
    QCOMPARE(matches[0].column, 5);
    QCOMPARE(matches[0].lineText, QStringLiteral("二行目の電話"));
    QCOMPARE(matches[0].lineOffset, 4);
    QCOMPARE(matches[1].line, 4);
    QCOMPARE(matches[1].column, 3);
    QCOMPARE(matches[2].line, 4);
    QCOMPARE(matches[2].column, 6);
    QCOMPARE(text.mid(matches[2].start, matches[2].length), QStringLiteral("電話"));
}

void TestGrepSearch::readsEveryEncodingAsOpenDoes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qsizetype>("line");
    QTest::addColumn<qsizetype>("column");
    QTest::newRow("CP932, CR LF, kept byte")
        << QByteArray("<p>\r\n\x81 x\x93\x64\x98\x62\r\n") << qsizetype(2) << qsizetype(4);
    QTest::newRow("CP932, NEC code in the text")
        << QByteArray("\x87\x9a\n\x93\x64\x98\x62") << qsizetype(2) << qsizetype(1);
    QTest::newRow("EUC-JP, LF") << QByteArray("<meta charset=\"euc-jp\">\n\xa4\xa2\xc5\xc5\xcf\xc3")
                                << qsizetype(2) << qsizetype(2);
    QTest::newRow("ISO-2022-JP, CR")
        << QByteArray("a\r\x1b$B$\"EEOC\x1b(B") << qsizetype(2) << qsizetype(2);
    QTest::newRow("UTF-8 with a mark and a stray byte")
        << QByteArray("\xef\xbb\xbf\xff\xe9\x9b\xbb\xe8\xa9\xb1") << qsizetype(1) << qsizetype(2);
    // The explicit length keeps the zero bytes, which would otherwise end the literal early.
    QTest::newRow("UTF-16LE") << QByteArray("\xff\xfe\x0a\x00\xfb\x96\x71\x8a", 8) << qsizetype(2)
                              << qsizetype(1);
}

// A search typed in Japanese finds the page whatever its encoding, exactly
// and loosely alike.
void TestGrepSearch::readsEveryEncodingAsOpenDoes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(qsizetype, line);
    QFETCH(qsizetype, column);
    QTemporaryDir dir;
    writeFile(dir.filePath(QStringLiteral("page.html")), bytes);
    // Exact, loose case-kana-width and regex must each find the one match at the same line and
    // column.
    for (const QString &options : {QString(), QStringLiteral("ckw"), QStringLiteral("r")}) {
        const Outcome outcome = runSearch({dir.path(), kDefaultNamePatterns, true},
                                          query(QStringLiteral("電話"), options));
        QVERIFY2(outcome.files.contains(QStringLiteral("page.html")), qPrintable(options));
        const GrepFile &file = outcome.files[QStringLiteral("page.html")];
        QCOMPARE(file.matches.size(), 1);
        QCOMPARE(file.matches[0].line, line);
        QCOMPARE(file.matches[0].column, column);
        QCOMPARE(file.matches[0].matched, QStringLiteral("電話"));
    }
}

// A loose search reads only files that hold the kanji of its text, and
// finds the text there however its kana and letters are written.
void TestGrepSearch::findsLooseMatchesThroughTheirKanji()
{
    QTemporaryDir dir;
    // "<p>ｵ問ｲ合ﾜｾ TEL</p>" in CP932.
    writeFile(dir.filePath(QStringLiteral("sjis.html")),
              QByteArray("<p>\xb5\x96\xe2\xb2\x8d\x87\xdc\xbe TEL</p>"));
    writeFile(dir.filePath(QStringLiteral("utf8.html")),
              QStringLiteral("<meta charset=\"utf-8\"><p>お問い合わせ tel</p>").toUtf8());
    writeFile(dir.filePath(QStringLiteral("other.html")),
              QStringLiteral("<meta charset=\"utf-8\"><p>おといあわせ tel</p>").toUtf8());
    const Outcome outcome = runSearch({dir.path(), kDefaultNamePatterns, true},
                                      query(QStringLiteral("お問イ合わせ Tel"), "ckw"));
    // other.html holds only kana and none of the query's kanji, so it is not listed.
    QCOMPARE(outcome.files.keys(), (QStringList{"sjis.html", "utf8.html"}));
    QCOMPARE(outcome.files["sjis.html"].matches.value(0).matched, QStringLiteral("ｵ問ｲ合ﾜｾ TEL"));
}

void TestGrepSearch::leavesOutHiddenLargeAndBinaryFiles()
{
    QTemporaryDir dir;
    const QString match("<p>needle</p>");
    writeFile(dir.filePath(QStringLiteral("a.html")), match.toUtf8());
    writeFile(dir.filePath(QStringLiteral("B.HTM")), match.toUtf8());
    writeFile(dir.filePath(QStringLiteral("notes.md")), match.toUtf8());
    writeFile(dir.filePath(QStringLiteral("sub/c.css")), match.toUtf8());
    writeFile(dir.filePath(QStringLiteral(".hidden.html")), match.toUtf8());
    writeFile(dir.filePath(QStringLiteral(".git/d.html")), match.toUtf8());
    // The explicit length keeps the NUL byte that makes this file count as binary.
    writeFile(dir.filePath(QStringLiteral("bin.html")), QByteArray("needle\0", 7));
    writeFile(dir.filePath(QStringLiteral("big.html")), match.toUtf8());
    QFile big(dir.filePath(QStringLiteral("big.html")));
    QVERIFY(big.resize(kGrepSizeLimit + 1)); // sparse: nothing is written

    // Hidden files and files in hidden folders are not reported; big.html and bin.html are
    // reported as skipped with a reason; notes.md is not in the default patterns; "B.HTM" matches
    // regardless of case.
    Outcome outcome = runSearch({dir.path(), kDefaultNamePatterns, true}, query("needle"));
    QCOMPARE(outcome.files.keys(),
             (QStringList{"B.HTM", "a.html", "big.html", "bin.html", "sub/c.css"}));
    QVERIFY(!outcome.files["big.html"].skipped.isEmpty());
    QVERIFY(!outcome.files["bin.html"].skipped.isEmpty());
    // Five found are the three searched plus the two skipped, with one match in each file
    // searched.
    QCOMPARE(outcome.totals.found, 5);
    QCOMPARE(outcome.totals.searched, 3);
    QCOMPARE(outcome.totals.skipped, 2);
    QCOMPARE(outcome.totals.hidden, 2);
    QCOMPARE(outcome.totals.matches, 3);

    // With false, sub/c.css is left out although it matches "*.css", so the flag decides whether
    // subfolders are searched; patterns are separated by "; ".
    outcome = runSearch({dir.path(), QStringLiteral("*.md; *.css"), false}, query("needle"));
    QCOMPARE(outcome.files.keys(), QStringList{"notes.md"});
}

void TestGrepSearch::searchesAWindowsTextInPlaceOfTheFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("open.html"));
    writeFile(path, "<p>old</p>");
    const Outcome outcome = runSearch({dir.path(), kDefaultNamePatterns, true}, query("new"),
                                      {{QFileInfo(path).canonicalFilePath(), "<p>new</p>"}});
    QVERIFY(outcome.files.contains(QStringLiteral("open.html")));
    QVERIFY(outcome.files["open.html"].inWindow);
    QCOMPARE(outcome.files["open.html"].matches.size(), 1);
}

void TestGrepSearch::stopsWhenAsked()
{
    QTemporaryDir dir;
    // A thousand files leave work still to do when stop comes right after start.
    for (int i = 0; i < 1000; ++i)
        writeFile(dir.filePath(QStringLiteral("p%1.html").arg(i)), "<p>needle</p>");
    GrepRun run({dir.path(), kDefaultNamePatterns, true}, patternFor(query("needle")), {});
    QSignalSpy finished(&run, &GrepRun::finished);
    run.start();
    run.stop();
    QVERIFY(finished.wait(20000));
    // After a stop, finished carries true, and fewer than all files have been searched.
    QCOMPARE(finished.first().first().toBool(), true);
    QVERIFY(run.totals().searched < 1000);
}

// QTEST_GUILESS_MAIN gives a QCoreApplication, enough for the event loop the signals need.
QTEST_GUILESS_MAIN(TestGrepSearch)
#include "tst_grepsearch.moc"
