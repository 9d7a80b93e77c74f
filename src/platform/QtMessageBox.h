#pragma once

#include "platform/MessageBox.h"

#include <memory>

class QMessageBox;

// Message boxes on QMessageBox, parented to the active window.
class QtMessageBox : public MessageBoxService
{
public:
    MsgAnswer show(const QString &text, MsgIcon icon, MsgButtons buttons,
                   const QString &title) override;

    // The box as show() runs it, not yet shown.
    static std::unique_ptr<QMessageBox> build(const QString &text, MsgIcon icon, MsgButtons buttons,
                                              const QString &title);
    static MsgAnswer answerOf(int standardButton);
};
