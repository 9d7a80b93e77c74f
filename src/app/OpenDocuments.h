#pragma once

#include "search/GrepReplace.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

class AppWindow;

// The program's windows and the files their documents hold, for the
// commands that work across files.

QList<AppWindow *> openWindows();
// The file a window's document holds: its path once it has a caption of
// its own (as Save judges), else empty.
QString documentFile(AppWindow &window);
// The window whose document holds the file at path, compared by canonical
// path; none when no window does.
AppWindow *windowHolding(const QString &path);
// Every window's text (UTF-8) by the canonical path of its file.
QHash<QString, QByteArray> openDocumentTexts();

// The window documents for replacing across files.
class WindowDocuments : public GrepDocuments
{
public:
    std::optional<Document> documentFor(const QString &path) override;
};
