#pragma once

#include <QObject>

class Form1;

// Opens the find and replace dialogs.
class SearchCommands : public QObject
{
    Q_OBJECT
public:
    explicit SearchCommands(Form1 &form);

    void mniFind_Click();
    void mniTikan_Click();

private:
    Form1 &form_;
};
