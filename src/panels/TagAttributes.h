#pragma once

#include <QString>

// Attribute parts of a tag: each begins with its own blank, so a tag is its
// parts joined in a fixed order.

// ` name="{value}{unit}"`, or nothing for the value 0.
QString sizeAttribute(const char *name, int value, const QString &unit = {});

// ` name="text"` with the text unchanged, or nothing for an empty text.
QString textAttribute(const char *name, const QString &text);

// "%" for a percentage, otherwise nothing.
QString unitText(bool percent);

// The items of the unit lists: pixels (0) and percent (1).
QStringList unitItems();
