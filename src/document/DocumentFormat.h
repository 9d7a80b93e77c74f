#pragma once

#include <QString>

#include "document/ByteEscape.h"
#include "document/CodeForms.h"

// The character encodings a document file can be read and written in.
enum class TextEncoding {
    Cp932, // Windows' Japanese code page (Shift_JIS with its extensions)
    Utf8,
    Utf16LE,
    Utf16BE,
    EucJp,
    Iso2022Jp,
};

// How a document's text is stored on disk. Line ends are not part of it:
// they live in the text and are written as they are.
struct DocumentFormat {
    TextEncoding encoding = TextEncoding::Cp932;
    bool hasBom = false;
    // The file held bytes that are not valid in its encoding; the text keeps
    // each as a byte escape (see ByteEscape.h) that writing turns back into
    // the same byte.
    bool keepsInvalidBytes = false;
    // The block of the byte escapes.
    char16_t escapeBase = ByteEscape::kBase;
    // The codes the file used for characters with two codes.
    CodeForms forms;
    // ISO-2022-JP: the final byte of the escape sequences that switch to
    // kanji ('B', or '@' for the 1978 set) and back to one-byte characters
    // ('B' ASCII, or 'J' JIS Roman).
    char kanjiDesignation = 'B';
    char oneByteDesignation = 'B';
    // ISO-2022-JP whose escape sequences could not be written back from the
    // characters alone (an invalid code inside a kanji run, a needless
    // switch): the text keeps every escape sequence as byte escapes, and
    // writing adds its own only where an edit needs one.
    bool escapeSequencesKept = false;

    // The escape base when byte escapes are written, 0 when they are not.
    char16_t writtenEscapeBase() const { return keepsInvalidBytes ? escapeBase : 0; }

    bool operator==(const DocumentFormat &) const = default;
};

// The name users know the encoding by, as in a meta tag ("Shift_JIS").
QString encodingDisplayName(TextEncoding encoding);
