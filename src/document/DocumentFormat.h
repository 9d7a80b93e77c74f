#pragma once

#include <QString>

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

    bool operator==(const DocumentFormat &) const = default;
};

// The name users know the encoding by, as in a meta tag ("Shift_JIS").
QString encodingDisplayName(TextEncoding encoding);
