#pragma once

#include <QStringList>

class AppWindow;

// Several documents at once, one to a window. Every window is a whole main
// window with its own document and close check (AppWindow::openNewWindow
// opens one); they share the platform services, and the program ends when
// the last of them has closed.

// Files from outside the program (the command line, the file manager, a
// drop): the first opens in `here` after the unsaved-changes prompt, each
// further one in a new window of its own. Cancelling the prompt keeps `here`
// as it is and the further files still open.
void openFiles(AppWindow &here, const QStringList &paths);
