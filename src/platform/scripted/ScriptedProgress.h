#pragma once

#include "platform/ProgressService.h"

#include <QStringList>

// Runs the work where it is called and records what was shown; told to, it
// answers as a user's click of Cancel would, once the work has run.
class ScriptedProgress : public ProgressService
{
public:
    QStringList labels;
    int steps = 0;
    bool running = false;
    bool cancelNext = false;

    void begin(const QString &label) override
    {
        labels << label;
        running = true;
    }
    bool inBackground(bool cancellable, std::function<void()> work) override
    {
        work();
        const bool cancelled = cancellable && cancelNext;
        cancelNext = false;
        return !cancelled;
    }
    void betweenSteps() override { ++steps; }
    void end() override { running = false; }
};
