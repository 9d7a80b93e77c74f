#pragma once

#include "assist/MarkupScan.h"

#include <QStringList>

#include <optional>

// Which list to offer after a character was typed: element names after '<'
// and a letter, attribute names after a blank in a start tag, fixed values
// or colours after the quote that opens an attribute's value.
namespace CompletionLists
{

struct List {
    QStringList items;
    // How many characters before the caret the chosen item replaces.
    int typedLength = 0;
    // Shown in this order (colours) rather than sorted.
    bool keepOrder = false;
};

// `before` is the text before the caret (see MarkupScan), ending with the
// character `typed`; recentColours come first in a colour list.
std::optional<List> listAfter(std::string_view before, char typed,
                              const QStringList &recentColours);

} // namespace CompletionLists
