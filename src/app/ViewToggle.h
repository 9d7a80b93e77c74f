#pragma once

#include <QString>

#include <functional>

class EditorWindow;
class QAction;

// One checkable item of the View menu for an editor comfort, placed below
// the toolbar and tag-tab toggles, its state kept in the settings store
// (section "View") as keepToggleStored does.
struct ViewToggleItem {
    const char *name;    // objectName of the menu item
    const char *caption; // with its access key
    const char *key;     // key in the settings store
    bool byDefault;
};

QAction *addViewToggle(EditorWindow &form, const ViewToggleItem &item,
                       std::function<bool(bool)> apply);

// Makes a menu item checkable and keeps its state in the settings store
// under section and key: read once here, written after every click.
// `apply` runs with the state now, and again on each click; it returns the
// state it took, which may refuse the one asked for, and that is what the
// item shows and the store keeps.
void keepToggleStored(EditorWindow &form, QAction &toggle, const QString &section,
                      const QString &key, bool byDefault, std::function<bool(bool)> apply);
