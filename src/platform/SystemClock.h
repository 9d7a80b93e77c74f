#pragma once

#include "platform/Clock.h"

// The local date and time.
class SystemClock : public Clock
{
public:
    QDateTime now() override { return QDateTime::currentDateTime(); }
};
