#pragma once

#include "assist/MarkupScan.h"

#include <QStringList>

#include <optional>
#include <string>

// Which list to offer after a character was typed: element names after '<'
// and a letter, attribute names after a blank in a start tag, fixed values
// or colours after the quote that opens an attribute's value; and what
// choosing an entry writes.
namespace CompletionLists
{

enum class Kind { Element, Attribute, Value };

struct List {
    QStringList items; // shown in this order
    // How many characters before the caret the chosen item replaces.
    int typedLength = 0;
    Kind kind = Kind::Element;
    // The start tag's element (lower case), for attributes and values.
    QString element;
    // Values: the attribute, and the quote that opened the value.
    QString attribute;
    char quote = '"';
};

// `before` is the text before the caret (see MarkupScan), ending with the
// character `typed`; recentColours come first in a colour list.
std::optional<List> listAfter(std::string_view before, char typed,
                              const QStringList &recentColours);

// The list of values of the element's attribute (colours for a colour
// attribute), or nothing when its value is free text.
std::optional<List> valueList(const QString &element, const QString &attribute, char quote,
                              const QStringList &recentColours);

// The items that begin with `typed`, letter case ignored, in their order.
QStringList narrowed(const QStringList &items, QStringView typed);

// What choosing an entry writes in place of what was typed of it (UTF-8):
// the text, where the caret goes in it, and which of its bytes the user
// may type again by habit: [retypable, caret) before the caret and
// [caret, end) after it.
struct Written {
    std::string text;
    std::size_t caret = 0;
    std::size_t retypable = 0;
    // The value list to open next (after an attribute with fixed values).
    bool offersValues = false;
};

// Element and attribute names take upper case when what was typed of them
// is upper case. An attribute is written with its empty value and the
// caret between the quotes, unless it is one written alone; a value is
// written with its closing quote.
Written written(const List &list, const QString &chosen, QStringView typed);

} // namespace CompletionLists
