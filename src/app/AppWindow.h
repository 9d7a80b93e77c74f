#pragma once

#include "app/DocumentWindow.h"
#include "app/TagPanels.h"

class DocumentCommands;
class QMainWindow;

// What the main window's own parts (the View options, the status bar, the
// page check, file drops, tag editing, the writing help) need of it beyond
// its document: its frame (status bar, dock areas, client area), its
// document commands, laying its controls out again, its tag panels and a
// window beside it. The main window implements it, so that its parts never
// depend on the window's class.
class AppWindow : public DocumentWindow
{
public:
    virtual QMainWindow &mainWindow() = 0;
    virtual DocumentCommands &documentCommands() = 0;
    // Places the text box, the tab strip and the pages for the window's
    // client area, the View toggles and the wide text box.
    virtual void layOutControls() = 0;
    virtual TagPanels tagPanels() const = 0;
    // Opens a new window beside this one, with the same services, showing
    // the start-up document; it is destroyed when it closes.
    virtual AppWindow &openNewWindow() = 0;

protected:
    ~AppWindow() = default;
};
