#include "app/HelpCommands.h"

#include "app/Form1.h"
#include "app/Form4.h"
#include "app/HelpFile.h"
#include "app/Maker.h"
#include "platform/CommonDialog.h"
#include "preview/PreviewCommands.h"

HelpCommands::HelpCommands(Form1 &form) : QObject(&form), form_(form)
{
    form.connectItem("mniHelp", this, &HelpCommands::mniHelp_Click);
    form.connectItem("mnuHomePage", this, &HelpCommands::mnuHomePage_Click);
    form.connectItem("mniBarzyon", this, &HelpCommands::mniBarzyon_Click);
}

// Opens the help page at its contents; a missing page shows nothing.
void HelpCommands::mniHelp_Click()
{
    CommonDialog &dialog = *form_.services().commonDialog;
    dialog.HelpFile = helpFilePath();
    dialog.HelpCommand = kHelpContents;
    dialog.ShowHelp();
}

void HelpCommands::mnuHomePage_Click()
{
    if (!form_.preview->startBrowser(makerHomePage(*form_.services().settings)))
        form_.preview->showBrowserError();
}

void HelpCommands::mniBarzyon_Click()
{
    Form4 about(makerHomePage(*form_.services().settings), &form_);
    about.exec();
}
