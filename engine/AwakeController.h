#pragma once

#include "Notifier.h"
#include "Ports.h"
#include "PowerReading.h"
#include "SessionWatch.h"
#include "SessionWatcher.h"
#include "Temperature.h"
#include "ValueTypes.h"

#include <QDateTime>
#include <QObject>

#include <chrono>
#include <optional>

class SettingsStore;

// The keep-awake engine: the user's engine settings, the running session, the latest power reading
// and the heat guard's stage, and the operations every control path calls (start, extend, stop, tick).
//
// Construction registers the setting defaults, loads the settings, resumes a session stored by an
// earlier run (or drops it silently if its end has passed), ticks once and starts the ticker: every
// 30 s while a session runs, apps are listed or the reading is on screen, else every 5 minutes.
// Each property's signal fires only when its value actually changes. Main thread only.
class AwakeController : public QObject {
    Q_OBJECT

public:
    // The reason the desktop's inhibitors are given, which desktops list beside the apps keeping it awake.
    static QString assertionName();

    AwakeController(SettingsStore& settings, EnginePorts ports, QObject* parent = nullptr);
    ~AwakeController() override;

    // The program's one controller, wired to the real adapters; installed by the program at start.
    static AwakeController& shared();
    static void setShared(AwakeController* controller);

    // Settings: each write stores the value, then re-applies (screen) or ticks (heat guard, sensitivity),
    // also when the value is unchanged.
    bool keepScreenOn() const { return m_keepScreenOn; }
    void setKeepScreenOn(bool on);
    bool heatGuard() const { return m_heatGuard; }
    void setHeatGuard(bool on);
    HeatSensitivity sensitivity() const { return m_sensitivity; }
    void setSensitivity(HeatSensitivity sensitivity);
    double defaultHours() const { return m_defaultHours; }
    void setDefaultHours(double hours);
    int batteryFloor() const { return m_batteryFloor; }
    void setBatteryFloor(int percent);
    // Command names of apps that start a session when one runs while idle; ticks after a write.
    QStringList keepAwakeApps() const { return m_keepAwakeApps; }
    void setKeepAwakeApps(const QStringList& names);
    // Names as the list keeps them: trimmed, without empty ones and repeats.
    static QStringList cleanedAppNames(const QStringList& names);
    // Whether the active window keeps the computer awake while it is full screen: such a window
    // starts a session when none runs, and the session ends when no window is full screen.
    bool keepAwakeFullScreen() const { return m_keepAwakeFullScreen; }
    void setKeepAwakeFullScreen(bool on);
    // The unit temperatures are shown in; the program keeps Temperature::shownUnit() in step.
    Temperature::Unit temperatureUnit() const { return m_temperatureUnit; }
    void setTemperatureUnit(Temperature::Unit unit);

    // Whether a window shows the reading as it changes; ticks then come every 30 s also when idle.
    void setReadingOnScreen(bool shown);

    // Session state.
    bool isActive() const { return m_isActive; }
    std::optional<QDateTime> startDate() const { return m_startDate; }
    std::optional<QDateTime> endDate() const { return m_endDate; }
    AwakeLevel level() const { return m_level; }
    HeatBackoff heatBackoff() const { return m_heatBackoff; }
    const PowerReading& reading() const { return m_reading; }
    // What the running session waits for; empty for a timed or until-stopped session.
    const std::optional<SessionWatch>& watch() const { return m_watcher.current(); }

    // Starts a session of `hours` (until stopped when not above 0), replacing a running one.
    void start(double hours);
    // Moves a timed session's end `hours` later, counting from now when the end has already passed.
    void extend(double hours);
    // Keeps awake while process `pid` runs: a session without end, replacing a running one, which
    // ends ("process ended") when that process does. Gives the reason, and changes nothing, when the
    // process cannot be followed (gone, ended, another user's).
    std::optional<QString> keepAwakeWhile(qint64 pid);
    // Ends a running session ("stopped", "timeUp", "low battery"); always re-applies the assertions.
    // A session's watch goes with it, as it does when start() replaces the session.
    void stop(const QString& reason);
    // Refreshes the reading, ends a session at its time or the battery floor, steps the heat guard,
    // applies the assertions and samples.
    void tick();

    // Derived from the state and the clock on every call.
    std::optional<double> remaining() const;
    std::optional<double> progress() const;
    QString statusLine() const;
    QString menuBarTime() const;
    QString menuBarSymbol() const;

    QDateTime now() const { return m_ports.clock.now(); }

signals:
    void keepScreenOnChanged();
    void heatGuardChanged();
    void sensitivityChanged();
    void defaultHoursChanged();
    void batteryFloorChanged();
    void keepAwakeAppsChanged();
    void keepAwakeFullScreenChanged();
    void temperatureUnitChanged();
    void isActiveChanged();
    void startDateChanged();
    void endDateChanged();
    void levelChanged();
    void heatBackoffChanged();
    void readingChanged();
    void watchChanged();

private:
    void loadSettings();
    void resumeStoredSession();
    void begin(const std::optional<QDateTime>& until, const QDateTime& startedAt, bool resumed,
               const std::optional<SessionWatcher::Target>& watching = std::nullopt);
    bool atBatteryFloor() const;
    void updateHeatBackoff();
    void apply();
    void hold(std::optional<PowerAssertions::Id>& slot, PowerAssertions::Kind kind, bool wanted);
    void clearSession();
    void paceTicks();
    QString shortTime(const QDateTime& date) const;

    SettingsStore& m_settings;
    EnginePorts m_ports;
    Notifier m_notifier;
    SessionWatcher m_watcher;

    bool m_keepScreenOn = true;
    bool m_heatGuard = true;
    HeatSensitivity m_sensitivity = HeatSensitivity::Balanced;
    double m_defaultHours = 8;
    int m_batteryFloor = 20;
    QStringList m_keepAwakeApps;
    bool m_keepAwakeFullScreen = false;
    Temperature::Unit m_temperatureUnit = Temperature::Unit::System;

    bool m_isActive = false;
    std::optional<QDateTime> m_startDate;
    std::optional<QDateTime> m_endDate;
    AwakeLevel m_level = AwakeLevel::Off;
    HeatBackoff m_heatBackoff = HeatBackoff::None;
    PowerReading m_reading;

    bool m_readingOnScreen = false;
    std::chrono::seconds m_tickInterval{0};

    std::optional<PowerAssertions::Id> m_displayAssertion;
    std::optional<PowerAssertions::Id> m_systemAssertion;
};
