#pragma once

#include "platform/ProgressService.h"

#include <QStringList>

// Runs the work where it is called and records its label; told to, it
// answers as a user's click of Cancel would, once the work has run.
class ScriptedProgress : public ProgressService
{
public:
    QStringList labels;
    bool cancelNext = false;

    bool run(const QString &label, bool cancellable, std::function<void()> work) override
    {
        labels << label;
        work();
        const bool cancelled = cancellable && cancelNext;
        cancelNext = false;
        return !cancelled;
    }
};
