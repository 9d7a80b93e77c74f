#pragma once

#include "panels/TagReplacement.h"

#include <QStringList>

struct StartTag;
struct TagPanels;

// One family of start tags that a panel builds: how to tell it, which
// attributes its panel writes, and how the panel comes up showing a tag of
// it (tab, sub-panel, controls, pre-filled dialogs).
struct TagFamily {
    bool (*builds)(const StartTag &tag);
    // Attributes the panel writes (an edited tag loses those the panel now
    // leaves out); every other attribute is kept.
    QStringList known;
    // Whether the panel may write another element (<h1> as <h2>, <ul> as
    // <ol>); the element's end tag is then renamed with it.
    bool renames;
    int tab;
    void (*show)(const TagPanels &form, const StartTag &tag);
    // Whether two tags of the family read the same in the panel: a change
    // the panel writes is kept only where it changes that reading.
    SameReading same;
};

// The family whose panel builds the tag, or null for a tag no panel builds.
const TagFamily *familyOf(const StartTag &tag);
