#pragma once

#include "ActivityRecorder.h"
#include "AutomationService.h"
#include "BootTimeTicker.h"
#include "DesktopInhibitors.h"
#include "DesktopNotifications.h"
#include "History.h"
#include "HotKeyCenter.h"
#include "IdleWatchers.h"
#include "Log.h"
#include "PidfdProcessWatch.h"
#include "SettingsStore.h"
#include "StatusFile.h"
#include "SysfsPowerSource.h"
#include "SystemClock.h"
#include "ThermalWatcher.h"
#include "X11IdleTimers.h"
#include "XdgAutostart.h"

#include <QObject>
#include <QStringList>

#include <memory>

class AwakeController;
class QWidget;
class OnScreenViews;
class Shell;

// The running program: the shared controller and history wired to the real Linux adapters, the
// thermal watcher, and the automation interface. Main thread only.
class GlowmereApp : public QObject {
    Q_OBJECT

public:
    explicit GlowmereApp(QObject* parent = nullptr);
    ~GlowmereApp() override;

    // Exports the automation interface on `bus`, whose name this process owns.
    void serveOn(QDBusConnection bus);

    // The launch steps: where the program shows itself, the stored global shortcut, then the
    // windows a launch opens (no main window after a quiet one: `--login`, `--background`).
    void launch(bool quiet);

    // The desktop side; nothing without a display.
    Shell* shell() const { return m_shell.get(); }

    // Handles glowmere:// URLs in order, as if a second process had handed them over.
    void openUrls(const QStringList& urls);

    // Quits, through the shell where there is one (it lets its windows close for the quit).
    void quit();

private:
    QWidget* makeSettingsWindow();

    SystemClock m_clock;
    SettingsStore m_settings;
    SysfsPowerSource m_power;
    DesktopInhibitors m_inhibitors;
    DesktopNotifications m_notifications;
    BootTimeTicker m_ticker;
    Log m_log;
    StatusFile m_status;
    ActivityRecorder m_recorder;
    PidfdProcessWatch m_processes;
    std::unique_ptr<FullScreenWatch> m_fullScreen;
    DesktopIdleWatcher m_idleWatcher;
    // The X server's idle timers, over the inhibitors, in an X11 session.
    std::unique_ptr<X11IdleTimers> m_idleTimers;
    History m_history;
    std::unique_ptr<AwakeController> m_controller;
    ThermalWatcher m_thermalWatcher;
    XdgAutostart m_autostart;
    std::unique_ptr<Shell> m_shell;
    std::unique_ptr<OnScreenViews> m_onScreenViews;
    std::unique_ptr<WindowCommands> m_windows;
    std::unique_ptr<HotKeyRegistrar> m_hotKeys;
    std::unique_ptr<AutomationService> m_automation;
};
