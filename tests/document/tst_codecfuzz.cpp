// Seeded fuzzing of the document codecs: every input, read as each
// encoding and as Open detects it, writes back to the very same bytes (or,
// for a file that writes one character with two codes, says so and reads
// back as the same text).
//
// Each run takes the same few thousand inputs. For a longer hunt:
//   KELVARA_FUZZ_INPUTS=300000 KELVARA_FUZZ_SEED=7 build/tests/tst_codecfuzz
#include "document/DocumentCodec.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTest>

namespace
{

constexpr TextEncoding kEncodings[] = {TextEncoding::Cp932,   TextEncoding::Utf8,
                                       TextEncoding::Utf16LE, TextEncoding::Utf16BE,
                                       TextEncoding::EucJp,   TextEncoding::Iso2022Jp};

// Pieces that reach the codecs' corners: escape sequences, byte-order
// marks, lead bytes, NEC and IBM codes, the code points of byte escapes.
const QByteArray kPieces[] = {
    "\x1B$B",       "\x1B$@",       "\x1B(B",       "\x1B(J",       "\x1B(I",       "\x1B$(D",
    "\x1B",         "\xEF\xBB\xBF", "\xFF\xFE",     "\xFE\xFF",     "\x8E",         "\x8F",
    "\x8F\xB0\xA9", "\xAD\xF0",     "\xA4\xA2",     "\x87\x9A",     "\x81\xE6",     "\xFA\x5B",
    "\xED\x40",     "\xFA\x5C",     "\xEF\x9D\x81", "\xEE\x80\x80", "\xED\xA0\x80", "\xF0\x9F\x98",
    "\r\n",         "\x00",         "\x80",         "\xA0",         "\xFD",         "\"/",
    "y!",           "z~",           "#3",           "\xE3\x81\x82", "\x82\xA0",
};

qint64 setting(const char *name, qint64 fallback)
{
    bool ok = false;
    const qint64 value = qEnvironmentVariable(name).toLongLong(&ok);
    return ok ? value : fallback;
}

QList<QByteArray> fixtures()
{
    QList<QByteArray> all;
    const QDir folder(QStringLiteral(KELVARA_FIXTURES));
    for (const QString &name : folder.entryList({"*.html"})) {
        QFile file(folder.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            all << file.readAll();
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

// Empty when the decoded document writes back as it should.
QString roundTripFault(const DecodedDocument &decoded, QByteArrayView bytes)
{
    const EncodedDocument encoded = encodeDocument(decoded.text, decoded.format);
    if (!encoded.unencodable.isEmpty())
        return QStringLiteral("reported unencodable characters");
    if (decoded.mixedForms.isEmpty())
        return encoded.bytes == bytes ? QString() : QStringLiteral("wrote other bytes");
    // Written with one code each: the characters stay.
    const DecodedDocument again = decodeAs(encoded.bytes, decoded.format.encoding);
    return again.text == decoded.text ? QString() : QStringLiteral("changed mixed characters");
}

QString hex(QByteArrayView bytes)
{
    return QString::fromLatin1(bytes.toByteArray().toHex(' '));
}

} // namespace

class TestCodecFuzz : public QObject
{
    Q_OBJECT

private slots:
    void everyInputWritesBackItsBytes();
};

void TestCodecFuzz::everyInputWritesBackItsBytes()
{
    const qint64 inputs = setting("KELVARA_FUZZ_INPUTS", 3000);
    QRandomGenerator random(quint32(setting("KELVARA_FUZZ_SEED", 14)));
    const QList<QByteArray> seeds = fixtures();
    QVERIFY(!seeds.isEmpty());

    for (qint64 n = 0; n < inputs; ++n) {
        const QByteArray bytes = random.bounded(3) == 0
                                     ? randomBytes(random, random.bounded(64))
                                     : mutate(random, seeds[random.bounded(seeds.size())]);
        for (const TextEncoding encoding : kEncodings) {
            const DecodedDocument decoded = decodeAs(bytes, encoding);
            const QString fault = roundTripFault(decoded, bytes);
            QVERIFY2(fault.isEmpty(),
                     qPrintable(QStringLiteral("%1 as %2: %3")
                                    .arg(hex(bytes), encodingDisplayName(encoding), fault)));
        }
        const DecodedDocument opened = decodeDocument(bytes);
        const EncodedDocument saved = encodeDocument(opened.text, opened.format);
        QVERIFY2(saved.unencodable.isEmpty() &&
                     (saved.bytes == bytes || !opened.mixedForms.isEmpty()),
                 qPrintable(QStringLiteral("%1 opened as %2")
                                .arg(hex(bytes), encodingDisplayName(opened.format.encoding))));
    }
}

QTEST_APPLESS_MAIN(TestCodecFuzz)
#include "tst_codecfuzz.moc"
