#pragma once

#include "Ports.h"

#include <QDateTime>
#include <QStringList>

#include <deque>
#include <map>
#include <vector>

// Fakes of the engine's ports. None of them sleeps or touches the desktop.

class FakeClock : public Clock {
public:
    explicit FakeClock(QDateTime start = QDateTime(QDate(2025, 3, 14), QTime(9, 30), Qt::LocalTime))
        : m_now(std::move(start)) {}
    QDateTime now() const override { return m_now; }
    void advance(double seconds) { m_now = m_now.addMSecs(static_cast<qint64>(seconds * 1000)); }
    void set(const QDateTime& time) { m_now = time; }

private:
    QDateTime m_now;
};

// Answers every read with `reading`, which the test changes between ticks.
class FakePowerSource : public PowerSource {
public:
    PowerReading read() override {
        ++reads;
        return reading;
    }
    PowerReading reading;
    int reads = 0;
};

// Records every create and release; `refuse` makes creates fail.
class RecordingAssertions : public PowerAssertions {
public:
    struct Call {
        enum class What { Create, Release } what;
        Kind kind;
        Id id;
        bool operator==(const Call&) const = default;
    };

    std::optional<Id> create(Kind kind, const QString& name) override;
    void release(Id id) override;

    bool held(Kind kind) const;
    int heldCount() const { return static_cast<int>(m_held.size()); }

    bool refuse = false;
    std::vector<Call> calls;
    QStringList names;

private:
    std::vector<std::pair<Id, Kind>> m_held;
    Id m_next = 1;
};

class RecordingNotifications : public Notifications {
public:
    struct Posted {
        QString title;
        QString body;
    };
    void requestPermission() override { ++permissionRequests; }
    void post(const QString& title, const QString& body) override { posted.push_back({title, body}); }

    int permissionRequests = 0;
    std::vector<Posted> posted;
};

// Fires only when the test calls fire().
class ManualTicker : public Ticker {
public:
    void start(std::chrono::seconds interval, std::function<void()> onTick) override {
        this->interval = interval;
        m_onTick = std::move(onTick);
    }
    void fire() {
        if (m_onTick)
            m_onTick();
    }
    std::chrono::seconds interval{0};

private:
    std::function<void()> m_onTick;
};

// Keeps what the controller records in memory.
class MemoryRecord : public ActivityRecord {
public:
    void event(const QString& payload) override { lines << QStringLiteral("event ") + payload; }
    void sampleIfDue(const AwakeController&) override { ++sampleChecks; }
    void publishStatus(const AwakeController&) override { ++statusWrites; }

    QStringList lines;
    int sampleChecks = 0;
    int statusWrites = 0;
};

// A process table the test fills: launch() and end() stand for processes starting and ending.
// end() calls back the followers of that process at once, as the event loop would.
class FakeProcessWatch : public ProcessWatch {
public:
    // A process of this user; each launch has its own identity, also when it reuses an id.
    Process launch(qint64 pid, const QString& name);
    // A process of another user: following it is refused.
    void launchForeign(qint64 pid) { m_foreign.push_back(pid); }
    void end(qint64 pid);

    FollowResult follow(qint64 pid, const QString& identity, std::function<void(Handle)> onEnd) override;
    void drop(Handle handle) override { m_followers.erase(handle); }
    QList<Process> running(const QStringList& names) override;

    int followerCount() const { return static_cast<int>(m_followers.size()); }

private:
    struct Follower {
        qint64 pid;
        std::function<void(Handle)> onEnd;
    };
    QList<Process> m_running;
    std::vector<qint64> m_foreign;
    std::map<Handle, Follower> m_followers;
    Handle m_nextHandle = 1;
    int m_launches = 0;
};

// The desktop's full-screen active window as the test sets it; show() calls the follower back at
// once, as the event loop would.
class FakeFullScreenWatch : public FullScreenWatch {
public:
    bool canTell() const override { return true; }
    void follow(OnChange onChange) override { m_onChange = std::move(onChange); }
    std::optional<Window> fullScreenWindow() const override { return m_window; }

    // `window` active and full screen, or nothing full screen.
    void show(const std::optional<Window>& window);
    bool followed() const { return static_cast<bool>(m_onChange); }

private:
    std::optional<Window> m_window;
    OnChange m_onChange;
};

// Every port of the controller as a fake. Events and samples go to `record` unless the caller
// passes an ActivityRecord of its own (the real log and status file, say).
struct FakePorts {
    EnginePorts ports() { return ports(record); }
    EnginePorts ports(ActivityRecord& activity) {
        return {clock, power, assertions, notifications, ticker, activity, processes, fullScreen};
    }

    FakeClock clock;
    FakePowerSource power;
    RecordingAssertions assertions;
    RecordingNotifications notifications;
    ManualTicker ticker;
    MemoryRecord record;
    FakeProcessWatch processes;
    FakeFullScreenWatch fullScreen;
};
