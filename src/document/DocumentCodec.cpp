/*
 * Picks the codec for each text encoding and runs it both ways between a file's bytes and the
 * editor's UTF-8. Reading detects the format, skips any byte-order mark, decodes, and notes kept
 * invalid bytes and characters written with two codes. ISO-2022-JP may be decoded a second time to
 * settle whether its escape sequences stay in the text. Writing first tries a direct road from
 * UTF-8 and otherwise goes through UTF-16 in encodeText, which also records what cannot be
 * written; the browser road encodes again with numeric references in place of such characters.
 */
#include "document/DocumentCodec.h"

#include "document/Cp932Codec.h"
#include "document/EncodingDetection.h"
#include "document/EucJpCodec.h"
#include "document/Iso2022JpCodec.h"
#include "document/UnicodeCodecs.h"
#include "editor/Utf8Text.h"

#include <QString>

#include <utility>

namespace
{

// Decodes one way and encodes the result back into written, so the caller can compare the round
// trip with the file. Kept escape sequences count toward keepsInvalidBytes as invalid bytes do.
DecodedDocument decodeIso2022JpAs(QByteArrayView bytes, bool keepEscapeSequences,
                                  QByteArray &written)
{
    DecodedDocument document;
    DocumentFormat &format = document.format;
    format.encoding = TextEncoding::Iso2022Jp;
    CodeFormsRecorder forms;
    const Iso2022JpCodec::Decoded decoded =
        Iso2022JpCodec::decode(bytes, ByteEscape::kBase, keepEscapeSequences, forms);
    format.kanjiDesignation = decoded.kanjiDesignation;
    format.oneByteDesignation = decoded.oneByteDesignation;
    format.escapeSequencesKept = keepEscapeSequences;
    format.keepsInvalidBytes = decoded.invalidBytes > 0 || keepEscapeSequences;
    format.forms = forms.result(Iso2022JpCodec::usualCode);
    document.mixedForms = forms.mixed();
    document.text = decoded.text.toUtf8();
    UnencodableRecorder unencodable(decoded.text);
    written = Iso2022JpCodec::encode(decoded.text, format, unencodable);
    return document;
}

// ISO-2022-JP is read without its escape sequences when writing the text
// gives the file back (or gives what keeping them would give, for a file
// that mixes the codes of a character); otherwise they stay in the text
// (see DocumentFormat::escapeSequencesKept).
DecodedDocument decodeIso2022Jp(QByteArrayView bytes)
{
    QByteArray withoutEscapes, withEscapes;
    DecodedDocument document = decodeIso2022JpAs(bytes, false, withoutEscapes);
    if (withoutEscapes == bytes)
        return document;
    // Reached only when the plain reading does not give the file back, so most files are decoded
    // once.
    DecodedDocument kept = decodeIso2022JpAs(bytes, true, withEscapes);
    return withEscapes == withoutEscapes ? document : kept;
}

// What a decoder met, for the document and the message on opening it.
void noteDecoding(DecodedDocument &document, qsizetype invalidBytes, const CodeFormsRecorder &forms)
{
    // decodeDocument and decodeAs scan the text for byte escapes only when this is set.
    document.format.keepsInvalidBytes = invalidBytes > 0;
    document.mixedForms = forms.mixed();
    document.mixedFormsHeldBack = forms.mixedHeldBack();
}

// The length of the next piece of CP932 to decode on its own: it ends
// after a byte below 0x40, which is neither a lead nor a trail byte, so the
// pieces decode as the whole would.
qsizetype cp932PieceLength(QByteArrayView rest, qsizetype piece)
{
    if (rest.size() <= piece)
        return rest.size();
    // Searches back from the full piece length to just past its half: with piece 2097152, the
    // bytes at indexes 2097151 down to 1048576 are checked, and if the last byte below 0x40 is a
    // newline at 2097100, the piece is 2097101 bytes. With no such byte in that half, the rest
    // goes as one piece.
    for (qsizetype at = piece; at > piece / 2; --at) {
        if (static_cast<uchar>(rest[at - 1]) < 0x40)
            return at;
    }
    return rest.size();
}

// CP932 and EUC-JP record the codes of characters that have two, and keep format.forms built from
// them with each codec's usual code.
DecodedDocument decodeText(QByteArrayView bytes, TextEncoding encoding)
{
    DecodedDocument document;
    DocumentFormat &format = document.format;
    format.encoding = encoding;
    qsizetype invalidBytes = 0;
    CodeFormsRecorder forms;
    switch (encoding) {
    case TextEncoding::Cp932:
        document.text = Cp932Codec::decode(bytes, invalidBytes, &forms);
        format.forms = forms.result(Cp932Codec::usualCode);
        break;
    case TextEncoding::Utf8:
        document.text = Utf8Codec::decode(bytes, invalidBytes, format.escapeBase);
        break;
    case TextEncoding::Utf16LE:
    case TextEncoding::Utf16BE:
        // The UTF-16 and EUC-JP codecs give UTF-16 text, turned into UTF-8 here.
        document.text = Utf16Codec::decode(bytes, encoding == TextEncoding::Utf16BE, invalidBytes,
                                           format.escapeBase)
                            .toUtf8();
        break;
    case TextEncoding::EucJp:
        document.text = EucJpCodec::decode(bytes, ByteEscape::kBase, invalidBytes, forms).toUtf8();
        format.forms = forms.result(EucJpCodec::usualCode);
        break;
    case TextEncoding::Iso2022Jp:
        // Returns before noteDecoding, which would set keepsInvalidBytes from the invalid count
        // alone and lose the kept escape sequences that decodeIso2022JpAs counted in it.
        return decodeIso2022Jp(bytes);
    }
    noteDecoding(document, invalidBytes, forms);
    return document;
}

// The road through UTF-16, for the encodings and cases that the direct
// UTF-8 roads leave: it finds what cannot be written, with its line.
QByteArray encodeText(QStringView text, const DocumentFormat &format,
                      UnencodableRecorder &unencodable)
{
    const char16_t escapes = format.writtenEscapeBase();
    switch (format.encoding) {
    case TextEncoding::Cp932:
        // Only finds what is unencodable: encodeDocument comes here for CP932 after the direct
        // encoder has failed, and unencodablePositions reads only the recorder.
        Cp932Codec::findUnencodable(text, escapes, unencodable);
        return {};
    case TextEncoding::Utf8:
        return Utf8Codec::encode(text, escapes, unencodable);
    case TextEncoding::Utf16LE:
        return Utf16Codec::encode(text, false, escapes, unencodable);
    case TextEncoding::Utf16BE:
        return Utf16Codec::encode(text, true, escapes, unencodable);
    case TextEncoding::EucJp:
        return EucJpCodec::encode(text, format, unencodable);
    case TextEncoding::Iso2022Jp:
        return Iso2022JpCodec::encode(text, format, unencodable);
    }
    Q_UNREACHABLE();
}

QByteArrayView bomOf(const DocumentFormat &format)
{
    // Only the Unicode encodings have a mark; the others give none even with hasBom set.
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

// Decodes the text after the byte-order mark, in the format detected.
DecodedDocument decodeDetected(QByteArrayView bytes, const DocumentFormat &detected)
{
    // With no mark the slice is the whole input. decodeText never sets hasBom, so it is copied
    // from detection.
    DecodedDocument document = decodeText(bytes.sliced(bomOf(detected).size()), detected.encoding);
    document.format.hasBom = detected.hasBom;
    return document;
}

} // namespace

DecodedDocument decodeDocument(QByteArrayView bytes)
{
    DecodedDocument document = decodeDetected(bytes, detectFormat(bytes));
    // The text is scanned for byte escapes only when the decoder kept some, sparing a pass over
    // the usual file.
    if (document.format.keepsInvalidBytes)
        document.invalidBytes = findInvalidBytes(document.text, document.format.escapeBase);
    return document;
}

DecodedDocument decodeDocumentInPieces(QByteArrayView bytes,
                                       const std::function<void(QByteArray)> &piece)
{
    constexpr qsizetype kPiece = 2 << 20;
    const DocumentFormat detected = detectFormat(bytes);
    // Only CP932 is split, in pieces of 2 << 20 = 2,097,152 bytes at most; any other file is
    // decoded whole and handed over in one piece, leaving document.text empty.
    if (detected.encoding != TextEncoding::Cp932) {
        DecodedDocument document = decodeDetected(bytes, detected);
        piece(std::exchange(document.text, {}));
        return document;
    }
    DecodedDocument document;
    document.format.encoding = TextEncoding::Cp932;
    qsizetype invalidBytes = 0;
    // One recorder for all pieces, so a character written one way in one piece and the other way
    // in another still counts as mixed.
    CodeFormsRecorder forms;
    for (qsizetype done = 0; done < bytes.size();) {
        const QByteArrayView part =
            bytes.sliced(done, cp932PieceLength(bytes.sliced(done), kPiece));
        done += part.size();
        qsizetype invalidInPart = 0;
        QByteArray text = Cp932Codec::decode(part, invalidInPart, &forms);
        invalidBytes += invalidInPart;
        piece(std::move(text));
    }
    document.format.forms = forms.result(Cp932Codec::usualCode);
    noteDecoding(document, invalidBytes, forms);
    return document;
}

DecodedDocument decodeAs(QByteArrayView bytes, TextEncoding encoding)
{
    // No mark is looked for: a leading mark is decoded as text and hasBom keeps its default.
    DecodedDocument document = decodeText(bytes, encoding);
    if (document.format.keepsInvalidBytes)
        document.invalidBytes = findInvalidBytes(document.text, document.format.escapeBase);
    return document;
}

EncodedDocument encodeDocument(QByteArrayView text, const DocumentFormat &format)
{
    // The usual cases go straight from UTF-8.
    if (format.encoding == TextEncoding::Cp932) {
        // When a character is outside CP932 the encoder gives nothing, and the UTF-16 road below
        // only collects the unencodable characters, so the result's bytes are empty.
        if (std::optional<QByteArray> bytes =
                Cp932Codec::encode(text, format.writtenEscapeBase(), format.forms))
            return {std::move(*bytes), {}};
    } else if (format.encoding == TextEncoding::Utf8 && !format.keepsInvalidBytes &&
               Utf8Codec::classify(text) != Utf8Codec::Content::Invalid) {
        // Valid UTF-8 with no byte escapes to turn back into bytes is already the file's body.
        return withBom(format, text);
    }
    const QString utf16 = textFromUtf8(text);
    UnencodableRecorder unencodable(utf16);
    const QByteArray body = encodeText(utf16, format, unencodable);
    return withBom(format, body, unencodable.result());
}

QList<qsizetype> unencodablePositions(QStringView text, const DocumentFormat &format)
{
    // encodeText runs only for its recorder; the bytes it gives are thrown away.
    UnencodableRecorder unencodable(text);
    encodeText(text, format, unencodable);
    return unencodable.positions();
}

NumericReference numericReferenceAt(QStringView text, qsizetype at)
{
    // The bounds check comes before the next unit is read. U+1F600, stored as D83D DE00, gives
    // "&#x1F600;" with length 2.
    const bool pair = QChar::isHighSurrogate(text[at].unicode()) && at + 1 < text.size() &&
                      text[at + 1].isLowSurrogate();
    // A lone surrogate is no character: the page shows the replacement
    // character a browser shows for it.
    const char32_t codePoint =
        pair ? QChar::surrogateToUcs4(text[at], text[at + 1])
             : (QChar::isSurrogate(text[at].unicode()) ? 0xFFFD : text[at].unicode());
    return {QStringLiteral("&#x") + QString::number(uint(codePoint), 16).toUpper() +
                QLatin1Char(';'),
            pair ? 2 : 1};
}

QString referenceUnencodable(QString text, const DocumentFormat &format)
{
    const QList<qsizetype> positions = unencodablePositions(text, format);
    if (positions.isEmpty())
        return text;
    QString out;
    out.reserve(text.size() + positions.size() * 8);
    qsizetype done = 0;
    // Copies the text between positions unchanged and skips the code units each reference
    // replaces; the reserve allows about eight extra units per reference.
    for (const qsizetype at : positions) {
        out.append(QStringView(text).sliced(done, at - done));
        const NumericReference reference = numericReferenceAt(text, at);
        out += reference.text;
        done = at + reference.length;
    }
    out.append(QStringView(text).sliced(done));
    return out;
}

QByteArray encodeForBrowser(QByteArrayView text, const DocumentFormat &format)
{
    EncodedDocument encoded = encodeDocument(text, format);
    if (encoded.unencodable.isEmpty())
        return encoded.bytes;
    // The second encoding's unencodable list is dropped; only its bytes are returned.
    return encodeDocument(referenceUnencodable(textFromUtf8(text), format).toUtf8(), format).bytes;
}
