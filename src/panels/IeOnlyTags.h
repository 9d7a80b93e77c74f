#pragma once

#include "editor/TagPair.h"

// Texts of the IE-only panel: marquee, background sound, floating frame and
// movie. A repeat count runs from 1 to 11, where 11 means endless. Files are
// written exactly as the file dialog or the user gave them.

inline constexpr int kEndlessRepeat = 11;

struct MarqueeSettings {
    QString bgColor;   // the palette's "\"#hex\"" text; empty leaves the colour out
    int loop = 1;      // VScroll14
    int behavior = 0;  // Combo12 item, -1 for typed text
    int direction = 0; // Combo11 item, -1 for typed text
    bool operator==(const MarqueeSettings &) const = default;
};

struct BackgroundSoundSettings {
    QString file; // Label84
    int loop = 1; // VScroll12
    bool operator==(const BackgroundSoundSettings &) const = default;
};

struct FloatingFrameSettings {
    QString file;   // Text9
    int width = 1;  // HScroll7
    int height = 1; // HScroll6
    bool alignRight = false;
    bool noScrolling = false; // Check4
    bool operator==(const FloatingFrameSettings &) const = default;
};

struct MovieSettings {
    QString movie;   // Text7
    QString picture; // Text8, shown where movies are not supported
    int loop = 1;    // VScroll15
    int start = 0;   // Combo14 item, -1 for typed text
    bool operator==(const MovieSettings &) const = default;
};

// The loop value of a repeat count: "infinite" for 11, else the number.
QString loopValue(int count);

// <marquee bgcolor loop behavior direction>sel</marquee>
TagPair buildMarqueeTag(const MarqueeSettings &settings, const QString &sel);
// <bgsound src loop>, which replaces a selection.
TagPair buildBackgroundSoundTag(const BackgroundSoundSettings &settings);
// <iframe src width height align scrolling>sel</iframe>
TagPair buildFloatingFrameTag(const FloatingFrameSettings &settings, const QString &sel);
// <img dynsrc src loop start>, which replaces a selection.
TagPair buildMovieTag(const MovieSettings &settings);

struct StartTag;

// The inverses of the four builders. A loop of "infinite" (any case) reads
// as endless; a missing or unreadable one as 1. A marquee's colour is kept
// as the palette stores it, quotes and all.
MarqueeSettings readMarquee(const StartTag &tag);
BackgroundSoundSettings readBackgroundSound(const StartTag &tag);
FloatingFrameSettings readFloatingFrame(const StartTag &tag);
MovieSettings readMovie(const StartTag &tag);
inline constexpr const char *kMarqueeAttributes[] = {"bgcolor", "loop", "behavior", "direction"};
inline constexpr const char *kBackgroundSoundAttributes[] = {"src", "loop"};
inline constexpr const char *kFloatingFrameAttributes[] = {"src", "width", "height", "align",
                                                           "scrolling"};
inline constexpr const char *kMovieAttributes[] = {"dynsrc", "src", "loop", "start"};
