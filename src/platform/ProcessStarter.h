#pragma once

#include <QString>
#include <QStringList>

// Starts another program without waiting for it. Never goes through a shell.
class ProcessStarter {
public:
    virtual ~ProcessStarter() = default;
    virtual bool startDetached(const QString &program, const QStringList &arguments) = 0;
};
