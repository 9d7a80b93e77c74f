#pragma once

#include "panels/StartTag.h"

#include <QStringList>

// How a start tag being edited is written back: the tag as it was, with only
// what the user changed in the panel written over it.

// Whether two tags read the same in a panel.
using SameReading = bool (*)(const StartTag &, const StartTag &);

// The original tag with the panel's built tag written over it, attribute by
// attribute: an attribute of `known` or of the built tag is written only
// when that changes what the panel reads from the tag (the user changed its
// control); it keeps its place, name, quotes and the blanks around it, a
// new one goes after the last attribute in the letter case of the tag's
// attribute names, a dropped one goes with the blanks before it. A changed
// style keeps the declarations that did not change. The element is renamed
// (in the original's letter case) only when that changes the reading too.
StartTag rewrittenTag(const StartTag &original, const StartTag &built, const QStringList &known,
                      SameReading same);

// The original tag with attributes set in the same way: each one is written
// only when it changes the reading.
// Attributes of `known` only when that changes the reading, any other one
// (a style or class from the style sheet panel) when its value differs; a
// style there only gains or changes declarations.
QString tagWithAttributes(const StartTag &original, const QList<TagAttribute> &attributes,
                          const QStringList &known, SameReading same);

// The attributes of an attribute text a panel builds for the tag at the
// caret (` style="..."`, `bgcolor="#FFFFFF"`), or nothing when the text is
// not attributes with values only.
std::optional<QList<TagAttribute>> builtAttributes(const QString &text);
