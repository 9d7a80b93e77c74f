#include "app/WideEditor.h"

#include "app/Form1.h"

WideEditor::WideEditor(Form1 &form) : QObject(&form), form_(form) {}

bool WideEditor::apply(bool wide)
{
    wide_ = wide;
    form_.layOutControls();
    return wide;
}
