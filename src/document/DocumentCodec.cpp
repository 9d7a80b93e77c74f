#include "document/DocumentCodec.h"

#include "document/Cp932Codec.h"
#include "document/EncodingDetection.h"
#include "document/IcuCodec.h"
#include "document/UnicodeCodecs.h"

#include <QString>

namespace
{

constexpr const char *kEucJpConverter = "EUC-JP";
constexpr const char *kIso2022JpConverter = "ISO-2022-JP";

QByteArray decodeText(QByteArrayView bytes, TextEncoding encoding, qsizetype &invalidBytes)
{
    switch (encoding) {
    case TextEncoding::Cp932:
        return Cp932Codec::decode(bytes, invalidBytes);
    case TextEncoding::Utf8:
        return Utf8Codec::decode(bytes, invalidBytes);
    case TextEncoding::Utf16LE:
        return Utf16Codec::decode(bytes, false, invalidBytes).toUtf8();
    case TextEncoding::Utf16BE:
        return Utf16Codec::decode(bytes, true, invalidBytes).toUtf8();
    case TextEncoding::EucJp:
        return IcuCodec::decode(kEucJpConverter, bytes, invalidBytes).toUtf8();
    case TextEncoding::Iso2022Jp:
        return IcuCodec::decode(kIso2022JpConverter, bytes, invalidBytes).toUtf8();
    }
    Q_UNREACHABLE();
}

// The road through UTF-16, for the encodings and cases that the direct
// UTF-8 roads leave: it finds what cannot be written, with its line.
QByteArray encodeText(QStringView text, const DocumentFormat &format,
                      UnencodableRecorder &unencodable)
{
    const bool escapes = format.keepsInvalidBytes;
    switch (format.encoding) {
    case TextEncoding::Cp932:
        Cp932Codec::findUnencodable(text, escapes, unencodable);
        return {};
    case TextEncoding::Utf8:
        return Utf8Codec::encode(text, escapes, unencodable);
    case TextEncoding::Utf16LE:
        return Utf16Codec::encode(text, false, escapes, unencodable);
    case TextEncoding::Utf16BE:
        return Utf16Codec::encode(text, true, escapes, unencodable);
    case TextEncoding::EucJp:
        return IcuCodec::encode(kEucJpConverter, text, escapes, unencodable);
    case TextEncoding::Iso2022Jp:
        return IcuCodec::encode(kIso2022JpConverter, text, escapes, unencodable);
    }
    Q_UNREACHABLE();
}

QByteArrayView bomOf(const DocumentFormat &format)
{
    if (!format.hasBom)
        return {};
    switch (format.encoding) {
    case TextEncoding::Utf8:
        return "\xEF\xBB\xBF";
    case TextEncoding::Utf16LE:
        return "\xFF\xFE";
    case TextEncoding::Utf16BE:
        return "\xFE\xFF";
    default:
        return {};
    }
}

EncodedDocument withBom(const DocumentFormat &format, QByteArrayView body,
                        UnencodableChars unencodable = {})
{
    EncodedDocument document{{}, std::move(unencodable)};
    const QByteArrayView bom = bomOf(format);
    document.bytes.reserve(bom.size() + body.size());
    document.bytes.append(bom);
    document.bytes.append(body);
    return document;
}

} // namespace

DecodedDocument decodeDocument(QByteArrayView bytes)
{
    DecodedDocument document;
    document.format = detectFormat(bytes);
    qsizetype invalidBytes = 0;
    document.text = decodeText(bytes.sliced(bomOf(document.format).size()),
                               document.format.encoding, invalidBytes);
    if (invalidBytes > 0) {
        document.format.keepsInvalidBytes = true;
        document.invalidBytes = findInvalidBytes(document.text);
    }
    return document;
}

EncodedDocument encodeDocument(QByteArrayView text, const DocumentFormat &format)
{
    // The usual cases go straight from UTF-8.
    if (format.encoding == TextEncoding::Cp932) {
        if (std::optional<QByteArray> bytes = Cp932Codec::encode(text, format.keepsInvalidBytes))
            return {std::move(*bytes), {}};
    } else if (format.encoding == TextEncoding::Utf8 && !format.keepsInvalidBytes &&
               Utf8Codec::classify(text) != Utf8Codec::Content::Invalid) {
        return withBom(format, text);
    }
    const QString utf16 = QString::fromUtf8(text);
    UnencodableRecorder unencodable(utf16);
    const QByteArray body = encodeText(utf16, format, unencodable);
    return withBom(format, body, unencodable.result());
}
