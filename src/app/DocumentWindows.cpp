/*
 * Opens the first path in this window after its prompt, and each later path in a new window.
 */
#include "app/DocumentWindows.h"

#include "app/AppWindow.h"
#include "app/DocumentCommands.h"

void openFiles(AppWindow &here, const QStringList &paths)
{
    for (qsizetype i = 0; i < paths.size(); ++i) {
        if (i == 0)
            here.documentCommands().openAfterPrompt(paths[i]);
        else
            here.openNewWindow().openFile(paths[i]);
    }
}
