#pragma once

#include "PowerReading.h"

#include <QDateTime>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>

// The engine's view of the outside world. The program wires these to the Linux adapters;
// tests pass fakes. All are called on the main thread only.

class AwakeController;

// Wall-clock time, for stamps and session end dates.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
};

// A fresh battery and heat reading; must not block for long.
class PowerSource {
public:
    virtual ~PowerSource() = default;
    virtual PowerReading read() = 0;
};

// Holds off display blanking or idle suspend on the desktop's behalf.
class PowerAssertions {
public:
    enum class Kind { Display, System };
    using Id = quint32;

    virtual ~PowerAssertions() = default;
    // Gives an id on success, nothing when the desktop refused (the caller retries later).
    virtual std::optional<Id> create(Kind kind, const QString& name) = 0;
    virtual void release(Id id) = 0;
};

// Desktop notifications. Fire and forget: failures are dropped.
class Notifications {
public:
    virtual ~Notifications() = default;
    virtual void requestPermission() = 0;
    virtual void post(const QString& title, const QString& body) = 0;
};

// Calls back at a fixed interval measured on a clock that keeps running through suspend.
class Ticker {
public:
    virtual ~Ticker() = default;
    virtual void start(std::chrono::seconds interval, std::function<void()> onTick) = 0;
};

// Where the controller's events, samples and status go (the activity log and status file).
class ActivityRecord {
public:
    virtual ~ActivityRecord() = default;
    virtual void event(const QString& payload) = 0;
    // Writes a sample line when one is due for the controller's current state.
    virtual void sampleIfDue(const AwakeController& controller) = 0;
    virtual void publishStatus(const AwakeController& controller) = 0;
};

// The ports the controller acts through; all must outlive it.
struct EnginePorts {
    Clock& clock;
    PowerSource& power;
    PowerAssertions& assertions;
    Notifications& notifications;
    Ticker& ticker;
    ActivityRecord& record;
};
