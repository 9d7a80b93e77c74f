#pragma once

#include <QDialog>

class EditorWindow;
class QLabel;
class QLineEdit;
class QPushButton;

// The modeless replace dialog: a click of its replace button replaces the
// selected occurrence and selects the next; Replace All replaces every
// occurrence as one undo step. Comparisons are exact.
class Form7 : public QDialog
{
    Q_OBJECT
public:
    explicit Form7(EditorWindow &window);

    QLabel *lblSerch = nullptr;
    QLineEdit *txtSerch = nullptr;
    QLabel *lblReplace = nullptr;
    QLineEdit *txtReplace = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;
    QPushButton *Command3 = nullptr;

    // True while the last replace step found a next occurrence.
    bool bFound = false;

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();

private:
    void Form_Load();
    void showReplaceDone();

    EditorWindow &window_;
};
