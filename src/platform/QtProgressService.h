#pragma once

#include "platform/ProgressService.h"

#include <QElapsedTimer>
#include <QPointer>

class QProgressDialog;

// A busy progress dialog with the program's title and, while work that can
// be given up runs, a Cancel button.
class QtProgressService : public ProgressService
{
public:
    ~QtProgressService() override;
    void begin(const QString &label) override;
    bool inBackground(bool cancellable, std::function<void()> work) override;
    void betweenSteps() override;
    void end() override;

private:
    // Shows the dialog once the work has lasted long enough; with a Cancel
    // button or without.
    void showDialogInTime(bool cancellable);

    QString label_;
    QElapsedTimer clock_;
    QPointer<QProgressDialog> dialog_;
};
