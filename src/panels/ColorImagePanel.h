#pragma once

#include "panels/ColorImageTags.h"
#include "panels/RulePictureTags.h"

#include <QObject>

class CommonDialog;
class Form5Host;
class ColorPicker;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class TextBox;
struct Module1;

// The colour and image panel in Frame1(0): body colours, the font colour
// (through the palette), the background picture and the inline picture
// (through the file dialog and, for a picture, the rule and picture dialog).
class ColorImagePanel : public QObject
{
    Q_OBJECT
public:
    ColorImagePanel(QGroupBox &frame, Module1 &module, TextBox &Text1, CommonDialog &CommonDialog1,
                    ColorPicker &palette, Form5Host &form5);

    QPushButton *Command19; // body colour chosen in Combo5
    QComboBox *Combo5;
    QPushButton *Command2;  // font colour
    QPushButton *Command13; // background picture
    QCheckBox *Check3;      // background fixed to the window
    QPushButton *Command14; // inline picture

    void Command19_Click();
    void Command2_Click();
    void Command13_Click();
    void Command14_Click();

    // Editing a tag this panel builds. A body tag: Combo5 shows its first
    // colour and the palette starts from it; the fixed box and the
    // background picture dialog show its picture. A font colour tag: the
    // palette starts from its colour. A picture: its file in the picture
    // dialog, its sizes and alignment in the rule and picture dialog.
    void showBody(const BodySettings &settings);
    void showFontColor(const QString &color);
    void showPicture(const PictureReading &picture);

private:
    bool pickPicture(const QString &title, const QString &filter);

    Module1 &m;
    TextBox &Text1;
    CommonDialog &CommonDialog1;
    ColorPicker &palette;
    Form5Host &form5;
};
