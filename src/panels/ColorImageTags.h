#pragma once

#include "editor/TagPair.h"

// Texts of the colour and image panel. hex is six upper-case hexadecimal
// digits RRGGBB; file is a path exactly as the file dialog returned it.

// <font color="#hex">sel</font>, the caret before the close tag.
TagPair buildFontColorTag(const QString &hex, const QString &sel);

// An attribute of the body tag such as bgcolor="#hex"; it replaces a
// selection and carries no blank around it.
TagPair buildBodyColorTag(const QString &attribute, const QString &hex);

// background="file", or a style attribute that fixes the picture to the
// window.
TagPair buildBackgroundPictureTag(const QString &file, bool fixed);
