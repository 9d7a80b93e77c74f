#pragma once

#include "editor/TagPair.h"

#include <QStringList>
#include <optional>

// The buttons of the font panel that insert text.
enum class FontButton {
    Block,            // Command8, the element chosen in Combo1
    BaseFont,         // Command44
    FontSize,         // Command9
    FontFace,         // Command18
    SpecialCharacter, // Command28, the reference chosen in Combo3
    AlignLeft,        // Command3
    AlignCenter,      // Command4
    AlignRight,       // Command5
    Italic,           // Command6
    Bold,             // Command7
    Underline,        // Command12
    StrikeThrough,    // Command15
    LineBreak,        // Command10
};

// What the font panel's controls hold at the moment of a click.
struct FontSettings {
    int block = 0;            // Combo1 index, -1 when nothing is chosen
    int baseFontSize = 1;     // VScroll13
    int fontSize = 1;         // VScroll1
    QString face;             // Combo13's text as shown
    int specialCharacter = 0; // Combo3 index, -1 when nothing is chosen

    bool operator==(const FontSettings &) const = default;
};

// The text of one button, or nothing when its list has no chosen item.
std::optional<TagPair> buildFontTag(FontButton button, const FontSettings &settings,
                                    const QString &sel);

// The items of Combo1 and of Combo3, in list order.
QStringList blockItems();
QStringList specialCharacterItems();

struct StartTag;

// A start tag of the font panel read back: the button that builds it and
// the settings it carries (the others keep their start values).
struct FontReading {
    FontButton button;
    FontSettings settings;
    bool operator==(const FontReading &) const = default;
};
// Nothing for a tag the font panel does not build (a font tag with neither
// size nor face among them).
std::optional<FontReading> readFont(const StartTag &tag);
inline constexpr const char *kFontAttributes[] = {"size", "face", "align"};
