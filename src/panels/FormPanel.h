#pragma once

#include "panels/FormTags.h"

#include <QObject>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class SpinScrollBar;
class TextBox;
struct Module1;

// The form panel in Frame1(5): one button builds the element chosen in
// Combo4, inside a new form that mails itself to Text6's address ("新規ﾌｫ-ﾑ")
// or alone ("追加"). The element kind decides which of four settings
// sub-panels, lying on top of each other, is shown.
class FormPanel : public QObject
{
    Q_OBJECT
public:
    FormPanel(QGroupBox &frame, Module1 &module, TextBox &Text1);

    QPushButton *Command38; // builds the element
    QComboBox *Combo4;      // element kind
    QLabel *Label1_61;      // "受け取り先："
    QLineEdit *Text6;       // recipient of a new form
    QRadioButton *Option1;  // "新規ﾌｫ-ﾑ"
    QRadioButton *Option2;  // "追加"

    QWidget *Picture4; // value; size and maximum length of a text field
    QLabel *Label1_76; // caption of Text3
    QLineEdit *Text3;
    QLabel *Label1_77;
    QLabel *Label32;
    QScrollBar *HScroll1;
    QLabel *Label1_78;
    QLabel *Label31;
    QScrollBar *HScroll2;

    QWidget *Picture3; // options of a pull-down menu
    QLabel *Label19;
    SpinScrollBar *VScroll2;

    QWidget *Picture7; // rows and cols of a text area
    QLabel *Label36;
    QScrollBar *HScroll3;
    QLabel *Label37;
    QScrollBar *HScroll4;
    QComboBox *Combo9;

    QWidget *Picture6; // checked or not
    QCheckBox *Check1;

    // Start-up: the text area's bars into their value labels.
    void showTextAreaSizes();
    // Start-up: the first kind, which lays out the sub-panels, and the first
    // unit of the text area.
    void selectFirstItems();

    void Command38_Click();
    void Combo4_Click();
    void Combo9_Click();
    void Option1_Click();
    void Option2_Click();

    // What the controls hold, and the inverse: the mode, the kind (which
    // lays out the sub-panels) and every value set to the settings.
    FormSettings settings() const;
    void show(const FormSettings &settings);

private:
    Module1 &m;
    TextBox &Text1;
};
