/*
 * Wraps ICU converters, opened by name, so that decoding turns every byte the converter rejects
 * into a byte escape and counts it, and encoding refuses any text holding a character outside the
 * converter's round-trip set. Each call opens its own converter, held by a unique_ptr that closes
 * it on return. decode installs escapeInvalidBytes as the to-Unicode callback, with invalidBytes
 * as its context. encode first runs recordUnencodable over the whole text, converts only when
 * nothing was recorded, and installs writeEscapes so escape characters go out as their bytes. Both
 * conversion loops grow the buffer and call ICU again while it reports a full buffer.
 */
#include "document/IcuCodec.h"

#include "document/ByteEscape.h"
#include "document/TextIssues.h"

#include <memory>
#include <unicode/ucnv.h>
#include <unicode/ucnv_cb.h>
#include <unicode/uset.h>

namespace
{

struct ConverterCloser {
    void operator()(UConverter *converter) const { ucnv_close(converter); }
};
using Converter = std::unique_ptr<UConverter, ConverterCloser>;

struct SetCloser {
    void operator()(USet *set) const { uset_close(set); }
};
using UnicodeSet = std::unique_ptr<USet, SetCloser>;

// An unknown converter name stops the program through qFatal instead of returning an empty
// converter.
Converter openConverter(const char *name)
{
    UErrorCode error = U_ZERO_ERROR;
    Converter converter(ucnv_open(name, &error));
    if (U_FAILURE(error))
        qFatal("ICU has no %s converter: %s", name, u_errorName(error));
    return converter;
}

bool isConversionError(UConverterCallbackReason reason)
{
    return reason == UCNV_UNASSIGNED || reason == UCNV_ILLEGAL || reason == UCNV_IRREGULAR;
}

void escapeInvalidBytes(const void *context, UConverterToUnicodeArgs *args, const char *codeUnits,
                        int32_t length, UConverterCallbackReason reason, UErrorCode *error)
{
    // Other callback reasons, such as reset or close, return with the error left as ICU set it.
    if (!isConversionError(reason))
        return;
    *error = U_ZERO_ERROR;
    // Each rejected byte becomes its own escape, so a two-byte illegal sequence gives two escape
    // characters. The context is decode's invalidBytes, which counts them.
    for (int32_t i = 0; i < length; ++i) {
        const UChar escape = ByteEscape::fromByte(uchar(codeUnits[i]));
        ucnv_cbToUWriteUChars(args, &escape, 1, 0, error);
    }
    *static_cast<qsizetype *>(const_cast<void *>(context)) += length;
}

void writeEscapes(const void *, UConverterFromUnicodeArgs *args, const UChar *, int32_t,
                  UChar32 codePoint, UConverterCallbackReason reason, UErrorCode *error)
{
    // Only byte escapes reach here: the text was checked beforehand.
    if (!isConversionError(reason) || codePoint > 0xFFFF ||
        !ByteEscape::isEscape(char16_t(codePoint)))
        return;
    *error = U_ZERO_ERROR;
    // Clearing the error and writing the single byte lets ICU carry on past the escape. For any
    // other code point the error stays set and conversion stops.
    const char byte = ByteEscape::toByte(char16_t(codePoint));
    ucnv_cbFromUWriteBytes(args, &byte, 1, 0, error);
}

// ICU writes some characters by a fallback that reads back as another
// character (half-width katakana in ISO-2022-JP become full-width ones), so
// only characters that come back as themselves count as encodable.
void recordUnencodable(UConverter *converter, QStringView text, bool writeEscapes,
                       UnencodableRecorder &unencodable)
{
    UErrorCode error = U_ZERO_ERROR;
    // The round-trip set leaves out fallback mappings, so uset_contains accepts only characters
    // that decode back unchanged.
    const UnicodeSet roundTrip(uset_openEmpty());
    ucnv_getUnicodeSet(converter, roundTrip.get(), UCNV_ROUNDTRIP_SET, &error);
    // A high surrogate followed by a low one is tested as one code point and skips two units. A
    // lone surrogate is never wellFormed and is recorded. unencodable.add returns how far to step.
    for (qsizetype i = 0; i < text.size();) {
        const char16_t c = text[i].unicode();
        const bool pair =
            QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        const char32_t codePoint = pair ? QChar::surrogateToUcs4(c, text[i + 1].unicode()) : c;
        const bool wellFormed = pair || !QChar::isSurrogate(c);
        // When escapes are written, an escape character needs no lookup, because the from-Unicode
        // callback writes it as its byte.
        if (writeEscapes && ByteEscape::isEscape(c))
            ++i;
        else if (wellFormed && uset_contains(roundTrip.get(), UChar32(codePoint)))
            i += pair ? 2 : 1;
        else
            i += unencodable.add(i);
    }
}

} // namespace

QString IcuCodec::decode(const char *converterName, QByteArrayView bytes, qsizetype &invalidBytes)
{
    const Converter converter = openConverter(converterName);
    invalidBytes = 0;
    UErrorCode error = U_ZERO_ERROR;
    ucnv_setToUCallBack(converter.get(), escapeInvalidBytes, &invalidBytes, nullptr, nullptr,
                        &error);
    QString text;
    const char *source = bytes.data();
    const char *const sourceEnd = source + bytes.size();
    qsizetype written = 0;
    do {
        // Each pass makes room for what is written so far, plus one unit per unread byte, plus 16
        // spare units. ICU resumes from where source and target stopped, with flush set.
        text.resize(written + (sourceEnd - source) + 16);
        error = U_ZERO_ERROR;
        UChar *const begin = reinterpret_cast<UChar *>(text.data());
        UChar *target = begin + written;
        ucnv_toUnicode(converter.get(), &target, begin + text.size(), &source, sourceEnd, nullptr,
                       true, &error);
        written = target - begin;
    } while (error == U_BUFFER_OVERFLOW_ERROR);
    text.truncate(written);
    // Not expected with the callback above; the bytes are kept all the same.
    for (; U_FAILURE(error) && source < sourceEnd; ++source, ++invalidBytes)
        text.append(QChar(ByteEscape::fromByte(uchar(*source))));
    return text;
}

QByteArray IcuCodec::encode(const char *converterName, QStringView text, bool writeEscapes,
                            UnencodableRecorder &unencodable)
{
    const Converter converter = openConverter(converterName);
    recordUnencodable(converter.get(), text, writeEscapes, unencodable);
    if (!unencodable.result().isEmpty())
        return {};
    UErrorCode error = U_ZERO_ERROR;
    ucnv_setFromUCallBack(converter.get(), ::writeEscapes, nullptr, nullptr, nullptr, &error);
    QByteArray bytes;
    const UChar *source = reinterpret_cast<const UChar *>(text.utf16());
    const UChar *const sourceEnd = source + text.size();
    qsizetype written = 0;
    do {
        // The room is three bytes per unread UTF-16 unit plus 16 spare bytes, grown again on
        // overflow.
        bytes.resize(written + (sourceEnd - source) * 3 + 16);
        error = U_ZERO_ERROR;
        char *target = bytes.data() + written;
        ucnv_fromUnicode(converter.get(), &target, bytes.data() + bytes.size(), &source, sourceEnd,
                         nullptr, true, &error);
        written = target - bytes.data();
    } while (error == U_BUFFER_OVERFLOW_ERROR);
    // The position recorded is where ICU stopped, capped at the text's last unit.
    if (U_FAILURE(error)) // not expected: the text was checked above
        unencodable.add(
            qMin(source - reinterpret_cast<const UChar *>(text.utf16()), text.size() - 1));
    bytes.truncate(written);
    return bytes;
}
