#pragma once

#include "search/FindNext.h"

#include <QDialog>

class EditorWindow;
class QCheckBox;
class QLineEdit;
class QPushButton;

// The modeless find dialog: each click of its search button selects the next
// occurrence of the search text in the document, without wrapping around.
class frmFind : public QDialog
{
    Q_OBJECT
public:
    explicit frmFind(EditorWindow &window);

    QLineEdit *Text1 = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;
    QCheckBox *Check1 = nullptr;
    QCheckBox *Check2 = nullptr;

    void Command1_Click();
    void Command2_Click();

Q_SIGNALS:
    // A click of the search button ran this search.
    void searched(const LastSearch &search);

private:
    void Form_Load();

    EditorWindow &window_;
};
