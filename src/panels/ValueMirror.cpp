/*
 * Connects a bar's valueChanged to its label's text and lets a click on the label focus the bar.
 */
#include "panels/ValueMirror.h"

#include "panels/ValueTyping.h"

#include <QAbstractSlider>
#include <QLabel>

void mirrorValue(QAbstractSlider &bar, QLabel &label)
{
    QObject::connect(&bar, &QAbstractSlider::valueChanged, &label,
                     [&label](int value) { label.setText(QString::number(value)); });
    giveKeyboardOnClick(label, bar);
}
