#pragma once

#include "check/TidyPlaces.h"
#include "check/TidyRun.h"

#include <QByteArray>
#include <QString>

#include <vector>

// One finding of the page check, ready to be listed.
struct Finding {
    TextPlace place; // line 0 for a finding about the whole page
    FindingKind kind = FindingKind::Information;
    QString message;
    QByteArray code; // tidy's name of the message
    // About an extension that the program's own tag panels write.
    bool ownExtension = false;
    // What the finding is about in the text checked, in UTF-8 bytes: the
    // tag, the reference or the character at its place.
    qsizetype offset = -1;
    qsizetype length = 0;
    friend bool operator==(const Finding &, const Finding &) = default;
};

// Checks the page (its text as UTF-8, a copy of its own) with HTML Tidy: the findings in
// Japanese where known, placed as the editor counts lines and columns, in
// the order of their places. The text itself is only read. Takes as long as
// tidy does on a big page: run it away from the window.
std::vector<Finding> checkPage(QByteArray utf8);
