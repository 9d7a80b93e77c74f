#pragma once

#include "editor/EditorWindow.h"

#include <QStringList>

struct Module1;

// What the document commands need of the window beyond its text box and
// menus: the document's standing in Module1, the new-document template,
// the panels' colours that a new document clears, the recent files and
// opening a file through the window. The main window implements it.
class DocumentWindow : public EditorWindow
{
public:
    virtual Module1 &module1() = 0;
    virtual QString newDocumentTemplate() const = 0;
    virtual void clearPanelColours() = 0;
    virtual QStringList recentFileList() const = 0;
    virtual void openFile(const QString &path) = 0;

protected:
    ~DocumentWindow() = default;
};
