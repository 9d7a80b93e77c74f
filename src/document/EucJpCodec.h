#pragma once

#include <QByteArray>
#include <QString>

#include "document/DocumentFormat.h"

class CodeFormsRecorder;
class UnencodableRecorder;

// EUC-JP: ASCII, JIS X 0208 in two bytes (with the rows CP932 adds, see
// JisTables.h), half-width katakana after 0x8E and JIS X 0212 in three
// bytes after 0x8F. Only defined codes are read as characters; any other
// byte becomes a byte escape of escapeBase.
namespace EucJpCodec
{

QString decode(QByteArrayView bytes, char16_t escapeBase, qsizetype &invalidBytes,
               CodeFormsRecorder &forms);
QByteArray encode(QStringView text, const DocumentFormat &format, UnencodableRecorder &unencodable);
// The bytes a character is written as by default (first byte highest), 0
// when EUC-JP cannot hold it.
quint32 usualCode(char16_t c);

} // namespace EucJpCodec
