#pragma once

#include "assist/ContentText.h"

#include <QString>

struct DocumentFormat;

// Character references in and out of a text, for a document kept in the
// given format.
namespace CharacterReferences
{

// '&', '<', '>' and '"' as "&amp;", "&lt;", "&gt;" and "&quot;", and every
// character the format cannot hold as "&#x...;".
QString toReferences(QStringView text, const DocumentFormat &format);

// A whole page to references, piece by piece as ContentText reads it: only
// its content text changes, and an '&' that already begins a reference
// ("&amp;", "&#233;", "&hellip;") stays; tags, comments and the content of
// script and style keep every character.
class PageReferences
{
public:
    explicit PageReferences(const DocumentFormat &format) : format_(format) {}

    QString convert(QStringView piece);

private:
    const DocumentFormat &format_;
    ContentText content_;
};

// The named references of HTML 4.01 and numeric ones ("&#233;", "&#xE9;")
// as the characters they stand for; those the format cannot hold, control
// characters, code points that are no character and numbers browsers read
// as other characters (128 to 159) stay references. A reference ends with
// ';'.
QString fromReferences(QStringView text, const DocumentFormat &format);

} // namespace CharacterReferences
