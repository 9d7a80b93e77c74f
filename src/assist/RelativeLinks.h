#pragma once

#include <QString>

// A file's name as a link from a saved document: relative to the
// document's folder, with '/' separators ("images/a.gif", "../top.html").
// An unsaved document (empty documentPath) and a file on another file
// system than the document's folder get the full path.
QString linkFromDocument(const QString &path, const QString &documentPath);
