#pragma once

#include "editor/TagPair.h"

// Texts of the NN-only panel: a multi-column block and a spacer.

struct MultiColSettings {
    int cols = 1;      // vscCols
    int gutter = 0;    // vscGutter; 0 leaves the gutter out
    int width = 0;     // vscWidth; 0 leaves the width out
    int widthUnit = 0; // cboWidth item: 1 percent; 0 or none chosen (-1) pixels
};

struct SpacerSettings {
    int size = 1; // vscSpacer
    int type = 0; // cboSpacer item: 1 vertical; 0 or none chosen (-1) horizontal
};

// <multicol cols gutter width>sel</multicol>
TagPair buildMultiColTag(const MultiColSettings &settings, const QString &sel);
// <spacer size type>, which replaces a selection.
TagPair buildSpacerTag(const SpacerSettings &settings);
