#pragma once

#include <QByteArray>
#include <QString>

class UnencodableRecorder;

// UTF-8 and UTF-16 without their byte-order marks. Ill-formed input (a stray
// byte, a lone surrogate, an odd last byte) becomes byte escapes, counted in
// invalidBytes, in the first block of ByteEscape's candidates that the
// file's characters leave free (escapeBase). Should a file use them all,
// its characters of the first block are escaped byte by byte too, so that
// encoding gives back every byte.

namespace Utf8Codec
{

enum class Content { Ascii, Utf8, Invalid };
// The length of the well-formed sequence at p, 0 when none starts there.
int sequenceLength(const uchar *p, const uchar *end);
// Whether the bytes are all ASCII, well-formed UTF-8 with other characters
// too, or not UTF-8.
Content classify(QByteArrayView bytes);

// To UTF-8 with byte escapes: a copy when the bytes are well-formed.
QByteArray decode(QByteArrayView bytes, qsizetype &invalidBytes, char16_t &escapeBase);
// Byte escapes of escapeBase are written as their bytes (none when it is 0).
QByteArray encode(QStringView text, char16_t escapeBase, UnencodableRecorder &unencodable);

} // namespace Utf8Codec

namespace Utf16Codec
{

QString decode(QByteArrayView bytes, bool bigEndian, qsizetype &invalidBytes, char16_t &escapeBase);
QByteArray encode(QStringView text, bool bigEndian, char16_t escapeBase,
                  UnencodableRecorder &unencodable);

} // namespace Utf16Codec
