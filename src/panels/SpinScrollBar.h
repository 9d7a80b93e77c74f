#pragma once

#include <QScrollBar>

// A vertical scroll bar used as a number input: the larger value is at the
// top end, so the up arrow, a click above the thumb, the Up and Page Up keys
// and the wheel turned up raise the value. It takes the focus by Tab and
// click like any input; typed digits set it. valueChanged follows arrows,
// page steps, digits and a thumb drag's end, not the thumb while dragged.
class SpinScrollBar : public QScrollBar
{
    Q_OBJECT
public:
    explicit SpinScrollBar(QWidget *parent = nullptr);
};

// Any bar that sets a number, a scroll bar or a slider: the wheel turned up
// raises the value, Tab and a click give it the keyboard, digits typed set
// it, and it shows a frame while it has the keyboard.
void makeValueBar(QAbstractSlider &bar);
