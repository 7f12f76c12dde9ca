#pragma once

#include <QObject>
#include <QTimer>

#include <chrono>
#include <optional>

class AwakeController;
class SettingsStore;
class TrayItem;

// Keeps the tray item in step with the controller and the interface settings: shown exactly while
// "presence" is not dockOnly; the symbol the controller names; the time left as its label while
// "menuBarTime" is on; "Glowmere" and the status line as its tooltip. It updates the moment the
// session, level, heat stage or end changes, and at each minute of the time left while a timed
// session runs. Main thread only; the three must outlive it.
class MenuBarItem : public QObject {
    Q_OBJECT

public:
    MenuBarItem(AwakeController& controller, SettingsStore& settings, TrayItem& tray,
                QObject* parent = nullptr);

    // Redraws everything from the current state.
    void refresh();

    // When the time left next shows another minute: `remaining` seconds from now; nothing for a
    // session without end.
    static std::optional<std::chrono::milliseconds> untilNextMinute(std::optional<double> remaining);

    bool minuteTimerRuns() const { return m_minute.isActive(); }

private:
    AwakeController& m_controller;
    SettingsStore& m_settings;
    TrayItem& m_tray;
    QTimer m_minute;
    QString m_symbol;
};
