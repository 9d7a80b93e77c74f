#pragma once

#include "panels/DocumentInfoTags.h"

#include <QObject>

class CommonDialog;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class SpinScrollBar;
class TextBox;

// The panel in Frame1(8): a meta tag with document information, a meta
// refresh tag and a script block, each row with its own button.
class DocumentInfoPanel : public QObject
{
    Q_OBJECT
public:
    DocumentInfoPanel(QGroupBox &frame, TextBox &Text1, CommonDialog &CommonDialog1);

    // Document information
    QPushButton *Command56;
    QFrame *Picture19;
    QComboBox *Combo15;
    QLineEdit *Text5;
    // Reload
    QPushButton *Command58;
    QFrame *Picture20;
    QLineEdit *Label10; // file to load
    QPushButton *Command59;
    SpinScrollBar *VScroll16; // seconds
    QLabel *Label9;
    // Script
    QPushButton *Command57;
    QComboBox *Combo16;

    // Start-up: item 0 of Combo15 and Combo16.
    void selectFirstItems();

    void Command56_Click();
    void Command58_Click();
    void Command57_Click();
    void Command59_Click();

    // Editing a meta tag or a script tag: its row's controls show it.
    void showInformation(const InformationReading &information);
    void showRefresh(const RefreshReading &refresh);
    void showScript(int language);

private:
    TextBox &Text1;
    CommonDialog &CommonDialog1;
};
