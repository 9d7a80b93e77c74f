#include "app/HelpCommands.h"

#include "app/Form1.h"

HelpCommands::HelpCommands(Form1 &form) : QObject(&form), form_(form)
{
    form.connectItem("mniHelp", this, &HelpCommands::mniHelp_Click);
    form.connectItem("mnuHomePage", this, &HelpCommands::mnuHomePage_Click);
    form.connectItem("mniBarzyon", this, &HelpCommands::mniBarzyon_Click);
}

void HelpCommands::mniHelp_Click() {}
void HelpCommands::mnuHomePage_Click() {}
void HelpCommands::mniBarzyon_Click() {}
