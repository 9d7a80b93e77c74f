#pragma once

#include <QObject>

class Form1;

// The Help menu: help file, home page, About.
class HelpCommands : public QObject
{
    Q_OBJECT
public:
    explicit HelpCommands(Form1 &form);

    void mniHelp_Click();
    void mnuHomePage_Click();
    void mniBarzyon_Click();

private:
    Form1 &form_;
};
