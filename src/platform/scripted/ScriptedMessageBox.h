#pragma once

#include "platform/MessageBox.h"

#include <deque>
#include <optional>
#include <vector>

// Message boxes answered from a queue; records every box shown.
class ScriptedMessageBox : public MessageBoxService
{
public:
    struct Box {
        QString text;
        MsgIcon icon;
        MsgButtons buttons;
        QString title;
    };

    MsgAnswer show(const QString &text, MsgIcon icon, MsgButtons buttons,
                   const QString &title) override;

    void answer(MsgAnswer a) { answers_.push_back(a); }
    qsizetype pendingAnswers() const { return qsizetype(answers_.size()); }

    // The answer once the queue is empty; unset means the box's first button,
    // as pressing Enter would give.
    std::optional<MsgAnswer> defaultAnswer;
    std::vector<Box> boxes;

private:
    std::deque<MsgAnswer> answers_;
};
