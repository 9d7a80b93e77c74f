#pragma once

#include <QByteArray>
#include <QString>

class UnencodableRecorder;

// UTF-8 and UTF-16 without their byte-order marks. Ill-formed input (a stray
// byte, a lone surrogate, an odd last byte) becomes byte escapes, counted in
// invalidBytes; when there are any, characters that look like byte escapes
// are escaped byte by byte too, so that encoding gives back every byte.

namespace Utf8Codec
{

enum class Content { Ascii, Utf8, Invalid };
// Whether the bytes are all ASCII, well-formed UTF-8 with other characters
// too, or not UTF-8.
Content classify(QByteArrayView bytes);

// To UTF-8 with byte escapes: a copy when the bytes are well-formed.
QByteArray decode(QByteArrayView bytes, qsizetype &invalidBytes);
QByteArray encode(QStringView text, bool writeEscapes, UnencodableRecorder &unencodable);

} // namespace Utf8Codec

namespace Utf16Codec
{

QString decode(QByteArrayView bytes, bool bigEndian, qsizetype &invalidBytes);
QByteArray encode(QStringView text, bool bigEndian, bool writeEscapes,
                  UnencodableRecorder &unencodable);

} // namespace Utf16Codec
