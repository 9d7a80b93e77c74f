#pragma once

#include <QString>
#include <optional>

class QComboBox;
class QLabel;

// Helpers for a panel's show(): putting a tag's values back into controls
// as the user and the palette would have left them.

// A colour label as the palette leaves it after OK: painted with the colour
// (white when the text names none Qt knows), its caption emptied, and the
// result string set to `form` with the colour text for %1. Without a colour
// the label reads "NOTHING" on white, as its clear button leaves it.
void showColorLabel(QLabel &label, QString &result, const std::optional<QString> &color,
                    const QString &form = QStringLiteral("%1"));

// Chooses the item whose text is `text` (exactly, then in any case), or
// shows the text in an editable box; a list without the item keeps its
// choice. Runs the box's handlers as a user's choice would.
void showComboText(QComboBox &combo, const QString &text);
// Chooses the item by index, running the box's handlers in the same way.
void showComboItem(QComboBox &combo, int item);
