#pragma once

#include <QString>

// An HTML-like document of Japanese and ASCII lines with CR LF line ends,
// about `bytes` UTF-8 bytes long, the same for every call with that size.
QString benchDocument(qsizetype bytes);

inline constexpr qsizetype kTwoMegabytes = 2 * 1024 * 1024;
inline constexpr qsizetype kTwentyMegabytes = 20 * 1024 * 1024;
