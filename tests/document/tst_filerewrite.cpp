// Rewriting parts of a file on disk changes the replaced text and no other
// byte, in every encoding, and refuses what it cannot write that way.
#include "document/ByteEscape.h"
#include "document/ByteEscapeText.h"
#include "document/DocumentCodec.h"
#include "document/FileRewrite.h"
#include "editor/Utf8Text.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Registers RewriteOutcome so it can serve as a QTest data column.
Q_DECLARE_METATYPE(RewriteOutcome)

namespace
{

// Stops the whole run with qFatal on failure, so an unreadable fixture can never pass as an empty
// file.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    return file.readAll();
}

// Treats a short write like a failed open, since a partly written file would corrupt every later
// comparison.
void writeFile(const QString &path, QByteArrayView bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes.data(), bytes.size()) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// Decodes with the detected format. Positions in this QString are the UTF-16 indices that
// TextReplacement entries are built from in these tests.
QString decodedText(QByteArrayView bytes)
{
    return textFromUtf8(decodeDocument(bytes).text);
}

// The text with its byte escapes in the block `base`, where they may stand
// in another when the characters of the file change.
QString decodedText(QByteArrayView bytes, char16_t base)
{
    const DecodedDocument decoded = decodeDocument(bytes);
    return textFromUtf8(
        ByteEscapeText::rebased(decoded.text, decoded.format.writtenEscapeBase(), base));
}

// The replacement of the first `before` in the text the bytes decode to.
QList<TextReplacement> replacingFirst(QByteArrayView bytes, const QString &before,
                                      const QString &after)
{
    // Stops with qFatal when the text is absent, so a mistyped row cannot quietly become a
    // TextDiffers case.
    const qsizetype at = decodedText(bytes).indexOf(before);
    if (at < 0)
        qFatal("no %s in the file", qPrintable(before));
    return {{at, before, after}};
}

// Counts equal leading bytes up to the shorter end. For example, "abcX" against "abcd" gives 3.
qsizetype commonPrefix(QByteArrayView a, QByteArrayView b)
{
    qsizetype n = 0;
    while (n < a.size() && n < b.size() && a[n] == b[n])
        ++n;
    return n;
}

// Counts equal bytes from the ends but never reaches into the first notBefore bytes, so prefix and
// suffix cannot overlap. For "aaa" against "aa" with prefix 2 this gives 0, leaving a 1-byte
// difference.
qsizetype commonSuffix(QByteArrayView a, QByteArrayView b, qsizetype notBefore)
{
    qsizetype n = 0;
    while (n < a.size() - notBefore && n < b.size() - notBefore &&
           a[a.size() - 1 - n] == b[b.size() - 1 - n])
        ++n;
    return n;
}

} // namespace

class TestFileRewrite : public QObject
{
    Q_OBJECT

private slots:
    void changesOnlyTheReplacedCharacterInEveryFixture_data();
    void changesOnlyTheReplacedCharacterInEveryFixture();
    void replacesInHandWrittenPages_data();
    void replacesInHandWrittenPages();
    void refusesWhatItCannotWriteExactly_data();
    void refusesWhatItCannotWriteExactly();
    void rewritesTheFileOnDisk();
    void leavesAFileChangedSinceItWasReadAlone();
};

// Adds one row per .html file in the directory named by KELVARA_FIXTURES.
void TestFileRewrite::changesOnlyTheReplacedCharacterInEveryFixture_data()
{
    QTest::addColumn<QString>("file");
    const QDir fixtures(QStringLiteral(KELVARA_FIXTURES));
    for (const QString &name : fixtures.entryList({QStringLiteral("*.html")}, QDir::Files))
        QTest::newRow(qPrintable(name)) << fixtures.filePath(name);
}

// Every character of every fixture in turn replaced by "X": the new file
// reads as the new text, and its bytes differ from the old ones only where
// the "X" stands (and, in ISO-2022-JP, in the switches around it).
void TestFileRewrite::changesOnlyTheReplacedCharacterInEveryFixture()
{
    QFETCH(QString, file);
    const QByteArray bytes = readFile(file);
    const DecodedDocument decoded = decodeDocument(bytes);
    const QString text = textFromUtf8(decoded.text);
    // In UTF-16 the replacing "X" takes 2 bytes instead of 1.
    const bool wide = decoded.format.encoding == TextEncoding::Utf16LE ||
                      decoded.format.encoding == TextEncoding::Utf16BE;
    const qsizetype xSize = wide ? 2 : 1;
    // Allows 6 more bytes in ISO-2022-JP: room for two three-byte escape sequences, one switching
    // out around the "X" and one back.
    const qsizetype switches = decoded.format.encoding == TextEncoding::Iso2022Jp ? 6 : 0;
    int rewritten = 0;
    for (qsizetype at = 0; at < text.size(); ++at) {
        // A surrogate pair is replaced as one character, starting from its high half with length
        // 2, so its low half is skipped here.
        if (text[at].isLowSurrogate())
            continue;
        const qsizetype length = text[at].isHighSurrogate() ? 2 : 1;
        const QString before = text.mid(at, length);
        // Every replacement starts from the original bytes, so each character is tested on its own
        // and the results never chain.
        const ReplacedBytes result = replaceInFileBytes(bytes, {{at, before, QStringLiteral("X")}});
        if (!result.bytes) {
            // Only a replacement that would join the bytes beside it.
            QCOMPARE(result.result.outcome, RewriteOutcome::NotExact);
            continue;
        }
        ++rewritten;
        const QByteArray &out = *result.bytes;
        // The new bytes are decoded with their escapes rebased to the original file's base. This
        // lets the expected text be simply the old text with "X" in place of the character.
        QCOMPARE(decodedText(out, decoded.format.writtenEscapeBase()),
                 text.left(at) + QLatin1Char('X') + text.mid(at + length));
        // The bytes that differ are whatever lies between the common prefix and suffix. For
        // example, replacing one two-byte CP932 character with "X" leaves a 1-byte span.
        const qsizetype prefix = commonPrefix(out, bytes);
        const qsizetype suffix = commonSuffix(out, bytes, prefix);
        QVERIFY2(out.size() - prefix - suffix <= xSize + switches,
                 qPrintable(QStringLiteral("at %1").arg(at)));
    }
    // A non-empty fixture must have had at least one replacement written, so a file that refuses
    // every replacement cannot pass vacuously.
    QVERIFY(text.isEmpty() || rewritten > 0);
}

void TestFileRewrite::replacesInHandWrittenPages_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QByteArray>("expected");

    // Every byte outside the replaced text must come back exactly as it was, including the line
    // ends, lone lead bytes and later occurrences of the same text.
    QTest::newRow("CP932, CR LF, a kept lead byte")
        << QByteArray("<p>\x93\x64\x98\x62: 03\r\n\x81 x\r\n\x93\x64\x98\x62")
        << QStringLiteral("電話") << QStringLiteral("ＴＥＬ")
        << QByteArray("<p>\x82\x73\x82\x64\x82\x6b: 03\r\n\x81 x\r\n\x93\x64\x98\x62");
    // Only the byte of "A" may change; the two-byte codes beside it must survive exactly as
    // written.
    QTest::newRow("CP932, NEC and IBM codes of one character kept")
        << QByteArray("\x87\x9a"
                      "A\xfa\x5b"
                      "B\r")
        << QStringLiteral("A") << QStringLiteral("C")
        << QByteArray("\x87\x9a"
                      "C\xfa\x5b"
                      "B\r");
    QTest::newRow("UTF-8, mark, LF, a stray byte")
        << QByteArray("\xef\xbb\xbf<p>\xe9\x9b\xbb\xe8\xa9\xb1\xff\n") << QStringLiteral("電話")
        << QStringLiteral("でんわ")
        << QByteArray("\xef\xbb\xbf<p>\xe3\x81\xa7\xe3\x82\x93\xe3\x82\x8f\xff\n");
    // The explicit length 12 keeps the NUL bytes of the UTF-16 data.
    QTest::newRow("UTF-16LE, mark, CR")
        << QByteArray("\xff\xfe\xfb\x96\x71\x8a\x0d\x00\x6a\x75\xf7\x53", 12)
        << QStringLiteral("番号") << QStringLiteral("No")
        << QByteArray("\xff\xfe\xfb\x96\x71\x8a\x0d\x00N\x00o\x00", 12);
    // The encoding here comes from the meta tag, and the lone trailing 0x8E must be kept.
    QTest::newRow("EUC-JP by its meta tag, a stray byte")
        << QByteArray("<meta charset=\"EUC-JP\">\xc5\xc5\xcf\xc3\xc8\xd6\xb9\xe6\r\n\x8e")
        << QStringLiteral("番号") << QStringLiteral("住所")
        << QByteArray("<meta charset=\"EUC-JP\">\xc5\xc5\xcf\xc3\xbd\xbb\xbd\xea\r\n\x8e");
    // Only the two bytes of the replaced kanji change; the escape sequences stay where they were.
    QTest::newRow("ISO-2022-JP, kanji for kanji")
        << QByteArray("a\x1b$B:Y7/\x1b(Bb\r\n") << QStringLiteral("細") << QStringLiteral("住")
        << QByteArray("a\x1b$B=;7/\x1b(Bb\r\n");
}

void TestFileRewrite::replacesInHandWrittenPages()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(QByteArray, expected);
    // Takes the position from the decoded text. On refusal, the reason is printed with the
    // failure.
    const ReplacedBytes result = replaceInFileBytes(bytes, replacingFirst(bytes, before, after));
    QVERIFY2(result.bytes, qPrintable(result.result.reason));
    QCOMPARE(*result.bytes, expected);
}

void TestFileRewrite::refusesWhatItCannotWriteExactly_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QList<TextReplacement>>("replacements");
    QTest::addColumn<RewriteOutcome>("outcome");

    const QByteArray cp932("<p>\x93\x64\x98\x62 a\x81 b");
    QTest::newRow("not in Shift_JIS")
        << cp932 << replacingFirst(cp932, QStringLiteral("電話"), QStringLiteral("😀"))
        << RewriteOutcome::Unencodable;
    // A byte-escape character given as new text is refused as unencodable rather than written out
    // as a raw byte.
    QTest::newRow("a bare byte escape")
        << cp932
        << replacingFirst(cp932, QStringLiteral("電話"), QString(QChar(ByteEscape::fromByte(0x81))))
        << RewriteOutcome::Unencodable;
    // 0x81 0x40 is the ideographic space.
    QTest::newRow("joins a kept lead byte")
        << cp932 << replacingFirst(cp932, QStringLiteral(" b"), QStringLiteral("@b"))
        << RewriteOutcome::NotExact;
    // A position whose text differs from before, or that runs past the end, is reported as
    // TextDiffers.
    QTest::newRow("text not there")
        << cp932 << QList<TextReplacement>{{3, QStringLiteral("番号"), QStringLiteral("x")}}
        << RewriteOutcome::TextDiffers;
    QTest::newRow("past the end") << cp932
                                  << QList<TextReplacement>{{9, QStringLiteral("b!"),
                                                             QStringLiteral("x")}}
                                  << RewriteOutcome::TextDiffers;
    // Overlapping replacements are refused as a whole, not applied in part.
    QTest::newRow("overlapping")
        << cp932
        << QList<TextReplacement>{{3, QStringLiteral("電話"), QStringLiteral("x")},
                                  {4, QStringLiteral("話"), QStringLiteral("y")}}
        << RewriteOutcome::TextDiffers;
}

// Every refusal must give no bytes, the expected outcome and a non-empty reason.
void TestFileRewrite::refusesWhatItCannotWriteExactly()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QList<TextReplacement>, replacements);
    QFETCH(RewriteOutcome, outcome);
    const ReplacedBytes result = replaceInFileBytes(bytes, replacements);
    QVERIFY(!result.bytes);
    QCOMPARE(result.result.outcome, outcome);
    QVERIFY(!result.result.reason.isEmpty());
}

void TestFileRewrite::rewritesTheFileOnDisk()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("page.html"));
    writeFile(path, "<p>\x93\x64\x98\x62\r\n\x81 \x93\x64\x98\x62</p>\r\n");
    // Owner-only permissions are set so the test can check they survive the rewrite.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    const std::optional<FileStamp> stamp = fileStamp(path);
    QVERIFY(stamp);
    const QString text = decodedText(readFile(path));
    // Both positions index the original text, even though the first replacement changes the
    // length. So rewriteFile must apply them against the text as read, not shift later positions.
    const QList<TextReplacement> both = {
        {text.indexOf(u"電話"), QStringLiteral("電話"), QStringLiteral("TEL")},
        {text.lastIndexOf(u"電話"), QStringLiteral("電話"), QStringLiteral("ＦＡＸ")}};
    const RewriteResult result = rewriteFile(path, both, stamp);
    QCOMPARE(result.outcome, RewriteOutcome::Rewritten);
    QCOMPARE(readFile(path), QByteArray("<p>TEL\r\n\x81 \x82\x65\x82\x60\x82\x77</p>\r\n"));
    // The mask 0x7077 keeps the owner, group and other bits and drops the user bits, which depend
    // on who runs the test.
    QCOMPARE(QFile::permissions(path) & 0x7077, QFile::ReadOwner | QFile::WriteOwner);
    // Exactly one file, hidden ones included, may remain in the directory: no temporary or backup
    // file may be left beside the page.
    QVERIFY(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size() == 1);
}

void TestFileRewrite::leavesAFileChangedSinceItWasReadAlone()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("page.html"));
    writeFile(path, "<p>old</p>");
    const std::optional<FileStamp> stamp = fileStamp(path);
    QTest::qWait(20); // a later modification time even on coarse clocks
    writeFile(path, "<p>old!</p>");
    // The stamp was taken before the second write, so the rewrite must be refused and the newer
    // content left as it is.
    const RewriteResult result =
        rewriteFile(path, {{3, QStringLiteral("old"), QStringLiteral("new")}}, stamp);
    QCOMPARE(result.outcome, RewriteOutcome::ChangedOnDisk);
    QCOMPARE(readFile(path), QByteArray("<p>old!</p>"));
    // Rewriting a file that does not exist, even with no replacements, must report ReadFailed.
    QCOMPARE(rewriteFile(dir.filePath(QStringLiteral("none.html")), {}).outcome,
             RewriteOutcome::ReadFailed);
}

QTEST_GUILESS_MAIN(TestFileRewrite)
#include "tst_filerewrite.moc"
