#pragma once

#include "editor/TagPair.h"

#include <QStringList>
#include <optional>

// Texts of the document information and script panel. Typed text and files
// are written unchanged, without escaping.

// <meta http-equiv="name" content="info">, which replaces a selection; name
// comes from the item of Combo15. Nothing when no item is chosen.
std::optional<TagPair> buildInformationTag(int item, const QString &info);

// <meta http-equiv="refresh" content="seconds;url=file">, the url part only
// when a file is given; it replaces a selection.
TagPair buildRefreshTag(int seconds, const QString &file);

// The script block in the language of the item of Combo16, the selection
// (or an empty line) inside an HTML comment on its own line, the caret at
// the end of that line. Nothing when no item is chosen.
std::optional<TagPair> buildScriptTag(int item, const QString &sel);

// The items of Combo15 and of Combo16, in list order.
QStringList informationItems();
QStringList scriptLanguageItems();

struct StartTag;

// The meta tags and the script tag read back.
struct InformationReading {
    int item = 0; // Combo15
    QString info; // Text5
    bool operator==(const InformationReading &) const = default;
};
struct RefreshReading {
    int seconds = 0; // VScroll16
    QString file;    // Label10
    bool operator==(const RefreshReading &) const = default;
};
// A meta tag whose http-equiv is one of Combo15's names; nothing otherwise.
std::optional<InformationReading> readInformation(const StartTag &tag);
// A meta refresh tag; nothing for another tag.
std::optional<RefreshReading> readRefresh(const StartTag &tag);
// The Combo16 item of a script tag's language; nothing for another language.
std::optional<int> readScript(const StartTag &tag);
inline constexpr const char *kMetaAttributes[] = {"http-equiv", "content"};
inline constexpr const char *kScriptAttributes[] = {"language"};
