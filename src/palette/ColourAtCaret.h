#pragma once

#include <QColor>

#include <optional>

class TextBox;

// A colour value written in the document: "#RRGGBB", "#RGB" or a colour
// name, in any letter case.
struct ColourValue {
    int start; // in the text box's positions
    int length;
    QColor colour;
};

// The colour value the caret is in or touches, looked for on the caret's
// line within a short reach.
std::optional<ColourValue> colourAtCaret(const TextBox &box);

// The colour a value's text names, if it is one.
std::optional<QColor> colourOfValue(QStringView value);
