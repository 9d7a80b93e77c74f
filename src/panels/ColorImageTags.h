#pragma once

#include "editor/TagPair.h"

#include <optional>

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

struct StartTag;

// The colours and background picture of a body tag, as the colour and
// image panel writes them (a missing one is empty). A colour is the value
// as written, "#" included.
struct BodySettings {
    QString bgcolor, text, link, vlink, alink;
    QString background; // background="file", or the picture of a fixed style
    bool fixed = false; // style="background:url(file) fixed"
    bool operator==(const BodySettings &) const = default;
};
BodySettings readBody(const StartTag &tag);
// The colour of a font colour tag, as written ("#FF0000").
QString readFontColor(const StartTag &tag);
// The digits of a colour "#RRGGBB", or nothing when it is not one.
std::optional<QString> hexDigits(const QString &color);
