#include "app/DocumentWindows.h"

#include "app/DocumentCommands.h"
#include "app/Form1.h"

Form1 *openNewWindow(Form1 &like)
{
    auto *window = new Form1(like.services());
    window->setAttribute(Qt::WA_DeleteOnClose);
    if (like.isMaximized())
        window->showMaximized();
    else
        window->show();
    return window;
}

void openFiles(Form1 &here, const QStringList &paths)
{
    for (qsizetype i = 0; i < paths.size(); ++i) {
        if (i == 0)
            here.documents->openAfterPrompt(paths[i]);
        else
            openNewWindow(here)->openFile(paths[i]);
    }
}
