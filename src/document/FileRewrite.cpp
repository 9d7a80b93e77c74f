#include "document/FileRewrite.h"

#include "document/ByteEscapeText.h"
#include "document/DocumentCodec.h"
#include "document/EncodingDetection.h"
#include "editor/Utf8Text.h"

#include <algorithm>

namespace
{

RewriteResult refused(RewriteOutcome outcome, const QString &reason)
{
    return {outcome, reason};
}

ReplacedBytes refusedBytes(RewriteOutcome outcome, const QString &reason)
{
    return {std::nullopt, refused(outcome, reason)};
}

ReplacedBytes notExact()
{
    return refusedBytes(
        RewriteOutcome::NotExact,
        QStringLiteral("置換すると、置換する部分のほかのバイトまで変わってしまいます。"));
}

qsizetype bomSize(const DocumentFormat &format)
{
    if (!format.hasBom)
        return 0;
    return format.encoding == TextEncoding::Utf8 ? 3 : 2;
}

// The text of decoded bytes with its byte escapes in the block `base`, so
// that it compares with a text decoded from the whole file.
QByteArray decodedText(QByteArrayView bytes, TextEncoding encoding, char16_t base)
{
    DecodedDocument decoded = decodeAs(bytes, encoding);
    const char16_t own = decoded.format.escapeBase;
    if (decoded.format.keepsInvalidBytes && own != base)
        return ByteEscapeText::rebased(decoded.text, own, base);
    return std::move(decoded.text);
}

// Every character of text in the encoding, or nothing when one is not
// representable. Byte escapes are written as their bytes.
std::optional<QByteArray> encodePiece(QStringView text, const DocumentFormat &body)
{
    EncodedDocument encoded = encodeDocument(text.toUtf8(), body);
    if (!encoded.unencodable.isEmpty())
        return std::nullopt;
    return std::move(encoded.bytes);
}

bool inOrderAndInside(const QList<TextReplacement> &replacements, QStringView text)
{
    qsizetype end = 0;
    for (const TextReplacement &r : replacements) {
        if (r.start < end || r.start + r.before.size() > text.size())
            return false;
        end = r.start + r.before.size();
    }
    return true;
}

QString replaced(QStringView text, const QList<TextReplacement> &replacements)
{
    QString result;
    qsizetype copied = 0;
    for (const TextReplacement &r : replacements) {
        result.append(text.sliced(copied, r.start - copied));
        result.append(r.after);
        copied = r.start + r.before.size();
    }
    result.append(text.sliced(copied));
    return result;
}

// Encodings whose characters are written one by one, each the same
// whatever stands around it: the file's bytes between the replacements are
// copied, and only the replacements are encoded.
std::optional<QByteArray> splice(QByteArrayView body, QStringView text,
                                 const QList<TextReplacement> &replacements,
                                 const DocumentFormat &format,
                                 const QList<QByteArray> &encodedAfter)
{
    QByteArray result;
    result.reserve(body.size());
    qsizetype byteAt = 0;
    qsizetype textAt = 0;
    // Takes the bytes of the next piece of text out of the body, checking
    // that they are that text.
    const auto take = [&](QStringView piece) -> std::optional<QByteArrayView> {
        const std::optional<QByteArray> bytes = encodePiece(piece, format);
        if (!bytes || byteAt + bytes->size() > body.size())
            return std::nullopt;
        const QByteArrayView slice = body.sliced(byteAt, bytes->size());
        if (decodedText(slice, format.encoding, format.escapeBase) != piece.toUtf8())
            return std::nullopt;
        byteAt += slice.size();
        return slice;
    };
    for (qsizetype i = 0; i < replacements.size(); ++i) {
        const TextReplacement &r = replacements[i];
        const std::optional<QByteArrayView> kept = take(text.sliced(textAt, r.start - textAt));
        if (!kept || !take(r.before))
            return std::nullopt;
        result.append(*kept);
        result.append(encodedAfter[i]);
        textAt = r.start + r.before.size();
    }
    const std::optional<QByteArrayView> rest = take(text.sliced(textAt));
    if (!rest || byteAt != body.size())
        return std::nullopt;
    result.append(*rest);
    return result;
}

} // namespace

ReplacedBytes replaceInFileBytes(QByteArrayView bytes, QList<TextReplacement> replacements)
{
    const DecodedDocument decoded = decodeDocument(bytes);
    const DocumentFormat &format = decoded.format;
    const QString text = textFromUtf8(decoded.text);
    std::sort(replacements.begin(), replacements.end(),
              [](const TextReplacement &a, const TextReplacement &b) { return a.start < b.start; });
    if (!inOrderAndInside(replacements, text))
        return refusedBytes(RewriteOutcome::TextDiffers,
                            QStringLiteral("置換する箇所がファイルの中にありません。"));
    for (const TextReplacement &r : replacements) {
        if (QStringView(text).sliced(r.start, r.before.size()) != r.before)
            return refusedBytes(RewriteOutcome::TextDiffers,
                                QStringLiteral("置換する文字列がファイルの中で変わっています。"));
    }

    DocumentFormat body = format;
    body.hasBom = false;
    QList<QByteArray> encodedAfter;
    const char16_t escapes = body.writtenEscapeBase();
    for (const TextReplacement &r : replacements) {
        // A character of the byte escapes' block in new text would be
        // written as a bare byte.
        const bool bareBytes = escapes && std::any_of(r.after.begin(), r.after.end(), [&](QChar c) {
                                   return ByteEscape::isEscape(c.unicode(), escapes);
                               });
        std::optional<QByteArray> encoded = bareBytes ? std::nullopt : encodePiece(r.after, body);
        if (!encoded)
            return refusedBytes(
                RewriteOutcome::Unencodable,
                QStringLiteral(
                    "置換後の文字列に、このファイルの文字コード（%1）で書けない文字があります。")
                    .arg(encodingDisplayName(format.encoding)));
        encodedAfter.append(std::move(*encoded));
    }

    const QString newText = replaced(text, replacements);
    QByteArray result;
    if (format.encoding == TextEncoding::Iso2022Jp) {
        // Its escape sequences depend on the characters around them: the
        // whole text is written again, which gives back the file's own bytes
        // everywhere but in the replacements and the switches beside them.
        if (encodeDocument(decoded.text, format).bytes != bytes)
            return notExact();
        result = encodeDocument(newText.toUtf8(), format).bytes;
    } else {
        const qsizetype bom = bomSize(format);
        std::optional<QByteArray> spliced =
            splice(bytes.sliced(bom), text, replacements, body, encodedAfter);
        if (!spliced)
            return notExact();
        result = bytes.first(bom).toByteArray() + *spliced;
    }

    // The new bytes must read back as the new text: a replacement may not
    // join the bytes beside it into other characters, nor make the file
    // read as another encoding.
    const DecodedDocument check = decodeDocument(result);
    const QByteArray expected = newText.toUtf8();
    const bool rebase =
        check.format.keepsInvalidBytes && check.format.escapeBase != format.escapeBase;
    const QByteArray readBack =
        rebase ? ByteEscapeText::rebased(check.text, check.format.escapeBase, format.escapeBase)
               : check.text;
    if (readBack != expected && check.format.encoding != format.encoding)
        return refusedBytes(
            RewriteOutcome::NotExact,
            QStringLiteral(
                "置換すると、ファイルの文字コードが別のものと判定されるようになります。"));
    if (readBack != expected)
        return notExact();
    return {std::move(result), {}};
}

RewriteResult rewriteFile(const QString &path, const QList<TextReplacement> &replacements,
                          const std::optional<FileStamp> &expected)
{
    const QString changed = QStringLiteral("読み込んだあとでファイルが変更されています。");
    QString reason;
    FileStamp stamp;
    const std::optional<QByteArray> bytes = readWholeFile(path, reason, &stamp);
    if (!bytes)
        return refused(RewriteOutcome::ReadFailed, reason);
    if (expected && *expected != stamp)
        return refused(RewriteOutcome::ChangedOnDisk, changed);
    ReplacedBytes replacedBytes = replaceInFileBytes(*bytes, replacements);
    if (!replacedBytes.bytes)
        return replacedBytes.result;
    // A write since the read would be lost: look once more just before.
    if (fileStamp(path) != stamp)
        return refused(RewriteOutcome::ChangedOnDisk, changed);
    bool fileChanged = false;
    if (!writeDocumentFile(path, *replacedBytes.bytes, reason, fileChanged))
        return refused(RewriteOutcome::WriteFailed, reason);
    return {};
}
