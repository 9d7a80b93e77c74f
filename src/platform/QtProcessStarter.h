#pragma once

#include "platform/ProcessStarter.h"

// Starts a program directly, without a shell, and does not wait for it.
class QtProcessStarter : public ProcessStarter
{
public:
    bool startDetached(const QString &program, const QStringList &arguments) override;
    bool openUrl(const QUrl &url) override;
};
