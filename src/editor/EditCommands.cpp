#include "editor/EditCommands.h"

#include "app/Form1.h"

EditCommands::EditCommands(Form1 &form) : QObject(&form), form_(form)
{
    form.connectItem("mniUndo", this, &EditCommands::mniUndo_Click);
    form.connectItem("mniCut", this, &EditCommands::mniCut_Click);
    form.connectItem("mniCopy", this, &EditCommands::mniCopy_Click);
    form.connectItem("mniPest", this, &EditCommands::mniPest_Click);
    form.connectItem("mniElase", this, &EditCommands::mniElase_Click);
    form.connectItem("mniAll", this, &EditCommands::mniAll_Click);
    form.connectItem("mniNow", this, &EditCommands::mniNow_Click);
    form.connectItem("mnuHenkanKomozi", this, &EditCommands::mnuHenkanKomozi_Click);
    form.connectItem("mnuHenkanOomozi", this, &EditCommands::mnuHenkanOomozi_Click);
    form.connectItem("mnuHenkanHira", this, &EditCommands::mnuHenkanHira_Click);
    form.connectItem("mnuHenkanKana", this, &EditCommands::mnuHenkanKana_Click);
    form.connectItem("mnuHenkanHan", this, &EditCommands::mnuHenkanHan_Click);
    form.connectItem("mnuHenkanZen", this, &EditCommands::mnuHenkanZen_Click);
}

void EditCommands::mniUndo_Click() {}
void EditCommands::mniCut_Click() {}
void EditCommands::mniCopy_Click() {}
void EditCommands::mniPest_Click() {}
void EditCommands::mniElase_Click() {}
void EditCommands::mniAll_Click() {}
void EditCommands::mniNow_Click() {}
void EditCommands::mnuHenkanKomozi_Click() {}
void EditCommands::mnuHenkanOomozi_Click() {}
void EditCommands::mnuHenkanHira_Click() {}
void EditCommands::mnuHenkanKana_Click() {}
void EditCommands::mnuHenkanHan_Click() {}
void EditCommands::mnuHenkanZen_Click() {}
