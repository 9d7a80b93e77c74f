#pragma once

#include <QByteArray>
#include <QString>

#include "document/DocumentFormat.h"
#include "document/TextIssues.h"

// Turning a document file's bytes into the editor's text and back. Line ends
// are never touched, so the text of an unedited file encodes to the same
// bytes (but for the CP932 characters that have two codes, which are
// written as Windows writes them).

struct DecodedDocument {
    QString text;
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

EncodedDocument encodeDocument(QStringView text, const DocumentFormat &format);
