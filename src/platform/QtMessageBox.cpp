/*
 * Shows the program's message boxes with QMessageBox. build maps the icon and button choices to
 * Qt's and sets the default button and frame. show runs the box modally and turns the pressed
 * button into a MsgAnswer.
 */
#include "platform/QtMessageBox.h"

#include <QApplication>
#include <QMessageBox>

static QMessageBox::Icon qtIcon(MsgIcon icon)
{
    switch (icon) {
    case MsgIcon::Critical:
        return QMessageBox::Critical;
    case MsgIcon::Question:
        return QMessageBox::Question;
    case MsgIcon::Exclamation:
        // Exclamation maps to Qt's warning icon.
        return QMessageBox::Warning;
    case MsgIcon::Information:
        return QMessageBox::Information;
    case MsgIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

static QMessageBox::StandardButtons qtButtons(MsgButtons buttons)
{
    switch (buttons) {
    case MsgButtons::OKCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case MsgButtons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case MsgButtons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MsgButtons::OK:
        break;
    }
    // OK gets the OK button alone.
    return QMessageBox::Ok;
}

std::unique_ptr<QMessageBox> QtMessageBox::build(const QString &text, MsgIcon icon,
                                                 MsgButtons buttons, const QString &title)
{
    // Parented to the active window so the box is modal to it and opens over it; with no active
    // window it has no parent.
    auto box = std::make_unique<QMessageBox>(qtIcon(icon), title, text, qtButtons(buttons),
                                             QApplication::activeWindow());
    // The first button is the default one, as Enter expects.
    const QMessageBox::StandardButton first =
        buttons == MsgButtons::YesNo || buttons == MsgButtons::YesNoCancel ? QMessageBox::Yes
                                                                           : QMessageBox::Ok;
    // YesNo and YesNoCancel default to Yes, and every other set to OK.
    box->setDefaultButton(first);
    // A title and a close box, no minimize or maximize box.
    box->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    return box;
}

MsgAnswer QtMessageBox::answerOf(int standardButton)
{
    switch (standardButton) {
    case QMessageBox::Ok:
        return MsgAnswer::OK;
    case QMessageBox::Yes:
        return MsgAnswer::Yes;
    case QMessageBox::No:
        return MsgAnswer::No;
    // Cancel and every value not listed above read as Cancel.
    default:
        return MsgAnswer::Cancel;
    }
}

MsgAnswer QtMessageBox::show(const QString &text, MsgIcon icon, MsgButtons buttons,
                             const QString &title)
{
    const auto box = build(text, icon, buttons, title);
    // exec blocks until the box closes, and the box is deleted when show returns.
    return answerOf(box->exec());
}
