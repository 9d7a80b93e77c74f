#pragma once

#include "platform/ProgressService.h"

// A busy progress dialog with the program's title and, for work that can be
// given up, a Cancel button.
class QtProgressService : public ProgressService
{
public:
    bool run(const QString &label, bool cancellable, std::function<void()> work) override;
};
