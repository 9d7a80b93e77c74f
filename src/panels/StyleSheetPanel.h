#pragma once

#include "panels/StyleSheetTags.h"

#include <QObject>

class CommonDialog;
class ColorPicker;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class TextBox;
struct Module1;

// The style sheet panel in Frame1(9), the third tab. Its upper part builds
// style sheet text of the kind chosen in Combo6 from one set of settings
// (colours through the palette, font size and name, background image, class
// name, target tag); its lower rows insert a hint, a class attribute and a
// style sheet comment.
class StyleSheetPanel : public QObject
{
    Q_OBJECT
public:
    StyleSheetPanel(QGroupBox &frame, Module1 &module, TextBox &Text1, CommonDialog &CommonDialog1,
                    ColorPicker &palette);

    QPushButton *Command29; // builds the style sheet text
    QComboBox *Combo6;      // style kind
    QRadioButton *Option3;  // "新規": a complete construct
    QRadioButton *Option4;  // "追加": only the part to add
    // Settings area; Picture12, empty, stands in its place for a style sheet link.
    QWidget *Picture10;
    QWidget *Picture12;
    QCheckBox *Check5; // wrap the style in a whole tag
    QComboBox *Combo7; // target tag
    QLabel *Label69;   // text colour swatch
    QPushButton *Command34;
    QPushButton *Command35;
    QLabel *Label70; // background colour swatch
    QPushButton *Command36;
    QPushButton *Command37;
    QScrollBar *HScroll5; // font size in points
    QLabel *Label68;
    QComboBox *Label76; // font name
    QLineEdit *Label71; // background image
    QPushButton *Command40;
    QLabel *Label1_67;
    QLineEdit *Text4; // class name
    // Hint, class and comment rows.
    QPushButton *Command46;
    QLineEdit *Text2; // hint
    QPushButton *Command48;
    QPushButton *Command43;

    // Start-up, one call per step: the size value label, the first items of
    // both lists, no colours, and "新規".
    void showFontSize();
    void selectFirstItems();
    void clearColors();
    void selectNew();

    void Combo6_Click();
    void Combo7_Click();
    void Check5_Click();
    void Option3_Click();
    void Option4_Click();
    void Command29_Click();
    void Command34_Click();
    void Command35_Click();
    void Command36_Click();
    void Command37_Click();
    void Command40_Click();
    void HScroll5_Change();
    void ClearFontName();
    void ClearBackImage();
    void Command46_Click();
    void Text2_Change();
    void Command48_Click();
    void Command43_Click();

    // What the builder's controls hold, and the inverse: kind, option, tag,
    // class and declarations set to the settings (colour swatches as the
    // palette leaves them), the style sheet dialog offering its file.
    StyleSheetSettings settings() const;
    void show(const StyleSheetSettings &settings);
    // Editing a hint: "新規" chosen and the hint in its box.
    void showHint(const QString &hint);

private:
    void createSettingsArea(QGroupBox &frame);
    void createLowerRows(QGroupBox &frame);
    bool directKindChosen() const;

    Module1 &m;
    TextBox &Text1;
    CommonDialog &CommonDialog1;
    ColorPicker &palette;
};
