#pragma once

#include <QList>
#include <QPalette>
#include <QPointer>
#include <QString>
#include <QVariant>

class QWidget;

// What the controls under some widgets hold (bars with their ranges, lists,
// check and option buttons, text boxes, value and colour labels), taken
// before a panel shows a tag and put back when the editing ends, so that a
// tag's values never stay behind as the start values of the next insert.
class ControlSnapshot
{
public:
    explicit ControlSnapshot(const QList<QWidget *> &roots);
    // Puts every control back as it was; lists first, whose handlers may
    // change the ranges of bars, which then get their own back.
    void restore() const;

private:
    struct Held {
        QPointer<QWidget> control;
        QVariant value;
        int minimum = 0;
        int maximum = 0;
        QString text;
        QPalette palette;
        bool filled = false;
    };
    QList<Held> held_;
};
