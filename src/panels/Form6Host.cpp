/*
 * Creates the link prompt when it is first needed, fills in and selects any preset text before
 * each run, and deletes the prompt after every run, whatever its result.
 */
#include "panels/Form6Host.h"

#include "panels/Form6.h"

#include <QLineEdit>

Form6Host::Form6Host(QWidget &owner, const Module1 &module, TextBox &document)
    : QObject(&owner), owner(owner), m(module), document(document)
{
}

Form6 &Form6Host::form6()
{
    if (!dialog)
        dialog = new Form6(m, document, &owner);
    return *dialog;
}

void Form6Host::showModal()
{
    if (preset_) {
        form6().Text1->setText(*preset_);
        form6().Text1->selectAll();
    }
    form6().exec();
    delete dialog;
}
