/*
 * Creates the rule and picture dialog when it is first needed, hands it the stored preset before
 * each modal run, and deletes it unless it returned Kept.
 */
#include "panels/Form5Host.h"

#include "panels/Form5.h"

Form5Host::Form5Host(QWidget &owner, Module1 &module, TextBox &Text1)
    : QObject(&owner), owner(owner), m(module), Text1(Text1)
{
}

Form5 &Form5Host::form5()
{
    if (!dialog)
        dialog = new Form5(m, Text1, &owner);
    return *dialog;
}

void Form5Host::showModal()
{
    if (preset_)
        form5().preset(*preset_);
    if (form5().exec() != Form5::Kept)
        delete dialog;
}
