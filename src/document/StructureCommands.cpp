/*
 * Connects the html, head, title and body menu items to slots that each wrap the editor's
 * selection in that element's tags; the object lives as a Qt child of the form.
 */
#include "document/StructureCommands.h"

#include "app/Form1.h"
#include "editor/InsertTag.h"
#include "editor/TextBox.h"

StructureCommands::StructureCommands(Form1 &form) : QObject(&form), form_(form)
{
    form.connectItem("mniHTML", this, &StructureCommands::mniHTML_Click);
    form.connectItem("mniHEAD", this, &StructureCommands::mniHEAD_Click);
    form.connectItem("mniTitle", this, &StructureCommands::mniTitle_Click);
    form.connectItem("mniBODY", this, &StructureCommands::mniBODY_Click);
}

void StructureCommands::wrapIn(const QString &element)
{
    TextBox &Text1 = *form_.Text1;
    // For "title" the opening tag is "<title>" and the closing one "</title>"; both go with the
    // current selection to wrapTag, whose result InsertTag puts into Text1.
    InsertTag(Text1, wrapTag(QLatin1Char('<') + element + QLatin1Char('>'), Text1.selText(),
                             QLatin1String("</") + element + QLatin1Char('>')));
}

void StructureCommands::mniHTML_Click()
{
    wrapIn(QStringLiteral("html"));
}

void StructureCommands::mniHEAD_Click()
{
    wrapIn(QStringLiteral("head"));
}

void StructureCommands::mniTitle_Click()
{
    wrapIn(QStringLiteral("title"));
}

void StructureCommands::mniBODY_Click()
{
    wrapIn(QStringLiteral("body"));
}
