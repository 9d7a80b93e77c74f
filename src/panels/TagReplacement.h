#pragma once

#include "panels/StartTag.h"

#include <QStringList>

// How a start tag being edited is written back.

// The builder's start tag (its text from '<' to '>'), then the attributes
// of the original that the panel does not know (neither in `known` nor in
// the built tag), in their original order and spelling, before the '>'.
QString replacementTag(const QString &builtTag, const StartTag &built, const StartTag &original,
                       const QStringList &known);

// The original tag with attributes set: one the tag has is written in its
// place, a new one at the end.
QString tagWithAttributes(const StartTag &original, const QList<TagAttribute> &attributes);

// The attributes of an attribute text a panel builds for the tag at the
// caret (` style="..."`, `bgcolor="#FFFFFF"`), or nothing when the text is
// not attributes with values only.
std::optional<QList<TagAttribute>> builtAttributes(const QString &text);
