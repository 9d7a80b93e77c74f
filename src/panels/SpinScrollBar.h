#pragma once

#include <QScrollBar>

// A vertical scroll bar used as a number input: the larger value is at the
// top end, so the up arrow, a click above the thumb, the Up and Page Up keys
// and the wheel turned up raise the value. It takes the focus by Tab and
// click like any input. valueChanged follows arrows, page steps and the end of a thumb
// drag, not the thumb while it is dragged.
class SpinScrollBar : public QScrollBar
{
    Q_OBJECT
public:
    explicit SpinScrollBar(QWidget *parent = nullptr);
};

// Any scroll bar that sets a number, vertical or horizontal: the wheel
// turned up raises the value, and Tab and a click give it the keyboard.
void makeValueBar(QScrollBar &bar);
