#pragma once

#include <QString>

class QFont;
class QPrinter;

// Prints a document as plain text in the given font: one printed line for
// each line of the document, a line too long for the page wrapped onto the
// next printed lines, and the page number at the foot of every page. False
// when the printer could not be started.
bool printDocument(QStringView text, const QFont &font, QPrinter &printer);
