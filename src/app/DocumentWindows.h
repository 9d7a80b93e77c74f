#pragma once

#include <QStringList>

class Form1;

// Several documents at once, one to a window. Every window is a whole
// Form1 with its own document and close check; they share the platform
// services, and the program ends when the last of them has closed.

// Opens a new window beside `like`, with the same services, showing the
// start-up document; it is destroyed when it closes.
Form1 *openNewWindow(Form1 &like);

// Files from outside the program (the command line, the file manager, a
// drop): the first opens in `here` after the unsaved-changes prompt, each
// further one in a new window of its own. Cancelling the prompt keeps `here`
// as it is and the further files still open.
void openFiles(Form1 &here, const QStringList &paths);
