/*
 * Connects two of the form's named menu items to handlers on this object, which the form parents.
 */
#include "preview/PreviewCommands.h"

#include "app/Form1.h"

PreviewCommands::PreviewCommands(Form1 &form) : QObject(&form), form_(form)
{
    form.connectItem("mniWWW", this, &PreviewCommands::mniWWW_Click);
    form.connectItem("mnuWWWOption", this, &PreviewCommands::mnuWWWOption_Click);
}

void PreviewCommands::mniWWW_Click() {}
void PreviewCommands::mnuWWWOption_Click() {}
