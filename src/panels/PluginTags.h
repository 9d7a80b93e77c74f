#pragma once

#include "editor/TagPair.h"

// The plug-in panel's settings: the file to play and its size, where 0
// leaves a size out.
struct PluginSettings {
    QString file;   // Text10, written unchanged; may be empty
    int width = 1;  // HScroll9
    int height = 1; // HScroll8
    bool operator==(const PluginSettings &) const = default;
};

// <embed src width height> and, on the next line, the noembed fallback
// around the selection, the caret before </noembed>.
TagPair buildPluginTag(const PluginSettings &settings, const QString &sel);

struct StartTag;

// The inverse of buildPluginTag over an embed tag; a missing size reads 0.
PluginSettings readPlugin(const StartTag &tag);
inline constexpr const char *kPluginAttributes[] = {"src", "width", "height"};
