/*
 * Writes and reads a recovery file as one QDataStream record: marker and version, the path, the
 * DocumentFormat fields, then the UTF-8 text with its length. parseRecoveryBytes must read the
 * fields in exactly the order recoveryBytes writes them.
 */
#include "document/RecoveryFile.h"

#include <QDataStream>
#include <QIODevice>

namespace
{

constexpr quint32 kMarker = 0x4b4c5652; // "KLVR"
constexpr quint32 kVersion = 1;
// Fixed so that writing and reading serialize alike under any Qt build.
constexpr auto kStreamVersion = QDataStream::Qt_6_4;

} // namespace

QByteArray recoveryBytes(QByteArrayView utf8, const QString &path, const DocumentFormat &format)
{
    QByteArray bytes;
    // Room for the text, the path as UTF-16 and the fixed-size fields.
    bytes.reserve(utf8.size() + path.size() * 2 + 64);
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(kStreamVersion);
    out << kMarker << kVersion << path << qint32(format.encoding) << format.hasBom
        << format.keepsInvalidBytes << quint16(format.escapeBase)
        << qint8(format.kanjiDesignation) << qint8(format.oneByteDesignation)
        << format.escapeSequencesKept;
    out.writeBytes(utf8.constData(), uint(utf8.size()));
    return bytes;
}

std::optional<UnsavedDocument> parseRecoveryBytes(const QByteArray &bytes)
{
    QDataStream in(bytes);
    in.setVersion(kStreamVersion);
    quint32 marker = 0;
    quint32 version = 0;
    in >> marker >> version;
    if (marker != kMarker || version != kVersion)
        return std::nullopt;
    UnsavedDocument document;
    qint32 encoding = 0;
    quint16 escapeBase = 0;
    qint8 kanji = 0;
    qint8 oneByte = 0;
    in >> document.path >> encoding >> document.format.hasBom >> document.format.keepsInvalidBytes >>
        escapeBase >> kanji >> oneByte >> document.format.escapeSequencesKept;
    document.format.escapeBase = char16_t(escapeBase);
    document.format.kanjiDesignation = char(kanji);
    document.format.oneByteDesignation = char(oneByte);
    in >> document.utf8;
    // A damaged or short record, trailing bytes, or an encoding number outside 0 through Iso2022Jp
    // all give nothing rather than a partial document.
    if (in.status() != QDataStream::Ok || !in.atEnd() || encoding < 0 ||
        encoding > qint32(TextEncoding::Iso2022Jp))
        return std::nullopt;
    document.format.encoding = TextEncoding(encoding);
    return document;
}
