#pragma once

#include <QScrollBar>

// A vertical scroll bar used as a number input: the larger value is at the
// top end, so the up arrow, a click above the thumb and the Up key raise the
// value. valueChanged follows arrows, page steps and the end of a thumb
// drag, not the thumb while it is dragged.
class SpinScrollBar : public QScrollBar
{
    Q_OBJECT
public:
    explicit SpinScrollBar(QWidget *parent = nullptr);
};
