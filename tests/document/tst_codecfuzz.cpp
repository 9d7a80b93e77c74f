// Seeded fuzzing of the document codecs: every input, read as each
// encoding and as Open detects it, writes back bytes that read as the very
// same text, and these are the bytes read unless the file writes one
// character with two codes (which reading says).
//
// Each run takes the same few thousand inputs. For a longer hunt:
//   KELVARA_FUZZ_INPUTS=300000 KELVARA_FUZZ_SEED=7 build/tests/tst_codecfuzz
#include "document/DocumentCodec.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QRandomGenerator>
#include <QTest>

namespace
{

constexpr TextEncoding kEncodings[] = {TextEncoding::Cp932,   TextEncoding::Utf8,
                                       TextEncoding::Utf16LE, TextEncoding::Utf16BE,
                                       TextEncoding::EucJp,   TextEncoding::Iso2022Jp};

// Pieces that reach the codecs' corners: escape sequences, byte-order
// marks, lead bytes, NEC and IBM codes, the code points of byte escapes,
// EUC-JP's two forms of a character and bytes kept before them.
const QByteArray kPieces[] = {
    "\x1B$B",       "\x1B$@",       "\x1B(B",       "\x1B(J",       "\x1B(I",       "\x1B$(D",
    "\x1B",         "\xEF\xBB\xBF", "\xFF\xFE",     "\xFE\xFF",     "\x8E",         "\x8F",
    "\x8F\xB0\xA9", "\xAD\xF0",     "\xA4\xA2",     "\x87\x9A",     "\x81\xE6",     "\xFA\x5B",
    "\xED\x40",     "\xFA\x5C",     "\xEF\x9D\x81", "\xEE\x80\x80", "\xED\xA0\x80", "\xF0\x9F\x98",
    "\r\n",         "\x00",         "\x80",         "\xA0",         "\xFD",         "\"/",
    "y!",           "z~",           "#3",           "\xE3\x81\x82", "\x82\xA0",     "\xF9\xF0",
    "\x8F\xBB\xB3", "\xA2\xCC",     "\xFC\xFB",     "\xCB",         "\x8E\xFC\xFB", "\x8F\xA1",
};

qint64 setting(const char *name, qint64 fallback)
{
    bool ok = false;
    const qint64 value = qEnvironmentVariable(name).toLongLong(&ok);
    return ok ? value : fallback;
}

// The fixtures by name.
QMap<QString, QByteArray> fixtures()
{
    QMap<QString, QByteArray> all;
    const QDir folder(QStringLiteral(KELVARA_FIXTURES));
    for (const QString &name : folder.entryList({"*.html"})) {
        QFile file(folder.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            all.insert(name, file.readAll());
    }
    return all;
}

QByteArray randomBytes(QRandomGenerator &random, int length)
{
    QByteArray bytes(length, Qt::Uninitialized);
    // Half the time from a narrow alphabet, where the multi-byte forms of
    // one encoding meet often.
    const int from = random.bounded(2) ? random.bounded(256) : 0;
    const int span = from ? random.bounded(1, 257 - from) : 256;
    for (char &b : bytes)
        b = char(from + random.bounded(span));
    return bytes;
}

// Pieces and single bytes strung together, where codes of neighbouring
// pieces meet.
QByteArray strungPieces(QRandomGenerator &random)
{
    QByteArray bytes;
    for (int i = random.bounded(1, 13); i > 0; --i) {
        if (random.bounded(3) == 0)
            bytes += char(random.bounded(256));
        else
            bytes += kPieces[random.bounded(int(std::size(kPieces)))];
    }
    return bytes;
}

QByteArray mutate(QRandomGenerator &random, QByteArray bytes)
{
    const int steps = random.bounded(1, 8);
    for (int i = 0; i < steps; ++i) {
        const qsizetype at = bytes.isEmpty() ? 0 : random.bounded(bytes.size() + 1);
        switch (random.bounded(5)) {
        case 0:
            if (at < bytes.size())
                bytes[at] = char(random.bounded(256));
            break;
        case 1:
            bytes.insert(at, kPieces[random.bounded(int(std::size(kPieces)))]);
            break;
        case 2:
            bytes.remove(at, random.bounded(1, 5));
            break;
        case 3:
            bytes.insert(at, randomBytes(random, random.bounded(1, 6)));
            break;
        default:
            bytes.insert(0, kPieces[random.bounded(10)]);
            break;
        }
    }
    return bytes;
}

QString hex(QByteArrayView bytes)
{
    return QString::fromLatin1(bytes.toByteArray().toHex(' '));
}

// Empty when the decoded document writes back as it should.
QString roundTripFault(const DecodedDocument &decoded, QByteArrayView bytes)
{
    const EncodedDocument encoded = encodeDocument(decoded.text, decoded.format);
    if (!encoded.unencodable.isEmpty())
        return QStringLiteral("reported unencodable characters");
    const DecodedDocument again = decodeAs(encoded.bytes, decoded.format.encoding);
    if (again.text != decoded.text)
        return QStringLiteral("wrote %1, which reads as another text").arg(hex(encoded.bytes));
    if (decoded.mixedForms.isEmpty() && encoded.bytes != bytes)
        return QStringLiteral("wrote other bytes: %1").arg(hex(encoded.bytes));
    // Written with one code each, the characters are no longer mixed.
    if (!again.mixedForms.isEmpty())
        return QStringLiteral("wrote %1, still mixing codes").arg(hex(encoded.bytes));
    return {};
}

// Empty when the document Open reads from bytes saves as it should.
QString openAndSaveFault(QByteArrayView bytes)
{
    const DecodedDocument opened = decodeDocument(bytes);
    const EncodedDocument saved = encodeDocument(opened.text, opened.format);
    if (!saved.unencodable.isEmpty())
        return QStringLiteral("reported unencodable characters");
    if (saved.bytes == bytes)
        return {};
    if (opened.mixedForms.isEmpty())
        return QStringLiteral("saved other bytes: %1").arg(hex(saved.bytes));
    const DecodedDocument reopened = decodeDocument(saved.bytes);
    if (reopened.text != opened.text || reopened.format.encoding != opened.format.encoding)
        return QStringLiteral("saved %1, which opens as another text").arg(hex(saved.bytes));
    return {};
}

// What goes wrong with bytes read as each encoding and as Open reads them,
// empty when nothing does.
QString faultOf(const QByteArray &bytes)
{
    for (const TextEncoding encoding : kEncodings) {
        const QString fault = roundTripFault(decodeAs(bytes, encoding), bytes);
        if (!fault.isEmpty())
            return QStringLiteral("%1 as %2: %3")
                .arg(hex(bytes), encodingDisplayName(encoding), fault);
    }
    const QString fault = openAndSaveFault(bytes);
    return fault.isEmpty() ? fault : QStringLiteral("%1 opened: %2").arg(hex(bytes), fault);
}

} // namespace

class TestCodecFuzz : public QObject
{
    Q_OBJECT

private slots:
    void everyFixtureWritesBackItsText_data();
    void everyFixtureWritesBackItsText();
    void everyInputWritesBackItsBytes();
};

void TestCodecFuzz::everyFixtureWritesBackItsText_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QMap<QString, QByteArray> all = fixtures();
    for (auto it = all.cbegin(); it != all.cend(); ++it)
        QTest::newRow(qPrintable(it.key())) << it.value();
}

void TestCodecFuzz::everyFixtureWritesBackItsText()
{
    QFETCH(QByteArray, bytes);
    const QString fault = faultOf(bytes);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void TestCodecFuzz::everyInputWritesBackItsBytes()
{
    const qint64 inputs = setting("KELVARA_FUZZ_INPUTS", 3000);
    QRandomGenerator random(quint32(setting("KELVARA_FUZZ_SEED", 14)));
    const QList<QByteArray> seeds = fixtures().values();
    QVERIFY(!seeds.isEmpty());

    for (qint64 n = 0; n < inputs; ++n) {
        const int kind = random.bounded(4);
        const QByteArray bytes = kind == 0   ? randomBytes(random, random.bounded(64))
                                 : kind == 1 ? strungPieces(random)
                                             : mutate(random, seeds[random.bounded(seeds.size())]);
        const QString fault = faultOf(bytes);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }
}

QTEST_APPLESS_MAIN(TestCodecFuzz)
#include "tst_codecfuzz.moc"
