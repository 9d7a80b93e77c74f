#pragma once

class QAbstractSlider;
class QWidget;

// Digits typed while the bar has the keyboard set its value, as in a spin
// box: each digit carries the number on, Enter or a pause ends it,
// BackSpace takes the last digit back and Esc puts back the value the bar
// had before. A number beyond the bar's range stops at its nearest end.
void acceptTypedDigits(QAbstractSlider &bar);

// A click on `label` gives the keyboard to `target`, as a click on a value
// label gives it to the label's bar.
void giveKeyboardOnClick(QWidget &label, QWidget &target);
