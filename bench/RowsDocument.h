#pragma once

#include <QString>

// The "rows" document: about `characters` characters of lines such as
// <div class="row"><p>日本語...<a href="#n17">リンク</a></p></div> with CR LF
// line ends, between "<html>\r\n<body>\r\n" and "</body>\r\n</html>\r\n".
QString rowsDocument(qsizetype characters);

inline constexpr qsizetype kFifteenMillionCharacters = 15'000'000;
inline constexpr qsizetype kHundredFiftyMillionCharacters = 150'000'000;

// The same document as a CP932 file on disk, written once per run. Above 15
// million characters its rows are those of the 15 million one again and
// again, so that making it takes no more memory than that one.
QString rowsFile(qsizetype characters);
