#pragma once

#include "editor/TagPair.h"

#include <optional>

// What the table panel's controls hold when its button is pressed. Numbers
// at 0 leave their attribute out.
struct TableSettings {
    int cellsPerRow = 3;  // VScroll11, beside "列："
    int rows = 3;         // VScroll10, beside "行："
    int cellspacing = 1;  // VScroll9
    int border = 1;       // VScroll5
    int cellpadding = 1;  // VScroll8
    int width = 450;      // VScroll6
    int height = 450;     // VScroll7, beside "ﾃ-ﾌﾞﾙの高さ："
    bool percent = false; // Combo8 item 1: width and height in percent
    // The colours as "#RRGGBB" (or whatever the palette left); empty
    // optionals while their labels read "NOTHING".
    std::optional<QString> cellColor;   // bgcolor
    std::optional<QString> borderColor; // bordercolor
    QString background;                 // picture file, unchanged; empty for none

    bool operator==(const TableSettings &) const = default;
};

// An empty table, one tag per line: rows indented by two blanks, cells by
// four, CR LF after every line but "</table>". It replaces a selection and
// leaves the caret after it.
TagPair buildTableTag(const TableSettings &settings);

struct StartTag;

// The settings a table start tag was built from: the inverse of
// buildTableTag over the attributes (the rows and cells are the element's
// content and keep their start values). A missing number reads as 0.
TableSettings readTable(const StartTag &tag);
// The attributes the table panel writes.
inline constexpr const char *kTableAttributes[] = {"width",       "height",      "border",
                                                   "cellspacing", "cellpadding", "bgcolor",
                                                   "bordercolor", "background"};
