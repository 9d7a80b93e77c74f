#pragma once

#include <QByteArray>

#include "document/DocumentFormat.h"
#include "document/TextIssues.h"

// Turning a document file's bytes into the editor's text and back. The text
// is UTF-8, as the editor keeps it. Line ends are never touched, so the text
// of an unedited file encodes to the same bytes (but for the CP932
// characters that have two codes, which are written as Windows writes them).

struct DecodedDocument {
    QByteArray text; // UTF-8
    DocumentFormat format;
    InvalidBytes invalidBytes; // kept in the text as byte escapes
};

struct EncodedDocument {
    QByteArray bytes; // to be written only when nothing is unencodable
    UnencodableChars unencodable;
};

// Detects the format (see detectFormat) and decodes the text after the
// byte-order mark.
DecodedDocument decodeDocument(QByteArrayView bytes);

// The byte-order mark if the format has one, then the text.
EncodedDocument encodeDocument(QByteArrayView text, const DocumentFormat &format);
