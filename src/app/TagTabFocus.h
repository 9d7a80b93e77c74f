#pragma once

#include <array>

class QTabWidget;
class QWidget;

// The keyboard on the tag tabs: Tab runs through the controls of the shown
// page (`pages` by tab index) as they stand on the screen, top to bottom
// and left to right, and from the page's last control (Shift+Tab: its
// first) back to the tab bar. False when it has nothing to do there (the
// focus elsewhere, Shift+Tab on the tab bar), for the window to move the
// focus as usual.
bool moveFocusInTags(QTabWidget &tabStrip, const std::array<QWidget *, 5> &pages, bool next);
