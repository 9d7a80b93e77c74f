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
// button goes through the palette and the rule dialog. The buttons and the
// setting controls are each one table of rows in FontPanel.cpp.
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

    // A text button's Click: builds its text from the settings and inserts it.
    void Command_Click(FontButton button);
    void Command11_Click();

    // What the setting controls hold, and the inverse: the controls set to
    // the settings, with the focus on the button that builds `button`.
    FontSettings settings() const;
    void show(const FontSettings &settings, FontButton button);

private:
    TextBox &Text1;
    ColorPicker &palette;
};
