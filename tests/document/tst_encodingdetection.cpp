// Finding a file's encoding: byte-order mark, then a meta tag in the first
// 4 KB, then well-formed UTF-8, otherwise CP932.
#include "document/DocumentCodec.h"
#include "document/EncodingDetection.h"

#include <QTest>

// Registers TextEncoding with Qt's meta-type system, which QTest::addColumn needs before the type
// can be a data column.
Q_DECLARE_METATYPE(TextEncoding)

class TestEncodingDetection : public QObject
{
    Q_OBJECT

private slots:
    void detectsFormat_data();
    void detectsFormat();
};

// Each row pairs input bytes with the encoding and the byte-order-mark flag that detectFormat must
// report. The rows run through the rules in order: mark first, then meta tag, then the content
// itself.
void TestEncodingDetection::detectsFormat_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<TextEncoding>("encoding");
    QTest::addColumn<bool>("hasBom");

    using E = TextEncoding;
    const QByteArray sjisText("<p>\x93\xFA\x96\x7B\x8C\xEA</p>"); // 日本語 in CP932
    const QByteArray utf8Text("<p>\xE6\x97\xA5\xE6\x9C\xAC</p>");
    // Puts the tag in a head element ahead of the CP932 sample, so any other encoding expected in
    // these rows can only come from the tag.
    const auto withMeta = [&](const QByteArray &meta) {
        return "<html><head>" + meta + "</head>" + sjisText;
    };

    // Real text without a meta tag, clean and with a stray byte in it.
    const QString japanese = QStringLiteral(
        "<p>吾輩は猫である。名前はまだ無い。どこで生れたかとんと見当がつかぬ。"
        "何でも薄暗いじめじめした所でニャーニャー泣いていた事だけは記憶している。</p>\r\n");
    // Encodes through encodeDocument, so the samples are the bytes the program itself would save
    // in that encoding.
    const auto bytesOf = [&](E encoding, const QString &text) {
        return encodeDocument(text.toUtf8(), DocumentFormat{encoding}).bytes;
    };
    // Inserts the byte at size / 2 + 1, for example at index 6 of 10 bytes, so it sits amid the
    // encoded text rather than at either end.
    const auto withStray = [](QByteArray bytes, char stray) {
        return bytes.insert(bytes.size() / 2 + 1, stray);
    };
    // Each encoding must still be chosen with one invalid byte mixed in, so detection may not drop
    // an encoding at its first bad byte.
    for (const E encoding : {E::Cp932, E::EucJp, E::Utf8}) {
        const QByteArray clean = bytesOf(encoding, japanese);
        const QString name = encodingDisplayName(encoding);
        QTest::addRow("Japanese %s", qPrintable(name)) << clean << encoding << false;
        QTest::addRow("Japanese %s, stray 0xFF", qPrintable(name))
            << withStray(clean, '\xFF') << encoding << false;
        QTest::addRow("Japanese %s, stray 0x80", qPrintable(name))
            << withStray(clean, '\x80') << encoding << false;
    }
    // A single trailing 0xFF after mostly valid UTF-8 must not send the text to the CP932
    // fallback.
    QTest::newRow("Korean UTF-8, stray 0xFF")
        << u"<p>한국어 텍스트입니다. 안녕하세요, 반갑습니다.</p>\r\n"_qs.toUtf8() + "\xFF"
        << E::Utf8 << false;
    QTest::newRow("half-width katakana CP932")
        << bytesOf(E::Cp932, u"<p>ｶﾀｶﾅ ﾃﾞｽ｡ ﾎｰﾑﾍﾟｰｼﾞ</p>"_qs) << E::Cp932 << false;
    QTest::newRow("ISO-2022-JP without a meta tag")
        << bytesOf(E::Iso2022Jp, japanese) << E::Iso2022Jp << false;
    // Empty and ASCII-only input fall back to CP932, even though pure ASCII is also well-formed
    // UTF-8.
    QTest::newRow("empty") << QByteArray() << E::Cp932 << false;
    QTest::newRow("ASCII only") << QByteArray("<p>abc</p>\r\n") << E::Cp932 << false;
    QTest::newRow("CP932 bytes") << sjisText << E::Cp932 << false;
    QTest::newRow("UTF-8 bytes") << utf8Text << E::Utf8 << false;
    // Chopping 6 of the 13 bytes leaves "<p>", one whole three-byte character and the first byte
    // of the next. That cut sequence makes the text not well-formed UTF-8, so CP932 is expected.
    QTest::newRow("UTF-8 cut in a character") << utf8Text.chopped(6) << E::Cp932 << false;
    QTest::newRow("UTF-8 BOM") << "\xEF\xBB\xBF" + sjisText << E::Utf8 << true;
    // The explicit length 6 keeps the NUL bytes, which the plain char-pointer constructor would
    // stop at.
    QTest::newRow("UTF-16 LE BOM") << QByteArray("\xFF\xFE<\0p\0", 6) << E::Utf16LE << true;
    QTest::newRow("UTF-16 BE BOM") << QByteArray("\xFE\xFF\0<\0p", 6) << E::Utf16BE << true;
    // The mark outranks the meta tag, and hasBom is set.
    QTest::newRow("BOM before a meta tag")
        << "\xEF\xBB\xBF<meta charset=\"Shift_JIS\">" + utf8Text << E::Utf8 << true;

    // The tag outranks the content: well-formed UTF-8 bytes are still reported as CP932 when the
    // tag names Shift_JIS.
    QTest::newRow("charset Shift_JIS over UTF-8 bytes")
        << "<meta charset=\"Shift_JIS\">" + utf8Text << E::Cp932 << false;
    for (const char *label : {"shift-jis", "SJIS", "x-sjis", "Windows-31J", "cp932", "MS_Kanji"})
        QTest::addRow("charset %s", label)
            << withMeta(QByteArray("<meta charset=") + label + ">" + utf8Text) << E::Cp932 << false;
    // Upper-case names and single quotes must be read like the lower-case, double-quoted form.
    QTest::newRow("charset EUC-JP") << withMeta("<META CHARSET='euc-jp'>") << E::EucJp << false;
    QTest::newRow("charset ISO-2022-JP")
        << withMeta("<meta charset=\"iso-2022-jp\" />") << E::Iso2022Jp << false;
    QTest::newRow("charset UTF-8 over CP932 bytes")
        << withMeta("<meta charset=\"UTF-8\">") << E::Utf8 << false;
    QTest::newRow("http-equiv")
        << withMeta("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=EUC-JP\">")
        << E::EucJp << false;
    // Attribute order, case and a missing blank after the semicolon must not matter.
    QTest::newRow("http-equiv after content, no blanks")
        << withMeta("<meta content='text/html;charset=x-euc-jp' HTTP-EQUIV='content-type'>")
        << E::EucJp << false;
    // A charset in content counts only alongside http-equiv, so here the UTF-8 bytes decide.
    QTest::newRow("content without http-equiv")
        << "<meta name=\"x\" content=\"text/html; charset=EUC-JP\">" + utf8Text << E::Utf8 << false;
    // An unrecognised label is ignored, and detection goes on to the content.
    QTest::newRow("unknown label") << "<meta charset=\"klingon\">" + utf8Text << E::Utf8 << false;
    // Markup in comments or attribute values must not count, so the scan has to follow HTML
    // structure rather than search for the text.
    QTest::newRow("meta inside a comment")
        << "<!-- <meta charset=\"EUC-JP\"> -->" + utf8Text << E::Utf8 << false;
    QTest::newRow("meta inside an attribute")
        << "<a title=\"<meta charset=EUC-JP>\">" + utf8Text << E::Utf8 << false;
    QTest::newRow("meta after other tags")
        << "<!DOCTYPE html><html lang=ja><head><title>t</title><meta charset=euc-jp>" + utf8Text
        << E::EucJp << false;
    // Stray bytes first and the text after them, in the least share each
    // encoding is still chosen with: a count that gives up on an encoding
    // early must not give up on these.
    QTest::newRow("UTF-8 after as many stray bytes as it allows")
        << QByteArray(100, '\xFF') + QByteArray("\xC3\xA9").repeated(400) << E::Utf8 << false;
    // The UTF-8 row has 100 stray bytes in 900, and this one has 100 in 1700.
    QTest::newRow("EUC-JP after as many stray bytes as it allows")
        << QByteArray(100, '\x80') + QByteArray("\xA4\xA2").repeated(800) << E::EucJp << false;
    // Only the first 4096 bytes are searched for a tag. This tag starts at byte 4096, so the UTF-8
    // text decides.
    QTest::newRow("meta beyond 4 KB")
        << QByteArray(4096, ' ') + "<meta charset=\"EUC-JP\">" + utf8Text << E::Utf8 << false;
    // The tag is 23 bytes long, so it starts at 4073 and its last byte is 4095, the final byte
    // inside the window.
    QTest::newRow("meta ending at 4 KB")
        << QByteArray(4096 - 23, ' ') + "<meta charset=\"EUC-JP\">" + utf8Text << E::EucJp << false;
}

void TestEncodingDetection::detectsFormat()
{
    QFETCH(QByteArray, bytes);
    QFETCH(TextEncoding, encoding);
    QFETCH(bool, hasBom);

    const DocumentFormat format = detectFormat(bytes);
    QCOMPARE(format.encoding, encoding);
    QCOMPARE(format.hasBom, hasBom);
}

QTEST_APPLESS_MAIN(TestEncodingDetection)
#include "tst_encodingdetection.moc"
