#pragma once

#include <QString>

// The title of every message box that has none of its own.
inline const QString kProgramTitle = QStringLiteral("Kelvara ver1.0");

enum class MsgIcon { None, Critical, Question, Exclamation, Information };
enum class MsgButtons { OK, OKCancel, YesNo, YesNoCancel };
enum class MsgAnswer { OK, Cancel, Yes, No };

// Modal message boxes with a text, an icon, a set of buttons and a title.
class MessageBoxService {
public:
    virtual ~MessageBoxService() = default;
    virtual MsgAnswer show(const QString &text, MsgIcon icon = MsgIcon::None,
                           MsgButtons buttons = MsgButtons::OK,
                           const QString &title = kProgramTitle) = 0;
};
