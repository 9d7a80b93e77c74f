#pragma once

class QMenuBar;
class QWidget;

// The menu bar of the main window: its menus and their items in menu order,
// each with its caption and objectName, owned by `owner`. The window's
// subsystems find the items by objectName and connect them.
void addMainMenus(QMenuBar &bar, QWidget &owner);
