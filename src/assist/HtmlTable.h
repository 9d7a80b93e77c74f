#pragma once

#include <QString>
#include <QStringList>

// What the writing help knows of HTML: the elements (those of HTML 4.01,
// the browser-specific ones the tag panels write, and those of current
// HTML), their attributes, and the attribute values taken from a fixed set.
// Everything comes from the tables in HtmlTable.cpp; names are lower case
// and lookups ignore letter case.
namespace HtmlTable
{

// Every element name, sorted.
const QStringList &elements();

bool isKnownElement(const QString &element);

// An element that has no end tag (br, img, ...).
bool isVoid(const QString &element);

// An element whose content is not markup (script, style).
bool isRawText(const QString &element);

// The attributes of the element followed by the global ones, sorted, each
// once. An unknown element gets the global ones.
QStringList attributesOf(const QString &element);

// The fixed values of the element's attribute, in the table's order; empty
// when its value is free text.
QStringList valuesOf(const QString &element, const QString &attribute);

// An attribute written without a value (checked, nowrap, ...).
bool isValueless(const QString &element, const QString &attribute);

// An attribute whose value is a colour (bgcolor, color, text, ...).
bool isColourAttribute(const QString &attribute);

} // namespace HtmlTable
