#pragma once

#include "search/FindNext.h"

#include <QObject>
#include <QPointer>

class EditorWindow;
class frmFind;
class Form7;

// Opens the find and replace dialogs, or brings them forward when open.
class SearchCommands : public QObject
{
    Q_OBJECT
public:
    explicit SearchCommands(EditorWindow &window);

    void mniFind_Click();
    void mniTikan_Click();
    // Runs the find dialog's last search again from after the selection;
    // opens the dialog when nothing was searched yet.
    void mniFindNext_Click();

    // The open dialogs; null when not loaded.
    frmFind *findDialog() const;
    Form7 *replaceDialog() const;

private:
    EditorWindow &window_;
    QPointer<frmFind> find_;
    QPointer<Form7> replace_;
    LastSearch last_;
};
