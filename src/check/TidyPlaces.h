#pragma once

#include <QByteArray>

#include <vector>

// A place in the text: line and column from 1, the column in characters
// (a character outside the BMP counts one), as the status bar shows it.
struct TextPlace {
    int line = 0;
    int column = 0;
    friend bool operator==(const TextPlace &, const TextPlace &) = default;
};

// Tidy miscounts after a lone CR: it reads the next character twice over
// and restores stale columns later in the line, and of two CRs in a row it
// takes only the first as a line end. Turned into LF, a lone CR ends a line
// for tidy as it does in the editor, and every byte keeps its offset.
void endLinesForTidy(QByteArray &utf8);

// The editor's places of tidy's places in `tidyText`, the editor's text
// `utf8` as prepared for tidy by endLinesForTidy() and with some bytes
// blanked to spaces: the lines are the same, but tidy counts a blanked
// byte as a column and skips control characters other than tab, CR and LF
// without counting one. A place beyond the end of its line (or of the
// text) becomes the end of that line (or of the text). The result is in
// the order of `tidyPlaces`; `offsets`, if given, gets the byte of each
// (-1 for a place outside the text).
std::vector<TextPlace> editorPlaces(QByteArrayView utf8, QByteArrayView tidyText,
                                    const std::vector<TextPlace> &tidyPlaces,
                                    std::vector<qsizetype> *offsets = nullptr);

// The editor's places of byte offsets of the text, given in ascending order.
std::vector<TextPlace> placesOf(QByteArrayView utf8, const std::vector<qsizetype> &offsets);
