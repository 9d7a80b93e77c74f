#pragma once

#include "check/TidyRun.h"

#include <QByteArray>
#include <QString>

#include <vector>

// One finding of the page check's own rules, at a byte of the page.
struct ScanFinding {
    qsizetype offset = 0;
    FindingKind kind = FindingKind::Warning;
    QByteArray code; // our own name of the rule, such as "LI_OUTSIDE_LIST"
    QString message;
};

// What the own pass over a page found and left for HTML Tidy.
struct PageScan {
    std::vector<ScanFinding> findings; // in the order of their offsets
    // Offsets of the '&' of character references inside attribute values,
    // where a name followed by '=' or a letter is no reference at all.
    std::vector<qsizetype> ampersandsInAttributes;
};

// Reads the page (UTF-8, line ends as endLinesForTidy() leaves them) once,
// as a browser tokenizes it, and reports what HTML Tidy does not: list
// items, cells, definitions and options outside their parents, text
// straight inside lists and tables, "</br>", end tags with attributes, an
// empty title, numeric references to nothing or to no character, control
// characters, spaces inside addresses, and custom elements left open or
// closed twice.
//
// The elements tidy does not know (custom elements, whose names hold a
// hyphen, and those of today's HTML that tidy lacks) and the groups of a
// <dl> (its <div>) are blanked out of `page` in place, every byte but line
// ends turned into a space: tidy then reads their content as part of the
// parent's, which is what a browser shows, and reports neither the tags
// nor repairs of its own around them; so are the elements this pass finds
// outside their parents, and the content of templates. Offsets stay the
// same.
PageScan scanPage(QByteArray &page);
