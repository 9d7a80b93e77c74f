#pragma once

#include "check/TidyRun.h"

#include <QString>

#include <optional>

// The finding in Japanese, its arguments (elements, attributes, values)
// filled in; a message without a Japanese text in tidy's own words followed
// by its code, such as "... (ANCHOR_NOT_UNIQUE)".
QString checkMessage(const TidyReport &report);

// The kind of a report's finding; nothing for a report that is left out
// (today's HTML allows what it reports, it only tells of tidy's own
// repair of what another finding reports, or the page check's own rules
// report it more exactly).
std::optional<FindingKind> findingKind(const TidyReport &report);

// The codes that have a Japanese text.
QList<unsigned> japaneseMessageCodes();

// The texts of the kinds: "エラー", "警告", "情報".
QString kindText(FindingKind kind);
