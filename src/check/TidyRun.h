#pragma once

#include <QByteArrayView>
#include <QStringList>

#include <vector>

// How serious a finding is.
enum class FindingKind { Error, Warning, Information };

// One message of HTML Tidy about a page, as the library reported it.
struct TidyReport {
    unsigned code = 0; // the library's message code
    QByteArray key;    // the code's name, such as "MISSING_ENDTAG_FOR"
    FindingKind kind = FindingKind::Information;
    int line = 0;          // where tidy places it, from 1; 0 for the whole page
    int column = 0;        // in characters from 1 (tidy told to count a tab as one)
    QStringList arguments; // the message's arguments (elements, attributes, ...)
    QString text;          // the library's own English
};

// Those of the elements that HTML Tidy does not know.
QStringList elementsTidyLacks(const QStringList &elements);

// Parses the page (UTF-8) with HTML Tidy and returns its messages about the
// markup, in the order tidy gives them. Nothing is written out.
std::vector<TidyReport> runTidy(QByteArrayView utf8);
