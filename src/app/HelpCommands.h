#pragma once

#include <QObject>

class EditorWindow;
class PreviewCommands;

// The Help menu: help file, home page, About.
class HelpCommands : public QObject
{
    Q_OBJECT
public:
    HelpCommands(EditorWindow &form, PreviewCommands &preview);

    void mniHelp_Click();
    void mnuHomePage_Click();
    void mniBarzyon_Click();

private:
    EditorWindow &form_;
    PreviewCommands &preview_;
};
