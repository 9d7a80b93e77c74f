/*
 * A one-line prompt whose OK builds a link-panel tag from its text, the document's selection and
 * the module's picked file and link picture, and inserts it. Every way of closing it goes through
 * Command1_Click.
 */
#include "panels/Form6.h"

#include "editor/InsertTag.h"
#include "editor/TextBox.h"
#include "panels/Controls.h"
#include "panels/LinkTags.h"
#include "panels/Module1.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

Form6::Form6(const Module1 &module, TextBox &document, QWidget *owner)
    : QDialog(owner), m(module), document(document)
{
    setObjectName(QStringLiteral("Form6"));
    makeFixedDialog(*this, 4680, 1200);

    Label1 = addControl<QLabel>(this, QStringLiteral("Label1"), 120, 180, 1080, 255);
    Label1->setText(QStringLiteral("TITLE"));
    Text1 = addControl<QLineEdit>(this, QStringLiteral("Text1"), 1230, 120, 3330, 330);
    Command1_0 =
        addButton(this, QStringLiteral("Command1(0)"), QStringLiteral("OK"), 2130, 630, 1155, 390);
    Command1_0->setDefault(true);
    Command1_1 = addButton(this, QStringLiteral("Command1(1)"), QStringLiteral("ｷｬﾝｾﾙ"), 3405, 630,
                           1155, 390);

    connect(Command1_0, &QPushButton::clicked, this, [this] { Command1_Click(0); });
    connect(Command1_1, &QPushButton::clicked, this, [this] { Command1_Click(1); });
}

void Form6::Command1_Click(int Index)
{
    if (Index == 0) {
        const LinkPromptInput input{Text1->text(), document.selText(), m.sPickedFile,
                                    m.sLinkPicture};
        // The tag is built by nRequest at the moment of the click; when the builder gives nothing,
        // nothing is inserted, though the dialog still closes as Accepted.
        if (const auto pair = buildLinkPromptTag(m.nRequest, input))
            InsertTag(document, *pair);
    }
    done(Index == 0 ? Accepted : Rejected);
}

void Form6::reject()
{
    // Routing through index 1 closes the prompt without inserting.
    Command1_Click(1);
}
