#pragma once

#include <QByteArray>
#include <QString>

#include "document/DocumentFormat.h"

class CodeFormsRecorder;
class UnencodableRecorder;

// ISO-2022-JP with the sets Japanese mail and pages use: ASCII (ESC ( B),
// JIS Roman (ESC ( J), half-width katakana (ESC ( I) and JIS X 0208 of 1978
// or 1983 (ESC $ @, ESC $ B) with the rows CP932 adds (see JisTables.h).
//
// Reading drops the escape sequences and notes which designations the file
// uses, for writing to use the same; or, when asked to keep them, puts each
// escape sequence into the text as byte escapes, and writing then follows
// them. Codes that are not defined in the set in force, and bytes that
// belong to no set, become byte escapes of escapeBase.
namespace Iso2022JpCodec
{

struct Decoded {
    QString text;
    qsizetype invalidBytes = 0; // escape sequences kept in the text not counted
    char kanjiDesignation = 'B';
    char oneByteDesignation = 'B';
};

Decoded decode(QByteArrayView bytes, char16_t escapeBase, bool keepEscapeSequences,
               CodeFormsRecorder &forms);
QByteArray encode(QStringView text, const DocumentFormat &format, UnencodableRecorder &unencodable);
// The JIS X 0208 code a character is written as by default, 0 for none.
quint32 usualCode(char16_t c);

} // namespace Iso2022JpCodec
