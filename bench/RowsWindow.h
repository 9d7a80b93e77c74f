#pragma once

#include "app/Form1.h"
#include "platform/scripted/ScriptedServices.h"

#include <QString>
#include <initializer_list>
#include <utility>

// The main window shown with the default settings, but for the View items
// named in `off` (settings keys such as "HtmlColouring"), with a file opened
// through openFile as the user opens one, and its events run until idle.
struct RowsWindow {
    using Off = std::initializer_list<const char *>;
    explicit RowsWindow(const QString &path, Off off = {});

    ScriptedServices platform;
    Form1 form;
};

// Runs the event loop until it is idle: three passes in a row that found
// nothing to do.
void runUntilIdle();

// Runs the event loop for `milliseconds` and answers the longest single pass
// in milliseconds.
double longestPass(int milliseconds);
