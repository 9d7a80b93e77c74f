#pragma once

#include <functional>

#include <QByteArray>

#include "document/DocumentFormat.h"
#include "document/TextIssues.h"

// Turning a document file's bytes into the editor's text and back. The text
// is UTF-8, as the editor keeps it. Line ends are never touched, and an
// unedited text encodes to the very bytes it was read from, in every
// encoding; the one exception is a file that writes the same character with
// two codes (see CodeForms.h), which decodeDocument reports.

struct DecodedDocument {
    QByteArray text; // UTF-8
    DocumentFormat format;
    InvalidBytes invalidBytes; // kept in the text as byte escapes
    // Characters the file wrote with two codes: saving writes each with one.
    QList<char16_t> mixedForms;
    // Some of them stay in the file's code in places, where the usual code
    // would join the kept bytes before them.
    bool mixedFormsHeldBack = false;
};

struct EncodedDocument {
    QByteArray bytes; // to be written only when nothing is unencodable
    UnencodableChars unencodable;
};

// Detects the format (see detectFormat) and decodes the text after the
// byte-order mark.
DecodedDocument decodeDocument(QByteArrayView bytes);

// The same, handing the text to `piece` in pieces as they are decoded (a
// CP932 file over 2 MB in several; any other file in one), so that each can
// be used while the next is decoded. The
// text and invalidBytes stay empty: the caller finds the invalid bytes in
// the text it put together.
DecodedDocument decodeDocumentInPieces(QByteArrayView bytes,
                                       const std::function<void(QByteArray)> &piece);

// Decodes bytes as the given encoding (no byte-order mark), as a file of
// that encoding is read.
DecodedDocument decodeAs(QByteArrayView bytes, TextEncoding encoding);

// The byte-order mark if the format has one, then the text.
EncodedDocument encodeDocument(QByteArrayView text, const DocumentFormat &format);

// Where the characters the format cannot hold start in a text.
QList<qsizetype> unencodablePositions(QStringView text, const DocumentFormat &format);

// The character that starts at `at` of a text as an HTML numeric character
// reference ("&#x1F600;"), and how many code units of the text it stands
// for.
struct NumericReference {
    QString text;
    qsizetype length = 1;
};
NumericReference numericReferenceAt(QStringView text, qsizetype at);

// The text with every character the format cannot hold written as an HTML
// numeric character reference ("&#x1F600;").
QString referenceUnencodable(QString text, const DocumentFormat &format);

// encodeDocument with every character the encoding cannot hold written as
// an HTML numeric character reference, for a page to show it.
QByteArray encodeForBrowser(QByteArrayView text, const DocumentFormat &format);
