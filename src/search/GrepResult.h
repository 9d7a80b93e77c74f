#pragma once

#include "document/DocumentFile.h"

#include <QList>
#include <QString>
#include <QStringList>

// What the search across files found in one file.

struct GrepMatch {
    qsizetype start = 0; // UTF-16 positions in the file's text, as Open reads it
    qsizetype length = 0;
    qsizetype line = 1;   // 1-based
    qsizetype column = 1; // 1-based, in characters (UTF-16 code units)
    QString matched;
    QStringList captures; // a regular expression's groups, \0 first
    // The line, cut around the match when it is long, and where the match
    // stands in it.
    QString lineText;
    qsizetype lineOffset = 0;
};

struct GrepFile {
    QString path; // absolute
    QString relativePath;
    FileStamp stamp;       // of the file read; none for a document in a window
    bool inWindow = false; // searched in the text of a window holding it
    QList<GrepMatch> matches;
    QString skipped; // why the file was not searched; empty when it was
};

// Counts of a search, as it runs and at its end.
struct GrepTotals {
    qsizetype found = 0;    // files whose names fit
    qsizetype searched = 0; // of them, read and searched
    qsizetype skipped = 0;  // of them, left out (too large, not text, unreadable)
    qsizetype hidden = 0;   // hidden files and folders left out
    qsizetype matchedFiles = 0;
    qsizetype matches = 0;
};
