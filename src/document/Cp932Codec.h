#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

class UnencodableRecorder;

// Windows' code page 932, exactly as Windows reads and writes it, to and from
// UTF-8, the editor's own storage.
namespace Cp932Codec
{

// Bytes that form no character (a lead byte without a fitting trail byte, a
// pair Windows leaves undefined) become byte escapes, counted in
// invalidBytes.
QByteArray decode(QByteArrayView bytes, qsizetype &invalidBytes);

// Byte escapes are written as their bytes when writeEscapes is set. Gives
// nothing when a character is outside the code page (or the input is not
// well-formed UTF-8); findUnencodable() then tells which.
std::optional<QByteArray> encode(QByteArrayView utf8, bool writeEscapes);

void findUnencodable(QStringView text, bool writeEscapes, UnencodableRecorder &unencodable);

} // namespace Cp932Codec
