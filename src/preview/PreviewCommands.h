#pragma once

#include <QObject>

class Form1;

// Preview in the user's browser and the browser setting.
class PreviewCommands : public QObject
{
    Q_OBJECT
public:
    explicit PreviewCommands(Form1 &form);

    void mniWWW_Click();
    void mnuWWWOption_Click();

private:
    Form1 &form_;
};
