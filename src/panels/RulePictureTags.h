#pragma once

#include "editor/TagPair.h"

enum class Alignment { Left, Right, Center };

// What the rule and picture dialog holds when one of its buttons is pressed.
struct RulePictureSettings {
    int width = 10;       // VScroll1; 0 leaves the width out
    int height = 10;      // VScroll2: a rule's thickness, a picture's height; 0 leaves it out
    bool percent = false; // Combo1 item 1 "％"
    Alignment align = Alignment::Left;
    bool noshade = false; // Check1, rules only

    bool operator==(const RulePictureSettings &) const = default;
};

// sel<hr align width size color noshade>: the selection stays and the rule
// follows it. color is the palette's " color=\"#hex\"" text.
TagPair buildRuleTag(const RulePictureSettings &settings, const QString &color, const QString &sel);
// <img src="file" align height width>, which replaces a selection.
TagPair buildPictureTag(const RulePictureSettings &settings, const QString &file);

// The texts of "そのまま": the tag with its colour or file only.
TagPair buildPlainRuleTag(const QString &color);
TagPair buildPlainPictureTag(const QString &file);

struct StartTag;

// A picture tag read back: the dialog's settings and the picture file.
struct PictureReading {
    RulePictureSettings settings;
    QString file;
    bool operator==(const PictureReading &) const = default;
};
// A rule read back: the dialog's settings and the colour attribute as the
// palette leaves it in sRuleColor (" color=\"#hex\"", empty for none).
struct RuleReading {
    RulePictureSettings settings;
    QString color;
    bool operator==(const RuleReading &) const = default;
};

// The inverses of buildPictureTag and buildRuleTag. A missing number reads
// as 0, a missing alignment as left; "%" on either size means per cent.
PictureReading readPicture(const StartTag &tag);
RuleReading readRule(const StartTag &tag);
inline constexpr const char *kPictureAttributes[] = {"src", "align", "height", "width"};
inline constexpr const char *kRuleAttributes[] = {"align", "width", "size", "color", "noshade"};
