#pragma once

#include <QString>

struct DocumentFormat;

// Character references in and out of a text, for a document kept in the
// given format.
namespace CharacterReferences
{

// '&', '<', '>' and '"' as "&amp;", "&lt;", "&gt;" and "&quot;", and every
// character the format cannot hold as "&#x...;".
QString toReferences(QStringView text, const DocumentFormat &format);

// The named references of HTML 4.01 and numeric ones ("&#233;", "&#xE9;")
// as the characters they stand for; those the format cannot hold, control
// characters, code points that are no character and numbers browsers read
// as other characters (128 to 159) stay references. A reference ends with
// ';'.
QString fromReferences(QStringView text, const DocumentFormat &format);

} // namespace CharacterReferences
