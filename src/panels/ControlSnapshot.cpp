/*
 * Records the state of the lists, sliders, checkable buttons, line boxes and labels under some
 * root widgets when it is built, and restore() writes that state back; other widgets are not
 * recorded.
 */
#include "panels/ControlSnapshot.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

ControlSnapshot::ControlSnapshot(const QList<QWidget *> &roots)
{
    QList<QWidget *> controls;
    for (QWidget *root : roots)
        controls += root->findChildren<QWidget *>();
    for (QWidget *control : controls) {
        Held held;
        held.control = control;
        if (auto *list = qobject_cast<QComboBox *>(control)) {
            held.value = list->currentIndex();
            held.text = list->currentText();
        } else if (auto *bar = qobject_cast<QAbstractSlider *>(control)) {
            held.value = bar->value();
            held.minimum = bar->minimum();
            held.maximum = bar->maximum();
        } else if (auto *button = qobject_cast<QAbstractButton *>(control)) {
            if (!button->isCheckable())
                continue;
            held.value = button->isChecked();
        } else if (auto *box = qobject_cast<QLineEdit *>(control)) {
            // The box inside an editable list is left to the list, which restores it with
            // setEditText.
            if (qobject_cast<QComboBox *>(box->parent()))
                continue; // an editable list's own box
            held.text = box->text();
        } else if (auto *label = qobject_cast<QLabel *>(control)) {
            held.text = label->text();
            held.palette = label->palette();
            held.filled = label->autoFillBackground();
        } else {
            continue;
        }
        held_.append(held);
    }
}

void ControlSnapshot::restore() const
{
    // Lists go back first, in a pass of their own, so that anything a change of index alters in
    // the other controls is then overwritten by the second pass.
    for (const Held &held : held_) {
        if (auto *list = qobject_cast<QComboBox *>(held.control.data())) {
            list->setCurrentIndex(held.value.toInt());
            if (list->isEditable())
                list->setEditText(held.text);
        }
    }
    for (const Held &held : held_) {
        // When data() gives null, no cast matches and the entry is skipped.
        QWidget *control = held.control.data();
        if (auto *bar = qobject_cast<QAbstractSlider *>(control)) {
            // Range before value, so that the value is not clamped by a range changed since the
            // snapshot.
            bar->setRange(held.minimum, held.maximum);
            bar->setValue(held.value.toInt());
        } else if (auto *button = qobject_cast<QAbstractButton *>(control)) {
            button->setChecked(held.value.toBool());
        } else if (auto *box = qobject_cast<QLineEdit *>(control)) {
            box->setText(held.text);
        } else if (auto *label = qobject_cast<QLabel *>(control)) {
            label->setPalette(held.palette);
            label->setAutoFillBackground(held.filled);
            label->setText(held.text);
        }
    }
}
