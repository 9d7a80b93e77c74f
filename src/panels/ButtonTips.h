#pragma once

class QWidget;

// Gives the panel buttons whose caption is a code ("B", "T>", "H", ...)
// a tooltip that says in Japanese what they insert. The buttons are found
// by name in the panels' frames under `window`; captions stay.
void addButtonTips(QWidget &window);
