#include "document/DocumentCodec.h"

#include "document/Cp932Codec.h"
#include "document/EncodingDetection.h"
#include "document/IcuCodec.h"
#include "document/UnicodeCodecs.h"

namespace
{

constexpr const char *kEucJpConverter = "EUC-JP";
constexpr const char *kIso2022JpConverter = "ISO-2022-JP";

QString decodeText(QByteArrayView bytes, TextEncoding encoding, qsizetype &invalidBytes)
{
    switch (encoding) {
    case TextEncoding::Cp932:
        return Cp932Codec::decode(bytes, invalidBytes);
    case TextEncoding::Utf8:
        return Utf8Codec::decode(bytes, invalidBytes);
    case TextEncoding::Utf16LE:
        return Utf16Codec::decode(bytes, false, invalidBytes);
    case TextEncoding::Utf16BE:
        return Utf16Codec::decode(bytes, true, invalidBytes);
    case TextEncoding::EucJp:
        return IcuCodec::decode(kEucJpConverter, bytes, invalidBytes);
    case TextEncoding::Iso2022Jp:
        return IcuCodec::decode(kIso2022JpConverter, bytes, invalidBytes);
    }
    Q_UNREACHABLE();
}

QByteArray encodeText(QStringView text, const DocumentFormat &format,
                      UnencodableRecorder &unencodable)
{
    const bool escapes = format.keepsInvalidBytes;
    switch (format.encoding) {
    case TextEncoding::Cp932:
        return Cp932Codec::encode(text, escapes, unencodable);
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

} // namespace

DecodedDocument decodeDocument(QByteArrayView bytes)
{
    DecodedDocument document;
    document.format = detectFormat(bytes);
    const qsizetype bom = document.format.hasBom ? bomOf(document.format).size() : 0;
    qsizetype invalidBytes = 0;
    document.text = decodeText(bytes.sliced(bom), document.format.encoding, invalidBytes);
    if (invalidBytes > 0) {
        document.format.keepsInvalidBytes = true;
        document.invalidBytes = findInvalidBytes(document.text);
    }
    return document;
}

EncodedDocument encodeDocument(QStringView text, const DocumentFormat &format)
{
    EncodedDocument document;
    UnencodableRecorder unencodable(text);
    QByteArray body = encodeText(text, format, unencodable);
    document.unencodable = unencodable.result();
    if (format.hasBom) {
        document.bytes.reserve(body.size() + 3);
        document.bytes.append(bomOf(format));
        document.bytes.append(body);
    } else {
        document.bytes = std::move(body);
    }
    return document;
}
