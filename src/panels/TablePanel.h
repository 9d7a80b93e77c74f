#pragma once

#include "panels/TableTags.h"

#include <QObject>

class CommonDialog;
class ColorPicker;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class SpinScrollBar;
class TextBox;
struct Module1;

// The table panel in Frame1(4): one button builds an empty table from the
// bars, the unit, the background picture and the two colour labels that the
// palette paints.
class TablePanel : public QObject
{
    Q_OBJECT
public:
    TablePanel(QGroupBox &frame, Module1 &module, TextBox &Text1, CommonDialog &CommonDialog1,
               ColorPicker &palette);

    QPushButton *Command20; // builds the table
    QWidget *Picture8;      // the settings under the button
    SpinScrollBar *VScroll11;
    QLabel *Label47; // cells in each row
    SpinScrollBar *VScroll10;
    QLabel *Label46; // rows
    SpinScrollBar *VScroll9;
    QLabel *Label45; // cellspacing
    SpinScrollBar *VScroll5;
    QLabel *Label43; // border
    SpinScrollBar *VScroll8;
    QLabel *Label44; // cellpadding
    SpinScrollBar *VScroll6;
    QLabel *Label42; // width
    SpinScrollBar *VScroll7;
    QLabel *Label38;    // height
    QComboBox *Combo8;  // unit of width and height
    QLineEdit *Label50; // background picture
    QPushButton *Command21;
    QLabel *Label51; // cell colour
    QPushButton *Command27;
    QPushButton *Command61;
    QLabel *Label54; // border colour
    QPushButton *Command23;
    QPushButton *Command62;

    // Start-up: the first unit, which sets the ranges of width and height.
    void selectFirstItems();

    void Command20_Click();
    void Combo8_Click();
    void Command21_Click();
    void Command27_Click();
    void Command23_Click();
    void Command61_Click();
    void Command62_Click();

    // The controls as settings() reads them; show() puts settings back, as
    // for editing a table tag, with the keyboard on the table button. The
    // picture dialog then offers its file.
    TableSettings settings() const;
    void show(const TableSettings &settings);

private:
    Module1 &m;
    TextBox &Text1;
    CommonDialog &CommonDialog1;
    ColorPicker &palette;
};
