#pragma once

#include "PowerReading.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <optional>
#include <variant>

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

// Follows this user's processes until they end: the end is known at once, also when the process
// is killed, and a later process that reuses the id is never taken for the one followed.
class ProcessWatch {
public:
    using Handle = quint64;
    struct Process {
        qint64 pid = 0;
        QString name;     // the command name, "make"
        QString identity; // tells this process from a later one with the same id
        bool operator==(const Process&) const = default;
    };
    struct Followed {
        Handle handle;
        Process process;
    };
    // The process followed, or a one-line reason why it cannot be.
    using FollowResult = std::variant<Followed, QString>;

    virtual ~ProcessWatch() = default;
    // Follows process `pid`, which must be running under this user and, when `identity` is not
    // empty, be the process it names. `onEnd` gets the handle once, later, from the event loop,
    // when the process ends; never after drop(). On failure nothing is followed.
    virtual FollowResult follow(qint64 pid, const QString& identity, std::function<void(Handle)> onEnd) = 0;
    // Stops following; a handle whose process has ended, or an unknown one, is ignored.
    virtual void drop(Handle handle) = 0;
    // This user's running processes whose command name is one of `names`.
    virtual QList<Process> running(const QStringList& names) = 0;
};

// Follows the desktop's active window and whether it fills the screen.
class FullScreenWatch {
public:
    struct Window {
        quint64 id = 0;
        QString className; // WM_CLASS's class or the Wayland app id, "firefox"
        QString title;     // "Big Buck Bunny — Mozilla Firefox"
        bool operator==(const Window&) const = default;
    };
    using OnChange = std::function<void(const std::optional<Window>&)>;

    virtual ~FullScreenWatch() = default;
    // Whether this desktop reports its active window's full-screen state; where it does not,
    // no window is ever reported full screen.
    virtual bool canTell() const = 0;
    // Calls `onChange` from the event loop whenever the full-screen active window changes: with
    // the active window when it is full screen, with nothing when it is not (it left full screen,
    // closed, or another window became active). An empty function stops following.
    virtual void follow(OnChange onChange) = 0;
    // While following: the active window when it is full screen.
    virtual std::optional<Window> fullScreenWindow() const = 0;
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
    ProcessWatch& processes;
    FullScreenWatch& fullScreen;
};
