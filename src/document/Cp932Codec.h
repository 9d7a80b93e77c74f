#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

class CodeFormsRecorder;
struct CodeForms;
class UnencodableRecorder;

// Windows' code page 932, exactly as Windows reads and writes it, to and from
// UTF-8, the editor's own storage.
namespace Cp932Codec
{

// Bytes that form no character (a lead byte without a fitting trail byte, a
// pair Windows leaves undefined) become byte escapes of ByteEscape::kBase,
// counted in invalidBytes. The codes of characters with two codes go to
// forms, when given.
QByteArray decode(QByteArrayView bytes, qsizetype &invalidBytes,
                  CodeFormsRecorder *forms = nullptr);

// Byte escapes of escapeBase are written as their bytes (none when it is
// 0); forms picks the code of characters with two. Gives nothing when a
// character is outside the code page (or the input is not well-formed
// UTF-8); findUnencodable() then tells which.
std::optional<QByteArray> encode(QByteArrayView utf8, char16_t escapeBase, const CodeForms &forms);

void findUnencodable(QStringView text, char16_t escapeBase, UnencodableRecorder &unencodable);

// The code Windows writes a character as (see Cp932Tables::encoded).
quint32 usualCode(char16_t c);

} // namespace Cp932Codec
