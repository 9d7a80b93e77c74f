#pragma once

#include "platform/Services.h"

#include <QAction>
#include <QObject>
#include <QString>
#include <QWidget>

class TextBox;

// What the edit, search and preview commands need of the window that holds
// the document: the window itself (as the owner of their dialogs), its
// text box, the platform services and its menu items. The main window
// implements it, so the commands never depend on the window's class.
class EditorWindow
{
public:
    virtual QWidget &widget() = 0;
    virtual TextBox &textBox() = 0;
    virtual Services &services() = 0;
    // The menu item (or toolbar slot, "Toolbar1(n)") with that objectName.
    virtual QAction *action(const QString &objectName) const = 0;

    // Runs receiver->slot() whenever the menu item (or toolbar slot) fires.
    template <typename Receiver>
    void connectItem(const char *objectName, Receiver *receiver, void (Receiver::*slot)())
    {
        QObject::connect(action(QString::fromUtf8(objectName)), &QAction::triggered, receiver,
                         [receiver, slot] { (receiver->*slot)(); });
    }

protected:
    ~EditorWindow() = default;
};
