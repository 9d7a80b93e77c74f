#include "search/SearchCommands.h"

#include "app/Form1.h"

SearchCommands::SearchCommands(Form1 &form) : QObject(&form), form_(form)
{
    form.connectItem("mniFind", this, &SearchCommands::mniFind_Click);
    form.connectItem("mniTikan", this, &SearchCommands::mniTikan_Click);
}

void SearchCommands::mniFind_Click() {}
void SearchCommands::mniTikan_Click() {}
