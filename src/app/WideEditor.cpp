/*
 * Holds the wide-text-box choice; each change lays the window out again, never refusing.
 */
#include "app/WideEditor.h"

#include "app/AppWindow.h"

WideEditor::WideEditor(AppWindow &form) : QObject(&form.widget()), form_(form) {}

bool WideEditor::apply(bool wide)
{
    wide_ = wide;
    form_.layOutControls();
    return wide;
}
