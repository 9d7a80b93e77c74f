#pragma once

#include "search/FindNext.h"

#include <QObject>
#include <QPointer>

class Form1;
class frmFind;
class Form7;

// Opens the find and replace dialogs, or brings them forward when open.
class SearchCommands : public QObject
{
    Q_OBJECT
public:
    explicit SearchCommands(Form1 &form);

    void mniFind_Click();
    void mniTikan_Click();
    // Runs the find dialog's last search again from after the selection;
    // opens the dialog when nothing was searched yet.
    void mniFindNext_Click();

    // The open dialogs; null when not loaded.
    frmFind *findDialog() const;
    Form7 *replaceDialog() const;

private:
    Form1 &form_;
    QPointer<frmFind> find_;
    QPointer<Form7> replace_;
    LastSearch last_;
};
