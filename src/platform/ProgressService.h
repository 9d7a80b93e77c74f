#pragma once

#include <QString>

#include <functional>

// Keeps the windows painted through work that may take a while on a big
// document, and shows a progress dialog, modal to the application, once the
// work has lasted about half a second. Work is shown between begin() and
// end() (see ProgressScope); the dialog stays up across its parts.
class ProgressService
{
public:
    virtual ~ProgressService() = default;
    virtual void begin(const QString &label) = 0;
    // Runs `work` on a worker thread and waits for it. `work` must own what
    // it uses: when the user cancels (only when `cancellable`), this returns
    // false at once and the work runs on to its end unseen.
    virtual bool inBackground(bool cancellable, std::function<void()> work) = 0;
    // Called between the steps of work done on the window thread, which
    // cannot be cancelled: paints the windows, taking no input.
    virtual void betweenSteps() = 0;
    virtual void end() = 0;
};

// Work shown from its construction to its destruction or end().
class ProgressScope
{
public:
    ProgressScope(ProgressService &progress, const QString &label) : progress_(&progress)
    {
        progress.begin(label);
    }
    ~ProgressScope() { end(); }
    ProgressScope(const ProgressScope &) = delete;
    ProgressScope &operator=(const ProgressScope &) = delete;

    bool inBackground(bool cancellable, std::function<void()> work)
    {
        return progress_->inBackground(cancellable, std::move(work));
    }
    void betweenSteps() { progress_->betweenSteps(); }
    void end()
    {
        if (progress_)
            progress_->end();
        progress_ = nullptr;
    }

private:
    ProgressService *progress_;
};
