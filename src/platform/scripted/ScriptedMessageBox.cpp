/*
 * Records each box, then answers it from the queue, else with defaultAnswer, else with Yes for
 * yes/no boxes and OK for every other kind.
 */
#include "platform/scripted/ScriptedMessageBox.h"

MsgAnswer ScriptedMessageBox::show(const QString &text, MsgIcon icon, MsgButtons buttons,
                                   const QString &title)
{
    boxes.push_back({text, icon, buttons, title});
    if (!answers_.empty()) {
        const MsgAnswer a = answers_.front();
        answers_.pop_front();
        return a;
    }
    if (defaultAnswer)
        return *defaultAnswer;
    const bool yesNo = buttons == MsgButtons::YesNo || buttons == MsgButtons::YesNoCancel;
    return yesNo ? MsgAnswer::Yes : MsgAnswer::OK;
}
