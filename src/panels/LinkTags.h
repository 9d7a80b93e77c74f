#pragma once

#include "editor/TagPair.h"

#include <optional>

// What the link prompt reads when its OK is pressed.
struct LinkPromptInput {
    QString text;    // the prompt's text box, as typed
    QString sel;     // the document's selected text
    QString file;    // the linked file chosen by the link panel
    QString picture; // the picture chosen for a picture link
};

// The anchor that the link prompt builds for a request code, or nothing for
// a code it does not serve. The typed text is a title for the file and
// picture links, and the address or name itself for the others.
std::optional<TagPair> buildLinkPromptTag(int request, const LinkPromptInput &input);

// The download link around the selection, the caret before "</a>".
TagPair buildDownloadTag(const QString &file, const QString &sel);

struct StartTag;

// An anchor read back: the request code of the prompt that builds it and
// what the prompt and the file dialog held. The typed text is the title of
// a file link and the address or name itself for the others; an address
// with a scheme ("http://...") is an external link, any other a file link.
struct LinkReading {
    int request = 0;
    QString text;
    QString file;
    bool operator==(const LinkReading &) const = default;
};
LinkReading readLink(const StartTag &tag);
inline constexpr const char *kLinkAttributes[] = {"href", "name", "title"};
