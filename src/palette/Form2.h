#pragma once

#include "palette/HexColorLabel.h"

#include <QDialog>
#include <array>

class QLabel;
class QPushButton;
class QSlider;
struct Module1;

// The colour palette: red, green and blue sliders, a preview, the colour in
// decimal and hexadecimal, and the last eighteen colours taken. It is loaded
// once and afterwards only hidden, so its state lasts the whole run. OK
// records the colour in the history, then announces it through colorTaken
// (where the request it was opened for is served), then hides.
class Form2 : public QDialog
{
    Q_OBJECT
public:
    explicit Form2(Module1 &module, QWidget *owner);

    // The swatch the next OK fills, 0 to 17.
    int Kaunta = 0;

    QLabel *Label8;        // preview; its back colour is the current colour
    QPushButton *Command1; // OK
    QPushButton *Command2; // Cancel
    HexColorLabel *Label9; // "#" and the hexadecimal digits
    QSlider *sldRed;
    QSlider *sldGreen;
    QSlider *sldBlue;
    QLabel *Label4;                     // red in decimal
    QLabel *Label5;                     // green
    QLabel *Label6;                     // blue
    std::array<QLabel *, 18> Picture{}; // Picture1 .. Picture18, the history swatches

    QColor currentColor() const;
    // Makes a colour current as a swatch click does: sliders, numbers,
    // preview and hexadecimal text.
    void showColor(const QColor &color);

Q_SIGNALS:
    void colorTaken();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void Form_Load();
    void slider_Scroll(QSlider *slider, QLabel *valueLabel);
    void Picture_Click(int n);
    void Command1_Click();
    void Command2_Click();
    void makeCurrent(int red, int green, int blue);

    Module1 &m;
};
