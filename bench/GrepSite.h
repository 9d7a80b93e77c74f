#pragma once

#include <QString>

// Sites on disk for the benchmarks of the search across files, made once
// per machine under the temporary folder and kept for later runs: pages of
// HTML-like Japanese and ASCII lines with CR LF, every other page in CP932
// (with a Shift_JIS meta tag) and the others in UTF-8.

// 5,000 pages of about 40 KB (200 MB), in 50 folders; one page in ten
// holds kGrepSiteTerm once, as many in CP932 as in UTF-8.
QString grepSite();
inline const QString kGrepSiteTerm = QStringLiteral("お問い合わせ窓口");

// 1,000 pages of about 20 KB, each holding kReplaceSiteTerm ten times.
QString replaceSite();
inline const QString kReplaceSiteTerm = QStringLiteral("旧住所");
