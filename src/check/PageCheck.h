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
};

// Checks the page (its text as UTF-8, a copy of its own) with HTML Tidy: the findings in
// Japanese where known, placed as the editor counts lines and columns, in
// the order of their places. The text itself is only read. Takes as long as
// tidy does on a big page: run it away from the window.
std::vector<Finding> checkPage(QByteArray utf8);
