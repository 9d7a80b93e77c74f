#pragma once

class EditorWindow;

// Puts the desktop's usual shortcut keys (Ctrl+S, Ctrl+Z, F3, ...) on the
// menu items, beside their access keys, and takes those keys from the text
// box's own key map so that the menu commands run whichever control of the
// window has the focus.
void addStandardShortcuts(EditorWindow &form);
