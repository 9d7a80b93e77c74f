#pragma once

#include "panels/RulePictureTags.h"

#include <QDialog>
#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class SpinScrollBar;
class TextBox;
struct Module1;

// The rule and picture settings dialog. It lays itself out for a rule or a
// picture by the nRequest of the moment it is loaded; its buttons build by
// the nRequest of the moment they are pressed. Form5Host keeps it between
// openings.
class Form5 : public QDialog
{
    Q_OBJECT
public:
    // What exec() returns after "そのまま", which hides the dialog but keeps
    // it loaded.
    static constexpr int Kept = 2;

    Form5(Module1 &module, TextBox &Text1, QWidget *owner);

    // The arrow step of both scroll bars, which each opener sets.
    void setArrowStep(int step);
    // A picture's own size as the width and height while the unit is
    // pixels, each held within its bar's range.
    void startAtPictureSize(const QSize &size);

    QLabel *Label4; // width value
    SpinScrollBar *VScroll1;
    QLabel *Label3; // height or thickness value
    SpinScrollBar *VScroll2;
    QComboBox *Combo1; // unit
    QCheckBox *Check1; // noshade
    QGroupBox *Frame1;
    QRadioButton *Option1;   // left
    QRadioButton *Option3;   // centre
    QRadioButton *Option2;   // right
    QPushButton *Command1_0; // OK
    QPushButton *Command1_1; // Cancel
    QPushButton *Command3;   // "そのまま"

    void reject() override;

    // The values the dialog shows when it next opens, as for editing a tag:
    // sizes, unit, alignment and shading.
    void preset(const RulePictureSettings &settings);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void Form_Load();
    void Combo1_Click();
    void Command1_Click(int Index);
    void Command3_Click();
    RulePictureSettings settings() const;

    Module1 &m;
    TextBox &Text1;
    bool freshlyLoaded = true;
    std::optional<RulePictureSettings> preset_;
};
