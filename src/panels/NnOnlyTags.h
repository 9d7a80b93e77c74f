#pragma once

#include "editor/TagPair.h"

// Texts of the NN-only panel: a multi-column block and a spacer.

struct MultiColSettings {
    int cols = 1;      // vscCols
    int gutter = 0;    // vscGutter; 0 leaves the gutter out
    int width = 0;     // vscWidth; 0 leaves the width out
    int widthUnit = 0; // cboWidth item: 1 percent; 0 or none chosen (-1) pixels
    bool operator==(const MultiColSettings &) const = default;
};

struct SpacerSettings {
    int size = 1; // vscSpacer
    int type = 0; // cboSpacer item: 1 vertical; 0 or none chosen (-1) horizontal
    bool operator==(const SpacerSettings &) const = default;
};

// <multicol cols gutter width>sel</multicol>
TagPair buildMultiColTag(const MultiColSettings &settings, const QString &sel);
// <spacer size type>, which replaces a selection.
TagPair buildSpacerTag(const SpacerSettings &settings);

struct StartTag;

// The inverses of the two builders; a missing number reads as 0 (cols and
// size as 1).
MultiColSettings readMultiCol(const StartTag &tag);
SpacerSettings readSpacer(const StartTag &tag);
inline constexpr const char *kMultiColAttributes[] = {"cols", "gutter", "width"};
inline constexpr const char *kSpacerAttributes[] = {"size", "type"};
