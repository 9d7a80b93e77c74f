// The CP932 codec against an independent table of how Windows reads every
// byte sequence and writes every character back.
#include "document/ByteEscape.h"
#include "document/Cp932Codec.h"
#include "document/DocumentCodec.h"
#include "document/TextIssues.h"

#include <QFile>
#include <QSet>
#include <QTest>
#include <optional>

namespace
{

// One row of the CP932 table. The decode tests compare against `bytes` and `character`, and the
// encode tests compare against `writtenBack`, so the table can say which bytes Windows writes for
// a character independently of the sequence it was read from.
struct OracleRow {
    QByteArray bytes;
    std::optional<char16_t> character; // none: Windows defines no character
    // Left empty when `character` is none, since such a row has nothing to write.
    QByteArray writtenBack;
};

// Parses the tab-separated table: field 0 is the sequence in hex, field 1 is "-" or a code after a
// two-character prefix, and field 2 is the written bytes in hex. Blank lines and lines starting
// with '#' are skipped, and a missing file stops the run through qFatal.
QList<OracleRow> readOracle()
{
    QFile file(QStringLiteral(KELVARA_FIXTURES "/cp932-oracle.tsv"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read the CP932 table");
    QList<OracleRow> rows;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QList<QByteArray> fields = line.split('\t');
        OracleRow row{QByteArray::fromHex(fields[0]), std::nullopt, {}};
        if (fields[1] != "-") {
            // mid(2) drops the prefix and the rest is read as hex, so the character is a single
            // UTF-16 unit.
            row.character = char16_t(fields[1].mid(2).toUInt(nullptr, 16));
            row.writtenBack = QByteArray::fromHex(fields[2]);
        }
        rows.append(row);
    }
    return rows;
}

const QList<OracleRow> &oracle()
{
    // Function-local static: the file is parsed on the first call and the same rows are shared by
    // every test slot after that.
    static const QList<OracleRow> rows = readOracle();
    return rows;
}

// What decoding a row gives: its character, or its bytes kept as escapes.
QString expectedText(const OracleRow &row)
{
    if (row.character)
        return QString(QChar(*row.character));
    // An undefined sequence gives one escape character per byte, so an undefined two-byte pair
    // decodes to two characters.
    QString escapes;
    for (char b : row.bytes)
        escapes += QChar(ByteEscape::fromByte(uchar(b)));
    return escapes;
}

QString decode(QByteArrayView bytes, qsizetype &invalid)
{
    // Cp932Codec::decode yields UTF-8, turned into a QString here, and stores the count of bytes
    // it kept as escapes in `invalid`.
    return QString::fromUtf8(Cp932Codec::decode(bytes, invalid));
}

// As Save encodes: the bytes, or which characters could not be written.
QByteArray encode(const QString &text, bool writeEscapes, UnencodableChars *unencodable = nullptr)
{
    // Save's path, not the codec's own: `writeEscapes` goes into the format, and when it is false
    // the escape characters are reported as unencodable instead of being written as their bytes.
    EncodedDocument encoded =
        encodeDocument(text.toUtf8(), DocumentFormat{TextEncoding::Cp932, false, writeEscapes});
    if (unencodable)
        *unencodable = encoded.unencodable;
    return encoded.bytes;
}

QString hex(QByteArrayView bytes)
{
    // Uppercase hex, so failing sequences in the `wrong` lists match the table's notation.
    return QString::fromLatin1(bytes.toByteArray().toHex(' ').toUpper());
}

} // namespace

class TestCp932Codec : public QObject
{
    Q_OBJECT

private slots:
    void tableCoversEverySequence();
    void decodesEverySequenceAsWindows();
    void writesEveryCharacterBackAsWindows();
    void decodesAndEncodesTheWholeTableInOneRun();
    void leavesOutEveryCharacterOutsideTheCodePage();
    void keepsInvalidBytes_data();
    void keepsInvalidBytes();
    void writesEscapesOnlyWhenAsked();
};

// 196 single bytes plus 11280 pairs give 11476 rows. A shorter table would pass the tests below
// while checking less.
void TestCp932Codec::tableCoversEverySequence()
{
    // 256 single bytes less 60 lead bytes, and 60 lead x 188 trail bytes.
    QCOMPARE(oracle().size(), 196 + 60 * 188);
}

void TestCp932Codec::decodesEverySequenceAsWindows()
{
    QStringList wrong;
    for (const OracleRow &row : oracle()) {
        // Starts at -1, so a decode that never sets the count fails the comparison.
        qsizetype invalid = -1;
        const QString text = decode(row.bytes, invalid);
        // A defined row keeps no bytes, and an undefined row keeps all of its 1 or 2 bytes.
        const qsizetype expectedInvalid = row.character ? 0 : row.bytes.size();
        if (text != expectedText(row) || invalid != expectedInvalid)
            wrong << hex(row.bytes);
    }
    QCOMPARE(wrong, QStringList());
}

void TestCp932Codec::writesEveryCharacterBackAsWindows()
{
    QStringList wrong;
    for (const OracleRow &row : oracle()) {
        if (!row.character)
            continue;
        UnencodableChars unencodable;
        // Each defined character is encoded alone, without escapes, and must give exactly the
        // table's bytes and report nothing.
        const QByteArray bytes = encode(QString(QChar(*row.character)), false, &unencodable);
        if (bytes != row.writtenBack || !unencodable.isEmpty())
            wrong << hex(row.bytes) + " -> " + hex(bytes);
    }
    QCOMPARE(wrong, QStringList());
}

// Sequences of every length next to each other, so that runs of ASCII, pairs
// and escapes meet at every alignment of the fast paths.
void TestCp932Codec::decodesAndEncodesTheWholeTableInOneRun()
{
    QByteArray bytes;
    QString text;
    QByteArray writtenBack;
    for (const OracleRow &row : oracle()) {
        bytes += row.bytes;
        text += expectedText(row);
        // An undefined row comes back as its own bytes, because the whole text below is encoded
        // with escapes written.
        writtenBack += row.character ? row.writtenBack : row.bytes;
    }
    qsizetype invalid = 0;
    QCOMPARE(decode(bytes, invalid), text);
    // Pins the total kept across the run. A row's bytes joining with a neighbour's would change
    // it.
    QCOMPARE(invalid, 1676 * 2);
    UnencodableChars unencodable;
    QCOMPARE(encode(text, true, &unencodable), writtenBack);
    QCOMPARE(unencodable.count, 0);
}

// No best-fit replacement: a character Windows never reads from CP932 (such
// as U+00A5 or the zero-width space that ICU silently drops) is reported.
void TestCp932Codec::leavesOutEveryCharacterOutsideTheCodePage()
{
    QSet<char16_t> inCodePage;
    for (const OracleRow &row : oracle()) {
        if (row.character)
            inCodePage.insert(*row.character);
    }
    QString outside;
    // Every BMP code point that the table never decodes to, surrogates aside, must make
    // Cp932Codec::encode return a false value when encoded alone.
    for (char32_t c = 0; c <= 0xFFFF; ++c) {
        if (inCodePage.contains(char16_t(c)) || QChar::isSurrogate(c))
            continue;
        outside += QChar(char16_t(c));
        QVERIFY(!Cp932Codec::encode(QString(QChar(char16_t(c))).toUtf8(), 0, CodeForms{}));
    }
    // One supplementary character adds two UTF-16 units but is reported once, hence
    // `outside.size() - 1` below.
    outside += QString::fromUcs4(U"\U0001F600");
    UnencodableChars unencodable;
    // A text made only of unencodable characters gives no bytes at all.
    QCOMPARE(encode(outside, false, &unencodable), QByteArray());
    QCOMPARE(unencodable.count, outside.size() - 1);
    // Characters are reported in ascending order, so this requires the table to hold every code
    // point below 0x81.
    QCOMPARE(unencodable.first.first().codePoint, char32_t(0x81));
}

void TestCp932Codec::keepsInvalidBytes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("invalid");

    const auto e = [](uchar b) { return QString(QChar(ByteEscape::fromByte(b))); };
    // A lead byte whose next byte cannot trail keeps just itself, and the next byte decodes on its
    // own, so each of these rows counts 1.
    QTest::newRow("lead byte before a blank") << QByteArray("\x81 a") << e(0x81) + " a" << 1;
    QTest::newRow("lead byte before DEL") << QByteArray("\x88\x7F") << e(0x88) + "\x7F" << 1;
    QTest::newRow("lead byte at the end") << QByteArray("a\xE0") << "a" + e(0xE0) << 1;
    // An undefined pair keeps both bytes, so the count is 2.
    QTest::newRow("undefined pair") << QByteArray("\x85\x40\x41") << e(0x85) + e(0x40) + "A" << 2;
    QTest::newRow("lead byte before a lead byte that starts a pair")
        << QByteArray("\x81\x20\x82\xA0") << e(0x81) + " " + QChar(0x3042) << 1;
}

void TestCp932Codec::keepsInvalidBytes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QFETCH(int, invalid);

    qsizetype counted = 0;
    const QString decoded = decode(bytes, counted);
    QCOMPARE(decoded, text);
    QCOMPARE(counted, invalid);
    // Encoded with escapes written, the decoded text must give back the input bytes exactly.
    QCOMPARE(encode(decoded, true), bytes);
}

void TestCp932Codec::writesEscapesOnlyWhenAsked()
{
    const QString text = QStringLiteral("a") + QChar(ByteEscape::fromByte(0x81));
    QCOMPARE(encode(text, true), QByteArray("a\x81"));
    UnencodableChars unencodable;
    encode(text, false, &unencodable);
    QCOMPARE(unencodable.count, 1);
    QCOMPARE(unencodable.first.first(), (UnencodableChar{0xF781, 1}));
}

QTEST_APPLESS_MAIN(TestCp932Codec)
#include "tst_cp932codec.moc"
