#pragma once

#include <QObject>

class Form1;

// New, Open, Save, Save As, Paste from file, Print, Exit, Blank page and the
// close check.
class DocumentCommands : public QObject
{
    Q_OBJECT
public:
    explicit DocumentCommands(Form1 &form);

    void openFile(const QString &path);
    // The close check: true when the window may close.
    bool Form_QueryUnload();

    void mniNew_Click();
    void mniOpen_Click();
    void mniSave_Click();
    void mniNameSave_Click();
    void mniFail_Click();
    void mniPrint_Click();
    void mniExit_Click();
    void mniHakusi_Click();

private:
    Form1 &form_;
};
