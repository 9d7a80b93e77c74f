#pragma once

#include <QString>

class QAbstractSlider;
class QFrame;
class QLabel;
class QLineEdit;
class QScrollBar;
class QWidget;
class SpinScrollBar;

// Building blocks of the panels whose settings lie in picture boxes: the
// box itself, captions, value labels and the scroll bars that serve as number
// inputs. Places and sizes are in twips.

// A sunken picture box that paints its own background, so that of two boxes
// on the same place the one in front covers the other.
QFrame *addArea(QWidget *parent, const QString &name, int x, int y, int width, int height);

// A plain caption such as "縦幅：", left of its control.
QLabel *addCaption(QWidget *parent, const QString &caption, int x, int y, int width,
                   int height = 315);

// A white, bordered value label with its start text.
QLabel *addValueLabel(QWidget *parent, const QString &name, const QString &text, int x, int y,
                      int width = 615, int height = 315);

// A one-line text box, empty at first.
QLineEdit *addTextBox(QWidget *parent, const QString &name, int x, int y, int width,
                      int height = 315);

// A vertical number bar, its larger value at the top end, moved by one for an
// arrow and for a page alike.
SpinScrollBar *addNumberBar(QWidget *parent, const QString &name, int minimum, int maximum,
                            int start, int x, int y, int width = 240, int height = 315);

// A horizontal bar with a small change of 1 and a large change of 10.
QScrollBar *addSlideBar(QWidget *parent, const QString &name, int minimum, int maximum, int start,
                        int x, int y, int width, int height = 255);

// A number as decimal digits.
QString decimalText(int value);

// The columns of a settings row inside an area: a caption, a control (a text
// box or a horizontal bar) and, on the right, a value label or a "参照"
// button.
struct RowColumns {
    int captionX, captionWidth;
    int controlX, controlWidth;
    int rightX, rightWidth;
};

// A size row: caption, horizontal bar of minimum to 500 starting at 1, and
// its value label, kept up to date while the thumb is dragged too.
QScrollBar *addSizeRow(QWidget *area, const RowColumns &columns, int y, const QString &caption,
                       const QString &barName, int minimum, QLabel *&valueLabel,
                       const QString &labelName);

class QPushButton;

// A file row: caption, text box and the "参照" button that fills it.
QPushButton *addFileRow(QWidget *area, const RowColumns &columns, int y, const QString &caption,
                        QLineEdit *&box, const QString &boxName, const QString &buttonName);

// Writes a bar's value into its label whenever the value changes; with
// whileDragging also while the thumb is being dragged. A click on the label
// gives the keyboard to the bar.
void mirrorValue(QAbstractSlider &bar, QLabel &label, bool whileDragging = false,
                 QString (*text)(int) = decimalText);
