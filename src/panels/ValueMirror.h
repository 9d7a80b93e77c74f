#pragma once

class QAbstractSlider;
class QLabel;

// Keeps a value label showing its bar's value as decimal digits: on every
// change of the value, and for a bar that tracks its thumb also while the
// thumb is dragged. A click on the label gives the keyboard to the bar.
void mirrorValue(QAbstractSlider &bar, QLabel &label);
