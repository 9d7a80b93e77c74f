/*
 * Hooks the form's menu items to these handlers by object name when built. New sets the untitled
 * window title, puts the form's strHead into Text1 and clears bModified; Exit closes the form.
 */
#include "document/DocumentCommands.h"

#include "app/Form1.h"
#include "editor/TextBox.h"

// With the form as QObject parent, this object is deleted along with the form, so the form_
// reference never outlives it.
DocumentCommands::DocumentCommands(Form1 &form) : QObject(&form), form_(form)
{
    form.connectItem("mniNew", this, &DocumentCommands::mniNew_Click);
    form.connectItem("mniOpen", this, &DocumentCommands::mniOpen_Click);
    form.connectItem("mniSave", this, &DocumentCommands::mniSave_Click);
    form.connectItem("mniNameSave", this, &DocumentCommands::mniNameSave_Click);
    form.connectItem("mniFail", this, &DocumentCommands::mniFail_Click);
    form.connectItem("mniPrint", this, &DocumentCommands::mniPrint_Click);
    form.connectItem("mniExit", this, &DocumentCommands::mniExit_Click);
    form.connectItem("mniHakusi", this, &DocumentCommands::mniHakusi_Click);
}

void DocumentCommands::mniNew_Click()
{
    form_.setWindowTitle(QStringLiteral("Kelvara - [無題]"));
    form_.Text1->setWholeText(form_.strHead);
    // A fresh document starts unmodified.
    form_.module1().bModified = false;
}

void DocumentCommands::openFile(const QString &) {}

bool DocumentCommands::Form_QueryUnload()
{
    return true;
}

void DocumentCommands::mniOpen_Click() {}
void DocumentCommands::mniSave_Click() {}
void DocumentCommands::mniNameSave_Click() {}
void DocumentCommands::mniFail_Click() {}
void DocumentCommands::mniPrint_Click() {}

void DocumentCommands::mniExit_Click()
{
    form_.close();
}

void DocumentCommands::mniHakusi_Click() {}
