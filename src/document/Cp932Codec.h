#pragma once

#include <QByteArray>
#include <QString>

class UnencodableRecorder;

// Windows' code page 932, exactly as Windows reads and writes it.
namespace Cp932Codec
{

// Bytes that form no character (a lead byte without a fitting trail byte, a
// pair Windows leaves undefined) become byte escapes, counted in
// invalidBytes.
QString decode(QByteArrayView bytes, qsizetype &invalidBytes);

// Characters outside the code page are left out and recorded; byte escapes
// are written as their bytes when writeEscapes is set.
QByteArray encode(QStringView text, bool writeEscapes, UnencodableRecorder &unencodable);

} // namespace Cp932Codec
