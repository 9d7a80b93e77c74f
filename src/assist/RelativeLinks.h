#pragma once

#include <QString>

// A file's name as a link from a saved document: relative to the
// document's folder, with '/' separators ("images/a.gif", "../top.html").
// An unsaved document (empty documentPath) gets the full path.
QString linkFromDocument(const QString &path, const QString &documentPath);
