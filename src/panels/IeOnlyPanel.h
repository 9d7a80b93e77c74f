#pragma once

#include "panels/IeOnlyTags.h"

#include <QObject>

class CommonDialog;
class ColorPicker;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class SpinScrollBar;
class TextBox;
struct Module1;

// The IE-only panel in Frame1(6): Combo10 chooses a marquee, a background
// sound, a floating frame or a movie and shows that tag's settings area;
// Command30 inserts the tag. The marquee's background colour comes from the
// palette, asked without modality.
class IeOnlyPanel : public QObject
{
    Q_OBJECT
public:
    IeOnlyPanel(QGroupBox &frame, Module1 &module, TextBox &Text1, CommonDialog &CommonDialog1,
                ColorPicker &palette);

    QPushButton *Command30; // inserts the chosen tag
    QComboBox *Combo10;

    // Picture14: marquee
    QFrame *Picture14;
    QComboBox *Combo11; // direction
    QComboBox *Combo12; // motion pattern
    SpinScrollBar *VScroll14;
    QLabel *Label89;
    QLabel *Label91; // background colour, "NOTHING" when none
    QPushButton *Command31;
    QPushButton *Command49;

    // Picture13: background sound
    QFrame *Picture13;
    QLineEdit *Label84; // sound file
    QPushButton *Command50;
    SpinScrollBar *VScroll12;
    QLabel *Label73;

    // Picture15: floating frame
    QFrame *Picture15;
    QScrollBar *HScroll6; // height
    QLabel *Label96;
    QScrollBar *HScroll7; // width
    QLabel *Label97;
    QRadioButton *Option5; // left
    QRadioButton *Option6; // right
    QCheckBox *Check4;     // no scroll bars
    QLineEdit *Text9;
    QPushButton *Command51;

    // Picture16: movie
    QFrame *Picture16;
    SpinScrollBar *VScroll15;
    QLabel *Label4;
    QComboBox *Combo14; // when playing starts
    QLineEdit *Text7;   // movie file
    QPushButton *Command52;
    QLineEdit *Text8; // picture where movies are not supported
    QPushButton *Command53;

    // Start-up: item 0 of Combo10, Combo11, Combo12 and Combo14.
    void selectFirstItems();

    void Combo10_Click();
    void Command30_Click();
    void Command31_Click();
    void Command49_Click();
    void Command50_Click();
    void Command51_Click();
    void Command52_Click();
    void Command53_Click();

    // Editing one of the four tags: Combo10 chooses its area, whose
    // controls show the settings; the file dialogs offer the tag's file.
    void showMarquee(const MarqueeSettings &settings);
    void showBackgroundSound(const BackgroundSoundSettings &settings);
    void showFloatingFrame(const FloatingFrameSettings &settings);
    void showMovie(const MovieSettings &settings);

private:
    void createMarqueeArea(QGroupBox &frame);
    void createBackgroundSoundArea(QGroupBox &frame);
    void createFloatingFrameArea(QGroupBox &frame);
    void createMovieArea(QGroupBox &frame);
    void chooseFile(QLineEdit &target, const QString &filter);

    Module1 &m;
    TextBox &Text1;
    CommonDialog &CommonDialog1;
    ColorPicker &palette;
};
