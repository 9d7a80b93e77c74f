#pragma once

#include <QString>

#include <functional>

// Runs work that may take a while on a big document away from the window
// thread, keeping the windows painted, and shows a progress dialog modal to
// the active window once the work has lasted about half a second.
class ProgressService
{
public:
    virtual ~ProgressService() = default;
    // Runs `work` on a worker thread and waits for it. `work` must own what
    // it uses: when the user cancels (only when `cancellable`), this returns
    // false at once and the work runs on to its end unseen.
    virtual bool run(const QString &label, bool cancellable, std::function<void()> work) = 0;
};
