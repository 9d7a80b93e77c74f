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

inline constexpr qsizetype kDetectionSample = 1 << 20;

// The format of a file's bytes, found in this order:
// 1. a byte-order mark: UTF-8, UTF-16 LE or BE;
// 2. a meta tag in the first 4 KB that names an encoding we read;
// 3. the bytes themselves, from the first byte above 0x7F (or the first
//    escape) on, 1 MB at most:
//    - seven-bit bytes with the escape sequence of JIS X 0208 (ESC $ B or
//      ESC $ @) are ISO-2022-JP;
//    - UTF-8 when its well-formed non-ASCII characters are at least four
//      times as many as the bytes that fit no UTF-8 sequence, so that a
//      few stray bytes do not make a UTF-8 file another encoding;
//    - EUC-JP when its kana (two-byte codes of rows 4 and 5) outnumber
//      CP932's kana (lead bytes 0x82 and 0x83) and it has no more than one
//      invalid byte for every eight of them;
//    - otherwise CP932, which is also the encoding of an all-ASCII file.
// Whichever is chosen, the bytes that do not fit are kept, so a wrong guess
// shows the wrong characters but never changes the file.
DocumentFormat detectFormat(QByteArrayView bytes);
