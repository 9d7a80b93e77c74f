#pragma once

#include <QString>

#include <functional>

class QToolBar;
class QWidget;

// The toolbar: eighteen slots, Toolbar1(1) to Toolbar1(18), each button
// running the command of a menu item, separators between the groups.

// Builds the toolbar on `parent` at its usual place; a button's click calls
// `clicked` with its slot.
QToolBar *createToolbar(QWidget &parent, const std::function<void(int index)> &clicked);

// The objectName of the menu item whose command a slot runs; empty for a
// separator or a slot out of range.
QString toolbarMenuItem(int index);
