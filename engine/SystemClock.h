#pragma once

#include "Ports.h"

// The real wall clock.
class SystemClock : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};
