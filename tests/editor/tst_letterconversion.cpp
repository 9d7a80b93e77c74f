/*
 * Checks convertLetters and convertLettersUtf8 for all six LetterConversion values. Table rows fix
 * exact outputs, and sweep tests compare the two entry points and test round trips. Several tests
 * read the fixture oracle through codePageCharacters, which parses it once into a set of UTF-16
 * units; storable and the round-trip tests look characters up in that set. Failures are reported
 * as U+ lists from codePoints, so look-alike half-width and full-width characters can be told
 * apart, and nameOf labels the conversion in each message.
 */
#include "editor/LetterConversion.h"

#include <QFile>
#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{

// The sweep tests loop over this array, so each conversion gets the same checks. A new enumerator
// is covered only once it is added here and to nameOf.
constexpr LetterConversion kAllConversions[] = {
    LetterConversion::LowerCase, LetterConversion::UpperCase, LetterConversion::Hiragana,
    LetterConversion::Katakana,  LetterConversion::HalfWidth, LetterConversion::FullWidth,
};

// Gives a short label for failure messages. The switch has no default, so the trailing "?" answers
// any value outside the six enumerators.
const char *nameOf(LetterConversion conversion)
{
    switch (conversion) {
    case LetterConversion::LowerCase:
        return "lower";
    case LetterConversion::UpperCase:
        return "upper";
    case LetterConversion::Hiragana:
        return "hiragana";
    case LetterConversion::Katakana:
        return "katakana";
    case LetterConversion::HalfWidth:
        return "half";
    case LetterConversion::FullWidth:
        return "full";
    }
    return "?";
}

// Formats each UTF-16 unit, not each code point, as four upper-case hex digits. For example "aｶ"
// gives "U+0061 U+FF76", and a character beyond the BMP shows as its two surrogates.
QString codePoints(const QString &text)
{
    QStringList units;
    for (QChar unit : text)
        units << QStringLiteral("U+%1").arg(unit.unicode(), 4, 16, QLatin1Char('0')).toUpper();
    return units.join(u' ');
}

// Every character the code page stores: the second column of the oracle.
const QSet<char16_t> &codePageCharacters()
{
    // An immediately invoked lambda builds the set on the first call, and later calls share it. If
    // the file cannot be opened the set is empty, which would make the round-trip loops pass
    // without checking anything; storableCharactersStayStorable guards against that by requiring
    // more than 7000 entries.
    static const QSet<char16_t> characters = [] {
        QSet<char16_t> set;
        QFile oracle(QStringLiteral(KELVARA_FIXTURES "/cp932-oracle.tsv"));
        if (!oracle.open(QIODevice::ReadOnly))
            return set;
        while (!oracle.atEnd()) {
            // A line counts only when it has exactly three tab-separated fields and the second
            // begins with "U+". The hex after that prefix is narrowed to one UTF-16 unit, so a
            // field "U+3042" adds 0x3042.
            const QList<QByteArray> fields = oracle.readLine().trimmed().split('\t');
            if (fields.size() == 3 && fields[1].startsWith("U+"))
                set.insert(char16_t(fields[1].mid(2).toUInt(nullptr, 16)));
        }
        return set;
    }();
    return characters;
}

// Returns true when every UTF-16 unit is in the code-page set. An empty text is storable, and a
// surrogate pair passes only if both halves are listed.
bool storable(const QString &text)
{
    return std::all_of(text.begin(), text.end(),
                       [](QChar unit) { return codePageCharacters().contains(unit.unicode()); });
}

} // namespace

// Each data-driven slot pairs with a _data method whose rows QFETCH reads by column name.
class TestLetterConversion : public QObject
{
    Q_OBJECT

private slots:
    void mapping_data();
    void mapping();
    void charactersOutsideTheBmpPassUnchanged();
    void utf8ConversionMatchesTheTextConversion();
    void utf8ConversionCopiesStrayBytes_data();
    void utf8ConversionCopiesStrayBytes();
    void storableCharactersStayStorable();
    void widthConversionsReverseEachOther();
    void kanaConversionsReverseEachOther();
};

void TestLetterConversion::mapping_data()
{
    QTest::addColumn<LetterConversion>("conversion");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");

    // Each row gives the case name, the conversion, the input and the exact expected output.
    const auto row = [](const char *name, LetterConversion conversion, const QString &input,
                        const QString &expected) {
        QTest::newRow(name) << conversion << input << expected;
    };
    using enum LetterConversion;

    row("lower: tags and text", LowerCase, u"<BR>\r\n<A HREF=\"X.HTML\">Ok</A>"_s,
        u"<br>\r\n<a href=\"x.html\">ok</a>"_s);
    row("lower: full-width Latin", LowerCase, u"ＡＢＣｚ１"_s, u"ａｂｃｚ１"_s);
    row("lower: Greek, Cyrillic, Roman numerals", LowerCase, u"ΑΣДЁⅣ"_s, u"ασдёⅳ"_s);
    // U+212B is left as it is under both case conversions, while the ordinary Å beside it is
    // converted.
    row("lower: Angstrom sign kept, Å lowered", LowerCase, u"\u212BÅ"_s, u"\u212Bå"_s);
    // Full Unicode lowering of İ gives i plus a combining dot. The expected single i shows that
    // one unit is turned into one unit.
    row("lower: İ keeps its length", LowerCase, u"İ"_s, u"i"_s);
    row("lower: kana untouched", LowerCase, u"カタカナｶﾀｶﾅひらがな"_s, u"カタカナｶﾀｶﾅひらがな"_s);
    row("upper: tags and text", UpperCase, u"<br>\r\n<font color=\"red\">x</font>"_s,
        u"<BR>\r\n<FONT COLOR=\"RED\">X</FONT>"_s);
    row("upper: full-width Latin", UpperCase, u"ａｂｃＺ"_s, u"ＡＢＣＺ"_s);
    row("upper: Greek, Cyrillic, Roman numerals", UpperCase, u"ασςдёⅳ"_s, u"ΑΣΣДЁⅣ"_s);
    // Full upper-casing would turn ß and ﬁ into two letters each. Leaving them unchanged keeps the
    // length.
    row("upper: ß and ligatures keep their length", UpperCase, u"ßﬁ"_s, u"ßﬁ"_s);
    row("upper: Angstrom sign kept", UpperCase, u"\u212Bå"_s, u"\u212BÅ"_s);

    row("hiragana: katakana letters", Hiragana, u"ァアカガパヲン"_s, u"ぁあかがぱをん"_s);
    row("hiragana: long vowel mark stays", Hiragana, u"カーソル"_s, u"かーそる"_s);
    row("hiragana: iteration marks", Hiragana, u"ヽヾ"_s, u"ゝゞ"_s);
    // These katakana stay as they are, even though the katakana rows turn ゔゕゖ into them in the
    // other direction.
    row("hiragana: ヴヵヶ and ヷ stay", Hiragana, u"ヴヵヶヷ"_s, u"ヴヵヶヷ"_s);
    row("hiragana: half-width and signs stay", Hiragana, u"ｶﾀｶﾅ・゛ABC"_s, u"ｶﾀｶﾅ・゛ABC"_s);
    row("katakana: hiragana letters", Katakana, u"ぁあかがぱをん"_s, u"ァアカガパヲン"_s);
    row("katakana: ゔゕゖ", Katakana, u"ゔゕゖ"_s, u"ヴヵヶ"_s);
    row("katakana: iteration marks", Katakana, u"ゝゞ"_s, u"ヽヾ"_s);
    // ゟ has no katakana result here, and half-width kana are not widened by the kana conversions.
    row("katakana: ー, ゟ and katakana stay", Katakana, u"ーゟカｶ"_s, u"ーゟカｶ"_s);

    row("full: tag", FullWidth, u"<br>"_s, u"＜ｂｒ＞"_s);
    row("full: ASCII signs, blank", FullWidth, u"A z!~'\""_s, u"Ａ　ｚ！～＇＂"_s);
    // The backslash is not widened, while the colon beside it is.
    row("full: backslash stays", FullWidth, u"C:\\x"_s, u"Ｃ：\\ｘ"_s);
    row("full: controls stay", FullWidth, u"\t\r\n"_s, u"\t\r\n"_s);
    row("full: half-width katakana and signs", FullWidth, u"｡｢｣､･ｦｧｯｰｱﾝ"_s,
        u"。「」、・ヲァッーアン"_s);
    // A half-width sound mark with no letter before it widens on its own to the spacing mark.
    row("full: lone marks", FullWidth, u"ﾞxﾟ"_s, u"゛ｘ゜"_s);
    row("full: voiced", FullWidth, u"ｶﾞｻﾞﾀﾞﾊﾞ"_s, u"ガザダバ"_s);
    row("full: ｳﾞ", FullWidth, u"ｳﾞ"_s, u"ヴ"_s);
    row("full: semi-voiced", FullWidth, u"ﾊﾟﾎﾟ"_s, u"パポ"_s);
    // Letters that are already full width also take in a following mark, whether spacing or
    // half-width, and become the voiced or semi-voiced letter.
    row("full: full-width letter with mark", FullWidth, u"は゛カﾞへ゜"_s, u"ばガぺ"_s);
    // The combining marks U+3099 and U+309A join the letter before them in the same way as the
    // spacing marks.
    row("full: combining marks", FullWidth, u"か\u3099ﾊ\u309A"_s, u"がパ"_s);
    row("full: iteration marks", FullWidth, u"ゝ゛ヽﾞ"_s, u"ゞヾ"_s);
    // Where no single voiced letter exists, the letter and the mark are widened separately and
    // stay two characters.
    row("full: ﾜﾞ has no letter", FullWidth, u"ﾜﾞｦﾞ"_s, u"ワ゛ヲ゛"_s);
    row("full: ゔ has no letter", FullWidth, u"う゛"_s, u"う゛"_s);
    row("full: no semi-voiced ｶ", FullWidth, u"ｶﾟｱﾟ"_s, u"カ゜ア゜"_s);
    // A letter takes in at most one mark; a second mark is widened on its own.
    row("full: one mark per letter", FullWidth, u"ｶﾞﾞﾊﾟﾟ"_s, u"ガ゛パ゜"_s);
    // A mark joins only the letter before it, never the one after.
    row("full: mark before letter", FullWidth, u"ﾞｶ"_s, u"゛カ"_s);

    row("half: tag", HalfWidth, u"＜ｂｒ＞"_s, u"<br>"_s);
    row("half: signs, blank", HalfWidth, u"Ａ　ｚ！～＇＂＼"_s, u"A z!~'\"\\"_s);
    // Closing curly quotes narrow to the ASCII quotes, but the opening ones in the next row stay.
    row("half: quotes", HalfWidth, u"’”"_s, u"'\""_s);
    row("half: opening quotes stay", HalfWidth, u"‘“"_s, u"‘“"_s);
    row("half: katakana and signs", HalfWidth, u"。「」、・ヲァッーアン"_s, u"｡｢｣､･ｦｧｯｰｱﾝ"_s);
    // Each voiced letter splits into a half-width letter plus a half-width mark, so the text grows
    // by one unit per letter.
    row("half: voiced split", HalfWidth, u"ガザダバヴ"_s, u"ｶﾞｻﾞﾀﾞﾊﾞｳﾞ"_s);
    row("half: semi-voiced split", HalfWidth, u"パピプペポ"_s, u"ﾊﾟﾋﾟﾌﾟﾍﾟﾎﾟ"_s);
    row("half: marks", HalfWidth, u"゛゜"_s, u"ﾞﾟ"_s);
    // Katakana with no half-width form, including the iteration marks, stay full width.
    row("half: no half-width form", HalfWidth, u"ヵヶヮヰヱヽヾ"_s, u"ヵヶヮヰヱヽヾ"_s);
    row("half: hiragana stays", HalfWidth, u"ひらがなぱ"_s, u"ひらがなぱ"_s);
    row("half: currency and signs stay", HalfWidth, u"￥￣￠￡￢￤"_s, u"￥￣￠￡￢￤"_s);
    row("half: kanji stays", HalfWidth, u"漢字\r\n"_s, u"漢字\r\n"_s);
    // An empty input gives an empty output; the mapping slot also checks the empty UTF-8 case.
    row("empty", HalfWidth, QString(), QString());
}

// Holds both entry points to the same row. The QString result is compared through its code points
// so the message is readable, and the UTF-8 result must equal the expected text's UTF-8 bytes.
void TestLetterConversion::mapping()
{
    QFETCH(LetterConversion, conversion);
    QFETCH(QString, input);
    QFETCH(QString, expected);
    const QString actual = convertLetters(input, conversion);
    QVERIFY2(actual == expected, qPrintable(codePoints(actual) + u" != "_s + codePoints(expected)));
    QCOMPARE(convertLettersUtf8(input.toUtf8(), conversion), expected.toUtf8());
}

void TestLetterConversion::charactersOutsideTheBmpPassUnchanged()
{
    // Deseret letters have case forms, U+2F800 decomposes to a BMP ideograph.
    const QString text = u"a𐐀𐐨𠮷🀄\U0002F800"_s + QChar(0xD800) + u"ｶ"_s + QChar(0xDC00);
    for (LetterConversion conversion : kAllConversions) {
        const QString converted = convertLetters(text, conversion);
        // Units 1 to 11 are the five characters beyond the BMP as surrogate pairs (ten units) plus
        // the lone high surrogate, and none of them may change. Unit 0, the "a", and unit 12, the
        // ｶ, are not checked, because conversions may change them.
        QCOMPARE(converted.mid(1, 11), text.mid(1, 11));
        // The lone low surrogate at the very end must come through unchanged as well.
        QCOMPARE(converted.back(), QChar(0xDC00));
    }
}

// Every character of the BMP, alone and before each sound mark, and some
// beyond it: converting the UTF-8 bytes gives the bytes of the converted text.
void TestLetterConversion::utf8ConversionMatchesTheTextConversion()
{
    QString text;
    // Each non-surrogate BMP unit is added once alone and then once before each of the six marks,
    // so every unit meets every kind of mark. Lone surrogates are skipped because they cannot be
    // encoded as UTF-8.
    for (char32_t unit = 0; unit < 0x10000; ++unit) {
        if (QChar::isSurrogate(unit))
            continue;
        text += QChar(unit);
        for (QChar mark : u"ﾞﾟ゛゜\u3099\u309A"_s) {
            text += QChar(unit);
            text += mark;
        }
    }
    // A few characters beyond the BMP, some followed by a mark, end the text.
    text += u"𐐀ﾞ𠮷ﾟ🀄"_s;
    for (LetterConversion conversion : kAllConversions) {
        const QString expected = convertLetters(text, conversion);
        const QByteArray actual = convertLettersUtf8(text.toUtf8(), conversion);
        const QString decoded = QString::fromUtf8(actual);
        // The first point where the decoded bytes differ from the expected text locates the
        // failure. The message shows four units starting two units before that point.
        const auto [at, _] =
            std::mismatch(decoded.begin(), decoded.end(), expected.begin(), expected.end());
        QVERIFY2(actual == expected.toUtf8(),
                 qPrintable(nameOf(conversion) + u" at "_s +
                            codePoints(expected.mid(at - decoded.begin() - 2, 4))));
    }
}

void TestLetterConversion::utf8ConversionCopiesStrayBytes_data()
{
    QTest::addColumn<LetterConversion>("conversion");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("expected");

    // Bytes that are not well-formed UTF-8 are copied through unchanged, while the valid letters
    // around them are still converted.
    QTest::newRow("continuation byte") << LetterConversion::UpperCase
                                       << QByteArray("a\x80"
                                                     "b")
                                       << QByteArray("A\x80"
                                                     "B");
    // A sequence cut off by the end of the input stays as raw bytes; only the "a" before it is
    // widened.
    QTest::newRow("cut sequence at the end")
        << LetterConversion::FullWidth << QByteArray("a\xE3\x81")
        << QByteArray("\xEF\xBD\x81\xE3\x81");
    // An overlong form is not read as the letter it would spell, so FullWidth copies it unchanged.
    QTest::newRow("overlong encoding")
        << LetterConversion::FullWidth << QByteArray("\xC1\x81") << QByteArray("\xC1\x81");
    // The stray byte between a letter and a mark keeps them apart: each is converted on its own,
    // and the stray byte stays between them.
    QTest::newRow("mark after a stray byte")
        << LetterConversion::FullWidth << QByteArray("\xEF\xBD\xB6\x80\xEF\xBE\x9E")
        << QByteArray("\xE3\x82\xAB\x80\xE3\x82\x9B");
    // The explicit length keeps the embedded NUL, which the C-string constructor would stop at.
    // The NUL is copied like any other character.
    QTest::newRow("NUL") << LetterConversion::LowerCase << QByteArray("A\0B", 3)
                         << QByteArray("a\0b", 3);
}

void TestLetterConversion::utf8ConversionCopiesStrayBytes()
{
    QFETCH(LetterConversion, conversion);
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, expected);
    QCOMPARE(convertLettersUtf8(input, conversion), expected);
}

// A conversion never makes a document unsavable: each character of the code
// page, alone or followed by a sound mark, converts to characters it stores.
void TestLetterConversion::storableCharactersStayStorable()
{
    const QSet<char16_t> &characters = codePageCharacters();
    // This count check makes an unreadable oracle fail here instead of leaving every loop below
    // empty.
    QVERIFY(characters.size() > 7000);
    const QString marks = u"ﾞﾟ゛゜"_s;
    for (LetterConversion conversion : kAllConversions) {
        QStringList failures;
        for (char16_t character : characters) {
            // Each character is tried alone and then followed by each of the four marks, because a
            // mark can merge with it into a different character.
            QStringList inputs{QString(QChar(character))};
            for (QChar mark : marks)
                inputs << QString(QChar(character)) + mark;
            for (const QString &input : inputs) {
                const QString converted = convertLetters(input, conversion);
                // Failures are collected rather than stopping at the first, so one run lists every
                // bad input for each conversion.
                if (!storable(converted))
                    failures << codePoints(input) + u" -> "_s + codePoints(converted);
            }
        }
        QVERIFY2(failures.isEmpty(),
                 qPrintable(nameOf(conversion) + u": "_s + failures.join(u", "_s)));
    }
}

void TestLetterConversion::widthConversionsReverseEachOther()
{
    using enum LetterConversion;
    // ’ and ” narrow to ' and ", which widen to ＇ and ＂; ＼ narrows to the
    // backslash, which stays.
    const QString oneWay = u"’”＼"_s;
    QStringList failures;
    for (char16_t character : codePageCharacters()) {
        const QString text(QChar{character});
        const QString half = convertLetters(text, HalfWidth);
        // Only characters that narrowing changes are checked, and those in oneWay are exempt.
        // Widening is checked the same way in reverse, with no exemptions.
        if (half != text && !oneWay.contains(text) && convertLetters(half, FullWidth) != text)
            failures << u"half "_s + codePoints(text);
        const QString full = convertLetters(text, FullWidth);
        if (full != text && convertLetters(full, HalfWidth) != text)
            failures << u"full "_s + codePoints(text);
    }
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(u", "_s)));
}

void TestLetterConversion::kanaConversionsReverseEachOther()
{
    using enum LetterConversion;
    QStringList failures;
    for (char16_t character : codePageCharacters()) {
        const QString text(QChar{character});
        // Going through the other kana form first must not change the result: hiragana then
        // katakana must equal katakana alone, and the same the other way round.
        if (convertLetters(convertLetters(text, Hiragana), Katakana) !=
                convertLetters(text, Katakana) ||
            convertLetters(convertLetters(text, Katakana), Hiragana) !=
                convertLetters(text, Hiragana))
            failures << codePoints(text);
    }
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(u", "_s)));
}

// Runs the slots without creating an application object.
QTEST_APPLESS_MAIN(TestLetterConversion)
#include "tst_letterconversion.moc"
