#pragma once

#include <QByteArrayView>
#include <optional>

#include "document/DocumentFormat.h"

// The encoding named by a charset label of HTML ("Shift_JIS", "x-sjis",
// "EUC-JP", "utf-8", ...), in any letter case; none for a label we do not
// read.
std::optional<TextEncoding> encodingForLabel(QByteArrayView label);

// The encoding that a <meta charset=...> or <meta http-equiv="Content-Type"
// content="...; charset=..."> tag declares, looking only at the given head
// of the file.
std::optional<TextEncoding> declaredEncoding(QByteArrayView head);

inline constexpr qsizetype kDeclarationWindow = 4096;

// The format of a file's bytes, found in this order: a byte-order mark
// (UTF-8, UTF-16 LE or BE); a meta tag in the first 4 KB; bytes that are
// well-formed UTF-8 and not all ASCII; otherwise CP932.
DocumentFormat detectFormat(QByteArrayView bytes);
