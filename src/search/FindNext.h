#pragma once

#include "search/SearchEngine.h"

#include <QString>

class EditorWindow;

// The search the find dialog ran last, for F3 to run again.
struct LastSearch {
    QString pattern; // empty until a search ran
    SearchEngine::Comparison comparison = SearchEngine::Comparison::Folded;
};

// Selects the first occurrence of pattern at or after start in the
// document, or says that the search is over and leaves the selection.
void selectNextOccurrence(EditorWindow &window, const QString &pattern, qsizetype start,
                          SearchEngine::Comparison comparison);
