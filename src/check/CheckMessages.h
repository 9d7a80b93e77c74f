#pragma once

#include "check/TidyRun.h"

#include <QString>

// The finding in Japanese, its arguments (elements, attributes, values)
// filled in; a message without a Japanese text in tidy's own words followed
// by its code, such as "... (ANCHOR_NOT_UNIQUE)".
QString checkMessage(const TidyReport &report);

// The codes that have a Japanese text.
QList<unsigned> japaneseMessageCodes();

// The texts of the kinds: "エラー", "警告", "情報".
QString kindText(FindingKind kind);
