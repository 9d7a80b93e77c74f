/*
 * Connects the Help menu items. The help page opens through the common dialog and the home page
 * through the preview's browser. About is shown as a modal Form4, built anew for each showing.
 */
#include "app/HelpCommands.h"

#include "app/Form4.h"
#include "app/HelpFile.h"
#include "app/Maker.h"
#include "app/PreviewCommands.h"
#include "editor/EditorWindow.h"
#include "platform/CommonDialog.h"

HelpCommands::HelpCommands(EditorWindow &form, PreviewCommands &preview)
    : QObject(&form.widget()), form_(form), preview_(preview)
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
    // The address comes from the settings or falls back to the built-in default. If the browser
    // fails to start, the preview tells the user.
    if (!preview_.startBrowser(makerHomePage(*form_.services().settings)))
        preview_.showBrowserError();
}

void HelpCommands::mniBarzyon_Click()
{
    // The dialog lives on the stack and is destroyed as soon as exec returns.
    Form4 about(makerHomePage(*form_.services().settings), &form_.widget());
    about.exec();
}
