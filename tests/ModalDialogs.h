#pragma once

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>
#include <functional>

// Acts on the next modal dialog once its event loop runs: a test schedules
// this, then clicks the button that opens the dialog. For a dialog opened
// from within another, schedule the next action before the click that opens
// it.
inline void onNextModal(std::function<void(QDialog &)> action)
{
    QTimer::singleShot(0, [action] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            qFatal("no modal dialog is open");
        action(*dialog);
    });
}

template <class Control> Control *control(QObject &parent, const QString &name)
{
    auto *found = parent.findChild<Control *>(name);
    if (!found)
        qFatal("no control %s", qPrintable(name));
    return found;
}

inline void click(QObject &parent, const QString &name)
{
    QWidget *button = control<QWidget>(parent, name);
    QTest::mouseClick(button, Qt::LeftButton);
}
