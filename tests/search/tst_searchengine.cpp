/*
 * Tests the search engine under the dialogs: folding of character forms, find under exact and
 * folded comparison, and replace-all on both QString text and UTF-8 bytes. Folding is checked by
 * comparing FoldTable::folded results and by a fixed-point sweep over every UTF-16 unit.
 * replaceAll is checked against replaceByHand, a slow loop that mirrors pressing replace step by
 * step, so the text, count and caret must all agree. replaceAllEdits must then give the same text
 * when its edits are applied in order.
 */
#include "search/FoldTable.h"
#include "search/SearchEngine.h"

#include <QtTest>

using SearchEngine::Comparison;

namespace
{

// The replace loop as a user would run it by hand: with the caret at
// `start`, replace the selection when it is the search text, then select
// the next occurrence at or after the caret, until none is left.
SearchEngine::ReplaceAllResult replaceByHand(QString text, const QString &search,
                                             const QString &replacement, qsizetype start)
{
    // Plain exact scan from `from`. It steps one unit at a time, so overlapping starts are tried,
    // but the caller moves past each replacement.
    const auto findFrom = [&](qsizetype from) -> qsizetype {
        for (qsizetype at = from; at + search.size() <= text.size(); ++at) {
            if (QStringView(text).sliced(at, search.size()) == search)
                return at;
        }
        return -1;
    };
    // The loop starts from a caret, and an empty selection never equals a non-empty search, so the
    // first pass only looks for a match.
    qsizetype selectionStart = start;
    qsizetype selectionLength = 0;
    qsizetype count = 0;
    for (;;) {
        // A selected match is replaced and the caret moves after the inserted text. For aa with
        // a→aa, the first a becomes aa and the search resumes at 2, finding the original second a,
        // giving aaaa with count 2 and caret 4.
        if (text.mid(selectionStart, selectionLength) == search) {
            text.replace(selectionStart, selectionLength, replacement);
            selectionStart += replacement.size();
            selectionLength = 0;
            ++count;
        }
        const qsizetype next = findFrom(selectionStart);
        if (next < 0)
            break;
        selectionStart = next;
        selectionLength = search.size();
    }
    // The caret is just after the last replacement, or start when none was made.
    return {text, count, selectionStart};
}

} // namespace

class TestSearchEngine : public QObject
{
    Q_OBJECT

private slots:
    void foldTreatsFormsAlike_data();
    void foldTreatsFormsAlike();
    void foldIsStable();
    void find_data();
    void find();
    void foldedFindAcrossWindows_data();
    void foldedFindAcrossWindows();
    void replaceAll_data();
    void replaceAll();
    void replaceAllWithEmptySearchChangesNothing();
};

// Rows that must fold alike come first, then rows that must stay apart, such as voiced and plain
// kana, or a long mark and a hyphen.
void TestSearchEngine::foldTreatsFormsAlike_data()
{
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::addColumn<bool>("alike");

    QTest::newRow("case") << "ABC"
                          << "abc" << true;
    QTest::newRow("full-width letters") << "ＡＢＣ"
                                        << "abc" << true;
    QTest::newRow("full-width digits") << "１２３"
                                       << "123" << true;
    QTest::newRow("katakana") << "アイウ"
                              << "あいう" << true;
    QTest::newRow("half-width katakana") << "ｱｲｳ"
                                         << "アイウ" << true;
    QTest::newRow("small kana") << "ｧァ"
                                << "ぁぁ" << true;
    QTest::newRow("vu") << "ヴ"
                        << "ゔ" << true;
    QTest::newRow("iteration mark") << "ヽ"
                                    << "ゝ" << true;
    QTest::newRow("prolonged sound") << "ｰ"
                                     << "ー" << true;
    QTest::newRow("sound marks") << "ﾞﾟ"
                                 << "゛゜" << true;
    QTest::newRow("half-width punctuation") << "｡｢｣､･"
                                            << "。「」、・" << true;
    QTest::newRow("ideographic space") << "　"
                                       << " " << true;
    QTest::newRow("yen") << "￥"
                         << "¥" << true;
    QTest::newRow("greek") << "Ω"
                           << "ω" << true;
    QTest::newRow("kelvin") << "K"
                            << "k" << true;

    QTest::newRow("voiced kana") << "か"
                                 << "が" << false;
    QTest::newRow("long mark and hyphen") << "ー"
                                          << "-" << false;
    QTest::newRow("different kana") << "あ"
                                    << "お" << false;
    QTest::newRow("kanji") << "日"
                           << "曰" << false;
}

void TestSearchEngine::foldTreatsFormsAlike()
{
    QFETCH(QString, left);
    QFETCH(QString, right);
    QFETCH(bool, alike);
    // Only the equality of the folded strings is checked, not which form they fold to.
    QCOMPARE(FoldTable::folded(left) == FoldTable::folded(right), alike);
}

// Folding a folded unit again changes nothing; otherwise a pattern and the
// text around it could fold to different forms of the same character.
void TestSearchEngine::foldIsStable()
{
    // The counter is a char32_t so the loop can pass 0xFFFF and stop. A char16_t would wrap to 0
    // and loop forever.
    for (char32_t unit = 0; unit <= 0xFFFF; ++unit) {
        const char16_t once = FoldTable::fold(char16_t(unit));
        // On failure the unit is printed in hex.
        QVERIFY2(FoldTable::fold(once) == once, qPrintable(QString::number(unit, 16)));
    }
}

void TestSearchEngine::find_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<qsizetype>("from");
    QTest::addColumn<bool>("folded");
    QTest::addColumn<qsizetype>("expected");

    // Rows that must give the same result in both modes are added once for each mode.
    for (const bool folded : {false, true}) {
        const char *mode = folded ? "folded " : "exact ";
        const auto row = [&](const char *name) -> QTestData & {
            return QTest::addRow("%s%s", mode, name);
        };
        row("first") << "abcabc"
                     << "bc" << qsizetype(0) << folded << qsizetype(1);
        row("at start position") << "abcabc"
                                 << "bc" << qsizetype(1) << folded << qsizetype(1);
        row("after start position") << "abcabc"
                                    << "bc" << qsizetype(2) << folded << qsizetype(4);
        row("none after start") << "abcabc"
                                << "bc" << qsizetype(5) << folded << qsizetype(-1);
        // From 0 the aa at 0 is found. From 2, the overlap at 1 lies before the start and only one
        // a remains.
        row("overlap first") << "aaa"
                             << "aa" << qsizetype(0) << folded << qsizetype(0);
        row("overlap next") << "aaa"
                            << "aa" << qsizetype(2) << folded << qsizetype(-1);
        row("last character") << "abc"
                              << "c" << qsizetype(2) << folded << qsizetype(2);
        row("start at end") << "abc"
                            << "c" << qsizetype(3) << folded << qsizetype(-1);
        row("start past end") << "abc"
                              << "c" << qsizetype(9) << folded << qsizetype(-1);
        // A negative start behaves like 0.
        row("negative start") << "abc"
                              << "a" << qsizetype(-4) << folded << qsizetype(0);
        // An empty pattern finds nothing rather than matching at the start.
        row("empty pattern") << "abc"
                             << "" << qsizetype(0) << folded << qsizetype(-1);
        row("pattern longer") << "ab"
                              << "abc" << qsizetype(0) << folded << qsizetype(-1);
        row("empty text") << ""
                          << "a" << qsizetype(0) << folded << qsizetype(-1);
        row("line break") << "ab\r\ncd\r\n"
                          << "b\r\nc" << qsizetype(0) << folded << qsizetype(1);
        row("japanese") << "<p>ホームページ</p>"
                        << "ページ" << qsizetype(0) << folded << qsizetype(6);
        // From 2, the emoji at 1, which takes two units, is passed and the one at 4 is found.
        row("surrogates") << "a😀b😀"
                          << "😀" << qsizetype(2) << folded << qsizetype(4);
    }

    // `folded` and `exact` are the expected indices for each mode, and -1 means no match.
    const auto both = [](const char *name, const QString &text, const QString &pattern,
                         qsizetype folded, qsizetype exact) {
        QTest::addRow("folded %s", name) << text << pattern << qsizetype(0) << true << folded;
        QTest::addRow("exact %s", name) << text << pattern << qsizetype(0) << false << exact;
    };
    both("upper finds lower", "xabc", "ABC", 1, -1);
    both("lower finds upper", "xABC", "abc", 1, -1);
    both("katakana finds hiragana", "xあいう", "アイウ", 1, -1);
    both("hiragana finds katakana", "xアイウ", "あいう", 1, -1);
    both("half-width finds full-width kana", "xア", "ｱ", 1, -1);
    both("full-width finds half-width kana", "xｶﾀｶﾅ", "カタカナ", 1, -1);
    both("full-width finds ascii", "x<p>", "＜Ｐ＞", 1, -1);
    both("half-width voiced kana", "xｶﾞ", "カ゛", 1, -1);
    // ｶﾞ is two units and ガ is one. Fold maps one unit to one unit, so the lengths differ after
    // folding and there is no match.
    both("voiced kana of other length", "xｶﾞ", "ガ", -1, -1);
    // Folded comparison finds the earliest form, the full-width ａ at 0. Exact comparison finds
    // only the plain a at 2.
    both("first of several forms", "ａAa", "a", 0, 2);
}

void TestSearchEngine::find()
{
    QFETCH(QString, text);
    QFETCH(QString, pattern);
    QFETCH(qsizetype, from);
    QFETCH(bool, folded);
    QFETCH(qsizetype, expected);
    QCOMPARE(
        SearchEngine::find(text, pattern, from, folded ? Comparison::Folded : Comparison::Exact),
        expected);
}

void TestSearchEngine::foldedFindAcrossWindows_data()
{
    QTest::addColumn<qsizetype>("position");
    QTest::addColumn<qsizetype>("patternLength");

    // Positions sit just before, at and after window edges. The length window + 5 gives a pattern
    // longer than a whole window.
    const qsizetype window = SearchEngine::kFoldWindow;
    for (const qsizetype length : {qsizetype(1), qsizetype(7), window + 5}) {
        for (const qsizetype position :
             {window - 7, window - 1, window, 2 * window - 3, 3 * window + 11}) {
            QTest::addRow("length %lld at %lld", qlonglong(length), qlonglong(position))
                << position << length;
        }
    }
}

// A match that straddles the end of a fold window is found, in the right
// place, whatever the pattern's length.
void TestSearchEngine::foldedFindAcrossWindows()
{
    QFETCH(qsizetype, position);
    QFETCH(qsizetype, patternLength);

    // The pattern cycles through five katakana, one unit each.
    QString pattern;
    for (qsizetype i = 0; i < patternLength; ++i)
        pattern += QChar(u"アイウエオ"[i % 5]);
    QString text(4 * SearchEngine::kFoldWindow + patternLength, u'x');
    // The text holds the folded form of the pattern, so only a folded search can match it.
    text.replace(position, patternLength, FoldTable::folded(pattern));

    QCOMPARE(SearchEngine::find(text, pattern, 0, Comparison::Folded), position);
    QCOMPARE(SearchEngine::find(text, pattern, position, Comparison::Folded), position);
    // Starting one past the match shows that there is no second, misplaced match.
    QCOMPARE(SearchEngine::find(text, pattern, position + 1, Comparison::Folded), -1);
}

void TestSearchEngine::replaceAll_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("search");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<qsizetype>("start");
    QTest::addColumn<QString>("expected");

    const auto row = [](const char *name, const QString &text, const QString &search,
                        const QString &replacement, qsizetype start, const QString &expected) {
        QTest::newRow(name) << text << search << replacement << start << expected;
    };
    row("every one", "aaaa", "a", "b", 0, "bbbb");
    row("replacement holds search", "aa", "a", "aa", 0, "aaaa");
    row("replacement is search", "abab", "ab", "ab", 0, "abab");
    // Each xy becomes xyxy. Resuming after the inserted text keeps the new xy from being matched
    // again.
    row("replacement starts search", "xyxy", "xy", "xyxy", 0, "xyxyxyxy");
    row("empty replacement", "a-b--c-", "-", "", 0, "abc");
    row("overlapping", "aaaaa", "aa", "b", 0, "bba");
    row("not found", "abc", "d", "e", 0, "abc");
    row("case differs", "ABC abc", "abc", "x", 0, "ABC x");
    row("kana differs", "あア", "ア", "イ", 0, "あイ");
    // From 1 the ab at 0 is passed, and only the ab at 2 becomes X.
    row("from start position", "abab", "ab", "X", 1, "abX");
    // From 1 in aaaa, the aa at 1 is replaced and the a on each side stays, giving aXa.
    row("start inside occurrence", "aaaa", "aa", "X", 1, "aXa");
    row("start at end", "abab", "ab", "X", 4, "abab");
    row("line breaks", "a\r\nb\r\n", "\r\n", "<br>\r\n", 0, "a<br>\r\nb<br>\r\n");
    // Each \r\nb goes away, so a\r\nb\r\nb becomes a.
    row("across a line break", "a\r\nb\r\nb", "\r\nb", "", 0, "a");
    row("whole text", "abc", "abc", "", 0, "");
    row("longer replacement", "<B>x</B>", "B>", "strong>", 0, "<strong>x</strong>");
    row("japanese", "ホームページのページ", "ページ", "頁", 0, "ホーム頁の頁");
    row("surrogates", "😀a😀", "😀", "b", 0, "bab");
}

void TestSearchEngine::replaceAll()
{
    QFETCH(QString, text);
    QFETCH(QString, search);
    QFETCH(QString, replacement);
    QFETCH(qsizetype, start);
    QFETCH(QString, expected);

    // byHand is checked against the row first, so a wrong row cannot hide behind an engine that
    // agrees with it.
    const SearchEngine::ReplaceAllResult byHand = replaceByHand(text, search, replacement, start);
    const SearchEngine::ReplaceAllResult result =
        SearchEngine::replaceAll(text, search, replacement, start);
    QCOMPARE(byHand.text, expected);
    QCOMPARE(result.text, byHand.text);
    QCOMPARE(result.count, byHand.count);
    QCOMPARE(result.caret, byHand.caret);

    // The same replacement on the UTF-8 form of the text, as edits in place
    // however near the occurrences are merged.
    const QByteArray utf8 = text.toUtf8();
    // Gaps from 0 up to 1 << 30 change how close occurrences must be to share one edit. The
    // applied result must be the same for each.
    for (const qsizetype mergeGap : {0, 1, 3, 1 << 30}) {
        const SearchEngine::ReplaceAllEdits edits =
            SearchEngine::replaceAllEdits(utf8, search.toUtf8(), replacement.toUtf8(), mergeGap,
                                          QStringView(text).first(start).toUtf8().size());
        QByteArray edited = utf8;
        qsizetype shift = 0;
        qsizetype caret = -1;
        for (const SearchEngine::ReplaceAllEdits::Edit &edit : edits.edits) {
            // Edit offsets refer to the original bytes, so `shift`, the total size change so far,
            // maps each one into the edited buffer. This relies on the edits coming in ascending
            // order.
            edited.replace(edit.from + shift, edit.to - edit.from,
                           edits.texts.sliced(edit.textStart, edit.textSize));
            shift += edit.textSize - (edit.to - edit.from);
            // The caret ends after the last edit's inserted text, in edited-buffer bytes.
            caret = edit.to + shift;
        }
        QCOMPARE(QString::fromUtf8(edited), expected);
        QCOMPARE(edits.count, byHand.count);
        // The caret is checked only when there was an edit. The bytes before it are decoded so
        // their length in UTF-16 units can be compared with byHand.caret.
        if (caret >= 0)
            QCOMPARE(QString::fromUtf8(edited.first(caret)).size(), byHand.caret);
    }
}

void TestSearchEngine::replaceAllWithEmptySearchChangesNothing()
{
    // An empty search changes nothing and leaves the caret at the start, 1.
    const SearchEngine::ReplaceAllResult result = SearchEngine::replaceAll(u"abc", u"", u"x", 1);
    QCOMPARE(result.text, QStringLiteral("abc"));
    QCOMPARE(result.count, 0);
    QCOMPARE(result.caret, 1);
    QCOMPARE(SearchEngine::replaceAllEdits("abc", "", "x", 0).count, 0);
}

// No QApplication is created, because these tests touch no widgets.
QTEST_APPLESS_MAIN(TestSearchEngine)
#include "tst_searchengine.moc"
