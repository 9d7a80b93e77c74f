// Document files decode and encode back to the same bytes, keep what they
// cannot read, and report what an encoding cannot hold.
#include "document/ByteEscape.h"
#include "document/DocumentCodec.h"
#include "editor/Utf8Text.h"

#include <QFile>
#include <QTest>

// Lets TextEncoding be a QTest data column.
Q_DECLARE_METATYPE(TextEncoding)

namespace
{

QByteArray fixture(const QString &name)
{
    // Fixtures come from the KELVARA_FIXTURES directory, and a missing one stops the whole run
    // through qFatal.
    QFile file(QStringLiteral(KELVARA_FIXTURES "/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    return file.readAll();
}

// One escape character per byte, built from `base`. The UTF-8 row below passes 0xF600 because that
// file holds U+F741 itself.
QString escapes(QByteArrayView bytes, char16_t base = ByteEscape::kBase)
{
    QString text;
    for (char b : bytes)
        text += QChar(ByteEscape::fromByte(uchar(b), base));
    return text;
}

} // namespace

class TestDocumentCodec : public QObject
{
    Q_OBJECT

private slots:
    void roundTripsEveryFixture_data();
    void roundTripsEveryFixture();
    void reportsInvalidBytesWithTheirLines_data();
    void reportsInvalidBytesWithTheirLines();
    void readsEscapeLookalikesOfCleanFilesAsCharacters();
    void readsWhatOnceChangedOnSave_data();
    void readsWhatOnceChangedOnSave();
    void keepsTheFileCodeBesideKeptBytes_data();
    void keepsTheFileCodeBesideKeptBytes();
    void reportsUnencodableCharacters_data();
    void reportsUnencodableCharacters();
    void reportsIllFormedUtf8();
    void countsBeyondTheReportedFew();
    void writesAndReadsBackEveryEncoding_data();
    void writesAndReadsBackEveryEncoding();
    void decodesInPiecesAsWhole_data();
    void decodesInPiecesAsWhole();
};

void TestDocumentCodec::roundTripsEveryFixture_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<TextEncoding>("encoding");
    QTest::addColumn<bool>("hasBom");
    QTest::addColumn<int>("invalidBytes");
    QTest::addColumn<QString>("excerpt");

    using E = TextEncoding;
    // Rows are named after their fixture files. A nonzero invalid count also means the detected
    // format must keep invalid bytes (see the check on keepsInvalidBytes).
    const auto row = [](const char *file, E encoding, bool bom, int invalid,
                        const QString &excerpt) {
        QTest::newRow(file) << QString::fromLatin1(file) << encoding << bom << invalid << excerpt;
    };
    row("cp932-crlf.html", E::Cp932, false, 0, u"ページ</title></head>\r\n<body>"_qs);
    row("cp932-lf.html", E::Cp932, false, 0, u"</body>\n</html>\n"_qs);
    row("cp932-cr.html", E::Cp932, false, 0, u"<p>ホームページ　ｶﾀｶﾅ ＡＢＣ</p>\r</body>"_qs);
    row("cp932-mixed.html", E::Cp932, false, 0, u"</p>\n\r</body>\r\n\r\n</html>"_qs);
    row("utf8.html", E::Utf8, false, 0, u"ＵＴＦ－８　😀 ①ⅰ"_qs);
    row("utf8-bom.html", E::Utf8, true, 0, u"<html>\r\n<head><title>日本語"_qs);
    row("utf16le-bom.html", E::Utf16LE, true, 0, u"<html>\r\n<body>ユーティーエフ１６　😀"_qs);
    row("utf16be-bom.html", E::Utf16BE, true, 0, u"<html>\r\n<body>ユーティーエフ１６　😀"_qs);
    row("eucjp-meta.html", E::EucJp, false, 0, u"<body>イーユーシー　ｶﾅ 漢字</body>"_qs);
    row("iso2022jp-meta.html", E::Iso2022Jp, false, 0, u"<body>ジス 漢字 ABC</body>"_qs);
    row("cp932-invalid.html", E::Cp932, false, 4, u"<p>前\r\n"_qs + escapes("\x81") + " x後");
    // The file's own U+F741 moves its escapes to the next block.
    row("utf8-invalid.html", E::Utf8, false, 3,
        u"<p>"_qs + escapes("\xE3\x81", 0xF600) + u"</p>\n<p>\uF741 \uE000</p>"_qs);
    row("cp932-nec-ibm.html", E::Cp932, false, 0,
        u"<p>①Ⅰ㍉№㈱\r\nⅰ纊￤涖黑\r\n\uE000\uE757\r\n\u0080\uF8F0\uF8F1\uF8F2\uF8F3\x1A\x1C\x7F</p>"_qs);
    // An empty file must be detected as CP932 without a mark and write back as zero bytes.
    row("empty.html", E::Cp932, false, 0, QString());
    // NUL bytes are ordinary characters here, including one after the last line break.
    row("nul.html", E::Cp932, false, 0, u"<p>前\0後</p>\r\n\0"_qs);
    row("ends-with-break.html", E::Cp932, false, 0, u"<p>最後の行</p>\r\n"_qs);
}

void TestDocumentCodec::roundTripsEveryFixture()
{
    QFETCH(QString, file);
    QFETCH(TextEncoding, encoding);
    QFETCH(bool, hasBom);
    QFETCH(int, invalidBytes);
    QFETCH(QString, excerpt);

    // Detection runs with no encoding given. The format it settles on is then the one used to
    // write back, and the result must match the file byte for byte.
    const QByteArray bytes = fixture(file);
    const DecodedDocument decoded = decodeDocument(bytes);
    QCOMPARE(decoded.format.encoding, encoding);
    QCOMPARE(decoded.format.hasBom, hasBom);
    QCOMPARE(decoded.format.keepsInvalidBytes, invalidBytes > 0);
    QCOMPARE(decoded.invalidBytes.count, invalidBytes);
    const QString text = QString::fromUtf8(decoded.text);
    // On failure, the whole decoded text is printed.
    QVERIFY2(text.contains(excerpt), qPrintable(text));

    const EncodedDocument encoded = encodeDocument(decoded.text, decoded.format);
    QCOMPARE(encoded.unencodable.count, 0);
    QCOMPARE(encoded.bytes, bytes);
}

void TestDocumentCodec::reportsInvalidBytesWithTheirLines_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QList<qsizetype>>("lines");

    QTest::newRow("CP932") << u"cp932-invalid.html"_qs << QList<qsizetype>{2, 3, 3, 4};
    // E3 81 on line 2; the lone FF at the end. U+F741 of line 3 is a
    // character.
    QTest::newRow("UTF-8") << u"utf8-invalid.html"_qs << QList<qsizetype>{2, 2, 4};
}

void TestDocumentCodec::reportsInvalidBytesWithTheirLines()
{
    QFETCH(QString, file);
    QFETCH(QList<qsizetype>, lines);

    // Only the lines are compared here, not the count.
    QCOMPARE(decodeDocument(fixture(file)).invalidBytes.firstLines, lines);
}

void TestDocumentCodec::readsEscapeLookalikesOfCleanFilesAsCharacters()
{
    // U+F741 is the kind of character a byte escape can produce, but in a file with no invalid
    // bytes it must stay a character. The format keeps nothing, and the text equals the input
    // bytes unchanged.
    const QByteArray bytes = u"<p>\uF741 日本</p>"_qs.toUtf8();
    const DecodedDocument decoded = decodeDocument(bytes);
    QCOMPARE(decoded.format, (DocumentFormat{TextEncoding::Utf8, false, false}));
    QCOMPARE(decoded.text, bytes);
    QCOMPARE(encodeDocument(decoded.text, decoded.format).bytes, bytes);
}

// Bytes that saving once changed: each reads as these characters, keeps
// what it must as byte escapes, and writes back the same bytes (a file that
// mixes the two codes of one character is written with one, and says so).
void TestDocumentCodec::readsWhatOnceChangedOnSave_data()
{
    QTest::addColumn<TextEncoding>("encoding");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("escapeSequencesKept");
    QTest::addColumn<QString>("mixed");

    using E = TextEncoding;
    // Most rows keep no escape sequences and mix no forms, so these two columns default to false
    // and empty.
    const auto row = [](const char *name, E encoding, const QByteArray &bytes, const QString &text,
                        bool kept = false, const QString &mixed = {}) {
        QTest::newRow(name) << encoding << bytes << text << kept << mixed;
    };
    // Read with decodeAs, a leading mark stays in the text as U+FEFF and must be written back as
    // the same bytes.
    row("UTF-16 LE, second mark", E::Utf16LE, QByteArray("\xFF\xFE\x41\0", 4), u"\uFEFFA"_qs);
    row("UTF-8, second mark", E::Utf8, "\xEF\xBB\xBF\x41", u"\uFEFFA"_qs);
    // An unusable code inside kanji mode keeps the whole run, escapes included, as byte escapes,
    // and escapeSequencesKept marks the format.
    row("ISO-2022-JP, invalid code", E::Iso2022Jp, "\x1B$B\"/\x1B(B", escapes("\x1B$B\"/\x1B(B"),
        true);
    row("ISO-2022-JP, invalid byte after the reset", E::Iso2022Jp, "\x1B$B#3\x1B(B\x90\r",
        u"３"_qs + escapes("\x90") + u"\r"_qs);
    row("ISO-2022-JP, half-width katakana", E::Iso2022Jp, "\x1B(I12\x1B(B", u"ｱｲ"_qs);
    row("ISO-2022-JP, row 89", E::Iso2022Jp, "\x1B$By!\x1B(B", u"纊"_qs);
    row("ISO-2022-JP, 1978 kanji", E::Iso2022Jp, "\x1B$@0!\x1B(B", u"亜"_qs);
    // With no reset before the end, the opening escape sequence is kept as bytes while the kanji
    // still decodes.
    row("ISO-2022-JP, kanji left open", E::Iso2022Jp, "a\x1B$B0!",
        u"a"_qs + escapes("\x1B$B") + u"亜"_qs, true);
    // The JIS Roman escape sequences are kept as bytes around the text, in which 0x5C reads as ¥.
    row("ISO-2022-JP, JIS Roman", E::Iso2022Jp, "\x1B(Jabc\x5C\x1B(B",
        escapes("\x1B(J") + u"abc¥"_qs + escapes("\x1B(B"), true);
    row("EUC-JP, JIS X 0212 and row 13", E::EucJp, "\x8F\xB0\xA9\xAD\xF0\x8F\xA2\xC3", u"丨≒¦"_qs);
    row("EUC-JP, invalid half-width codes", E::EucJp, "\x8E\xE1\x8E\xE0\x8E\xE2",
        escapes("\x8E\xE1\x8E\xE0\x8E\xE2"));
    // A file that keeps to one set of codes throughout mixes nothing and writes back exactly.
    row("CP932, IBM forms throughout", E::Cp932, "\xFA\x5B\xFA\x40\xFA\x5B", u"∵ⅰ∵"_qs);
    row("CP932, NEC forms throughout", E::Cp932, "\x87\x9A\xED\x40", u"∵纊"_qs);
    // The same character under two codes is listed in mixedForms.
    row("CP932, two forms of one character", E::Cp932, "\x81\xE6\x87\x9A", u"∵∵"_qs, false,
        u"∵"_qs);
}

void TestDocumentCodec::readsWhatOnceChangedOnSave()
{
    QFETCH(TextEncoding, encoding);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QFETCH(bool, escapeSequencesKept);
    QFETCH(QString, mixed);

    const DecodedDocument decoded = decodeAs(bytes, encoding);
    QCOMPARE(textFromUtf8(decoded.text), text);
    QCOMPARE(decoded.format.escapeSequencesKept, escapeSequencesKept);
    // mixedForms is viewed as UTF-16 units to compare it with the expected string.
    QCOMPARE(QString(reinterpret_cast<const QChar *>(decoded.mixedForms.constData()),
                     decoded.mixedForms.size()),
             mixed);
    const EncodedDocument encoded = encodeDocument(decoded.text, decoded.format);
    QVERIFY(encoded.unencodable.isEmpty());
    // This branch serves only the one mixed row: its bytes 81 E6 87 9A save as 81 E6 81 E6, with
    // the second character written in the code of the first.
    if (mixed.isEmpty())
        QCOMPARE(encoded.bytes, bytes);
    else
        QCOMPARE(encoded.bytes, QByteArray("\x81\xE6\x81\xE6"));
}

// In EUC-JP, a character of two codes right after kept bytes that its usual
// code would join (into a pair, a half-width katakana or a JIS X 0212 code)
// is written in the code the file had there, also where the file mixes the
// codes elsewhere.
void TestDocumentCodec::keepsTheFileCodeBesideKeptBytes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("mixed");
    QTest::addColumn<QByteArray>("saved");

    // The lone CB between the two forms keeps the second character in its JIS X 0212 form, and the
    // file writes back unchanged.
    QTest::newRow("lone byte, then the JIS X 0212 form")
        << QByteArray("\xF9\xF0\xCB\x8F\xBB\xB3") << u"岦"_qs + escapes("\xCB") + u"岦"_qs
        << QString() << QByteArray("\xF9\xF0\xCB\x8F\xBB\xB3");
    QTest::newRow("0x8F and a byte, then the JIS X 0212 form")
        << QByteArray("\xF9\xF0\x8F\xA1\x8F\xBB\xB3") << u"岦"_qs + escapes("\x8F\xA1") + u"岦"_qs
        << QString() << QByteArray("\xF9\xF0\x8F\xA1\x8F\xBB\xB3");
    QTest::newRow("0x8E, then the row 92 form")
        << QByteArray("\xA2\xCC\x8E\xFC\xFB") << u"￢"_qs + escapes("\x8E") + u"￢"_qs << QString()
        << QByteArray("\xA2\xCC\x8E\xFC\xFB");
    // The FC FB away from kept bytes is rewritten as A2 CC, but the one after the kept 8E stays FC
    // FB, giving A2 CC A2 CC 8E FC FB.
    QTest::newRow("mixed elsewhere")
        << QByteArray("\xA2\xCC\xFC\xFB\x8E\xFC\xFB") << u"￢￢"_qs + escapes("\x8E") + u"￢"_qs
        << u"￢"_qs << QByteArray("\xA2\xCC\xA2\xCC\x8E\xFC\xFB");
}

void TestDocumentCodec::keepsTheFileCodeBesideKeptBytes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QFETCH(QString, mixed);
    QFETCH(QByteArray, saved);

    const DecodedDocument decoded = decodeAs(bytes, TextEncoding::EucJp);
    QCOMPARE(textFromUtf8(decoded.text), text);
    QCOMPARE(QString(reinterpret_cast<const QChar *>(decoded.mixedForms.constData()),
                     decoded.mixedForms.size()),
             mixed);
    // The note at opening says the mixed character keeps its code in places.
    QCOMPARE(decoded.mixedFormsHeldBack, !mixed.isEmpty());
    const EncodedDocument encoded = encodeDocument(decoded.text, decoded.format);
    QCOMPARE(encoded.bytes, saved);
    // The saved bytes must read as the same text, and they no longer mix forms.
    const DecodedDocument again = decodeAs(encoded.bytes, TextEncoding::EucJp);
    QCOMPARE(again.text, decoded.text);
    QVERIFY(again.mixedForms.isEmpty());
}

void TestDocumentCodec::reportsUnencodableCharacters_data()
{
    QTest::addColumn<TextEncoding>("encoding");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<UnencodableChar>>("unencodable");

    using E = TextEncoding;
    const QString lines = u"日本\r\nx😀\ny\u2603\rz\u200B\r\n\uF741"_qs;
    const QList<UnencodableChar> outsideJis{{0x1F600, 2}, {0x2603, 3}, {0x200B, 4}, {0xF741, 5}};
    QTest::newRow("CP932") << E::Cp932 << lines << outsideJis;
    QTest::newRow("EUC-JP") << E::EucJp << lines << outsideJis;
    QTest::newRow("ISO-2022-JP") << E::Iso2022Jp << lines << outsideJis;
    // EUC-JP reads this character from a JIS X 0212 code (see the EUC-JP row above), while
    // ISO-2022-JP must report it.
    QTest::newRow("broken bar only in EUC-JP's JIS X 0212")
        << E::Iso2022Jp << u"a\u00A6"_qs << QList<UnencodableChar>{{0xA6, 1}};
}

void TestDocumentCodec::reportsUnencodableCharacters()
{
    QFETCH(TextEncoding, encoding);
    QFETCH(QString, text);
    QFETCH(QList<UnencodableChar>, unencodable);

    // The format gives the encoding only, with no mark and no kept bytes.
    const EncodedDocument encoded = encodeDocument(text.toUtf8(), {encoding, false, false});
    QCOMPARE(encoded.unencodable.first, unencodable);
    QCOMPARE(encoded.unencodable.count, unencodable.size());
}

void TestDocumentCodec::reportsIllFormedUtf8()
{
    const EncodedDocument encoded = encodeDocument(QByteArrayView("a\r\n\xC3"), DocumentFormat{});
    QCOMPARE(encoded.unencodable.first, (QList<UnencodableChar>{{0xFFFD, 2}}));
}

void TestDocumentCodec::countsBeyondTheReportedFew()
{
    // All 40 snowmen are unencodable in the default format. The count covers all of them, while
    // `first` stops at kReportedIssues.
    const EncodedDocument encoded =
        encodeDocument(QString(40, QChar(0x2603)).toUtf8(), DocumentFormat{});
    QCOMPARE(encoded.unencodable.count, 40);
    QCOMPARE(encoded.unencodable.first.size(), kReportedIssues);
}

void TestDocumentCodec::writesAndReadsBackEveryEncoding_data()
{
    QTest::addColumn<DocumentFormat>("format");
    QTest::addColumn<QString>("head");

    using E = TextEncoding;
    // The fields left out take their defaults, and the whole format must survive detection (see
    // the comparison of formats below).
    QTest::newRow("CP932") << DocumentFormat{E::Cp932} << QString();
    QTest::newRow("UTF-8") << DocumentFormat{E::Utf8} << QString();
    QTest::newRow("UTF-8 BOM") << DocumentFormat{E::Utf8, true} << QString();
    QTest::newRow("UTF-16 LE") << DocumentFormat{E::Utf16LE, true} << QString();
    QTest::newRow("UTF-16 BE") << DocumentFormat{E::Utf16BE, true} << QString();
    // Only these two rows start the text with a meta charset declaration. decodeDocument gets no
    // encoding, yet must arrive at the same format.
    QTest::newRow("EUC-JP") << DocumentFormat{E::EucJp} << u"<meta charset=EUC-JP>"_qs;
    QTest::newRow("ISO-2022-JP") << DocumentFormat{E::Iso2022Jp}
                                 << u"<meta charset=ISO-2022-JP>"_qs;
}

void TestDocumentCodec::writesAndReadsBackEveryEncoding()
{
    QFETCH(DocumentFormat, format);
    QFETCH(QString, head);

    // Kanji, kana, NUL, ① and all three line breaks go through each encoding and must come back as
    // the same text.
    const QString text = head + u"\r\n漢字とかな\0カナ\nABC\r①\r\n"_qs;
    const EncodedDocument encoded = encodeDocument(text.toUtf8(), format);
    QVERIFY(encoded.unencodable.isEmpty());
    const DecodedDocument decoded = decodeDocument(encoded.bytes);
    QCOMPARE(decoded.format, format);
    QCOMPARE(textFromUtf8(decoded.text), text);
}

void TestDocumentCodec::decodesInPiecesAsWhole_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // Over 16 MB, so that a big file is decoded in several pieces: CP932
    // text with a stray byte every so often (lead bytes without their trail
    // byte, undefined pairs) and both codes of a character with two, then
    // a file of another encoding, handed over whole.
    const QByteArray line = fixture(QStringLiteral("cp932-mixed.html"));
    QByteArray cp932;
    // Grows past 17 << 20 = 17825792 bytes. The stray byte after each copy cycles through 0x81 + i
    // % 0x7C, that is 0x81 to 0xFC.
    for (int i = 0; cp932.size() < (17 << 20); ++i) {
        cp932 += line;
        cp932 += char(0x81 + i % 0x7C);
    }
    QTest::newRow("CP932 with stray bytes") << cp932;
    // Two-byte characters from an odd offset on: a piece cut at any even
    // length would split one.
    const QByteArray twoByteLine = QByteArray("\x82\xa0").repeated(1000) + "\r\n";
    QTest::newRow("CP932 two-byte characters")
        << "x" + twoByteLine.repeated((17 << 20) / twoByteLine.size());
    // ∵ and ≒ in their usual codes in the first piece, their NEC codes in
    // reverse order in a later one: both are met with two codes, ≒ first.
    QTest::newRow("CP932 second codes in a later piece")
        << "\x81\xE6\x81\xE0\r\n" + QByteArray("<p>abc</p>\r\n").repeated((9 << 20) / 12) +
               "\x87\x90\x87\x9A\r\n";
    // 18 bytes a line, times 1 << 20 lines, gives 18874368 bytes.
    QTest::newRow("UTF-8") << QByteArray("<p>日本語</p>\r\n").repeated(1 << 20);
}

void TestDocumentCodec::decodesInPiecesAsWhole()
{
    QFETCH(QByteArray, bytes);
    const DecodedDocument whole = decodeDocument(bytes);
    QByteArray joined;
    int pieces = 0;
    // Decoded text reaches the caller only through the callback, which is why inPieces.text must
    // stay empty. Joined in order, the pieces must equal the text of a whole decode.
    const DecodedDocument inPieces = decodeDocumentInPieces(bytes, [&](QByteArray piece) {
        joined += piece;
        ++pieces;
    });
    QVERIFY(joined == whole.text);
    QCOMPARE(inPieces.format, whole.format);
    QCOMPARE(inPieces.mixedForms, whole.mixedForms);
    QCOMPARE(inPieces.mixedFormsHeldBack, whole.mixedFormsHeldBack);
    QVERIFY(inPieces.text.isEmpty());
    // More than one piece is expected exactly when the detected encoding is CP932, so the large
    // UTF-8 row must arrive as a single piece.
    QCOMPARE(pieces > 1, whole.format.encoding == TextEncoding::Cp932);
}

QTEST_APPLESS_MAIN(TestDocumentCodec)
#include "tst_documentcodec.moc"
