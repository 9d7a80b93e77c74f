#pragma once

#include "platform/Clock.h"

// A clock that always tells the time the test set.
class FixedClock : public Clock
{
public:
    explicit FixedClock(QDateTime at = QDateTime(QDate(2001, 2, 3), QTime(4, 5, 6)))
        : time(std::move(at))
    {
    }
    QDateTime now() override { return time; }

    QDateTime time;
};
