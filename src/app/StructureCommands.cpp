/*
 * Connects the four structure menu items to wrapIn, which builds the element's start and end tags
 * and hands them, with the selected text, to InsertTag.
 */
#include "app/StructureCommands.h"

#include "editor/EditorWindow.h"
#include "editor/InsertTag.h"
#include "editor/TextBox.h"

StructureCommands::StructureCommands(EditorWindow &form) : QObject(&form.widget()), form_(form)
{
    form.connectItem("mniHTML", this, &StructureCommands::mniHTML_Click);
    form.connectItem("mniHEAD", this, &StructureCommands::mniHEAD_Click);
    form.connectItem("mniTitle", this, &StructureCommands::mniTitle_Click);
    form.connectItem("mniBODY", this, &StructureCommands::mniBODY_Click);
}

void StructureCommands::wrapIn(const QString &element)
{
    TextBox &Text1 = form_.textBox();
    // The name is used as given; for example, wrapIn("head") passes "<head>", the selection and
    // "</head>" to wrapTag.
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
