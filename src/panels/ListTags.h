#pragma once

#include "editor/TagPair.h"

#include <QStringList>

// The buttons of the list panel.
enum class ListButton {
    Unordered, // Command24: an empty unordered list around the selection
    Bulleted,  // Command26: an unordered list with empty items
    Ordered,   // Command25: an ordered list with empty items
};

// What the list panel's controls hold at the moment of a click.
struct ListSettings {
    int bulletedItems = 1;              // VScroll3
    int orderedItems = 1;               // the number shown in Label40
    QString type = QStringLiteral("A"); // Combo2's chosen item

    bool operator==(const ListSettings &) const = default;
};

// The text of one button. The two lists with items replace a selection and
// leave the caret after them.
TagPair buildListTag(ListButton button, const ListSettings &settings, const QString &sel);

// The numbering styles of Combo2, in list order.
QStringList numberingTypeItems();

struct StartTag;

// A list start tag read back: "<ul>" is the list with items, "<ol>" the
// numbered one with its type. The number of items is the element's content
// and keeps its start value.
struct ListReading {
    ListButton button;
    ListSettings settings;
    bool operator==(const ListReading &) const = default;
};
ListReading readList(const StartTag &tag);
inline constexpr const char *kListAttributes[] = {"type"};
