#pragma once

#include <QString>
#include <optional>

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

struct StartTag;

// Reading attribute parts back.

// The number a value starts with ("80%" gives 80), 0 when it starts with
// none or the attribute is missing.
int numberAttribute(const StartTag &tag, const char *name);

// That number brought within what a control can show, [minimum, maximum].
int boundedNumberAttribute(const StartTag &tag, const char *name, int minimum, int maximum);

// Whether the value of the attribute ends in "%".
bool isPercentAttribute(const StartTag &tag, const char *name);

// The value of the attribute, or nothing when it is missing.
std::optional<QString> optionalAttribute(const StartTag &tag, const char *name);
