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

// The editor's places of tidy's places in a text prepared by
// endLinesForTidy(): the lines are the same, but tidy skips control
// characters other than tab, CR and LF without counting a column. A place
// beyond the end of its line (or of the text) becomes the end of that line
// (or of the text). The result is in the order of `tidyPlaces`.
std::vector<TextPlace> editorPlaces(QByteArrayView utf8, const std::vector<TextPlace> &tidyPlaces);
