#pragma once

#include "panels/FontTags.h"

#include <QObject>

class ColorPicker;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class SpinScrollBar;
class TextBox;

// The font and paragraph panel in Frame1(1): fourteen buttons that wrap the
// selection in an element or insert a tag or character reference; the rule
// button goes through the palette and the rule dialog.
class FontPanel : public QObject
{
    Q_OBJECT
public:
    FontPanel(QGroupBox &frame, TextBox &Text1, ColorPicker &palette);

    QComboBox *Combo1; // block element
    QPushButton *Command8;
    QPushButton *Command44; // base font
    QLabel *Label80;
    SpinScrollBar *VScroll13;
    QPushButton *Command9; // font size
    QLabel *Label8;
    SpinScrollBar *VScroll1;
    QPushButton *Command18; // font face
    QComboBox *Combo13;
    QPushButton *Command28; // character reference
    QComboBox *Combo3;
    QPushButton *Command3;  // left
    QPushButton *Command4;  // centre
    QPushButton *Command5;  // right
    QPushButton *Command6;  // italic
    QPushButton *Command11; // rule
    QPushButton *Command7;  // bold
    QPushButton *Command12; // underline
    QPushButton *Command10; // line break
    QPushButton *Command15; // strike-through

    void Command8_Click();
    void Command44_Click();
    void Command9_Click();
    void Command18_Click();
    void Command28_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
    void Command7_Click();
    void Command12_Click();
    void Command15_Click();
    void Command10_Click();
    void Command11_Click();

private:
    FontSettings settings() const;
    void insert(FontButton button);

    TextBox &Text1;
    ColorPicker &palette;
};
