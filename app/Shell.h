#pragma once

#include "AppPresenceController.h"
#include "LaunchPlan.h"
#include "MenuBarItem.h"
#include "PanelWindow.h"
#include "TrayItem.h"
#include "WelcomeWindow.h"

#include <QDBusConnection>
#include <QMainWindow>
#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>

class AwakeController;
class SettingsStore;

// The program's desktop side: the tray item and the panel it drops, where the program shows
// itself, the welcome window, the settings window and the main window. No window exists before
// it is first shown; closing windows never quits. Main thread only; the controller and the
// settings must outlive it.
class Shell : public QObject {
    Q_OBJECT

public:
    using WindowFactory = std::function<QWidget*()>;

    Shell(AwakeController& controller, SettingsStore& settings, QDBusConnection bus,
          QObject* parent = nullptr);
    ~Shell() override;

    // What the main window, the settings window and the panel's content are made of.
    void setMainWindowFactory(WindowFactory factory) { m_makeMainWindow = std::move(factory); }
    void setSettingsWindowFactory(WindowFactory factory) { m_makeSettingsWindow = std::move(factory); }
    void setPanelContent(PanelWindow::ContentFactory factory);

    // The windows a launch opens: the main window unless this is a quiet launch or
    // "openWindowAtLaunch" is false, then the welcome window until it has been completed once.
    // Where the main window keeps a taskbar entry (TrayPresence), a quiet launch opens it minimised.
    void openLaunchWindows(const LaunchPlan& plan);

    // Applies the chosen presence to the windows; without a tray, "Tray only" keeps them listed.
    void applyPresence(AppPresence chosen);
    // Whether the desktop has a tray for the item.
    bool trayHost() const { return m_tray.hostAvailable(); }

    // How the user is told that closing the main window left Glowmere running in the taskbar.
    void setNotifier(std::function<void(const QString& title, const QString& body)> notify) {
        m_notify = std::move(notify);
    }

    // Brings the main window forward, making it when none exists (the launcher, a second start).
    void openMainWindow();
    // Brings the main window forward when one exists; never makes one. Whether one existed.
    bool raiseMainWindow();
    QWidget* mainWindow() const { return m_mainWindow; }

    // The settings window, made on first use, brought forward.
    void openSettings();
    QWidget* settingsWindow() const { return m_settingsWindow; }

    void showWelcome();
    // Quits Glowmere. A quit closes every window first, and the main window, which a close by the
    // user may only minimise (keepsTaskbarEntry), lets this one through.
    void quit();
    // Brings the program forward: the window it last brought forward, when that is still on
    // screen and none of its windows is active.
    void activate();

    TrayItem& tray() { return m_tray; }
    PanelWindow& panel() { return m_panel; }
    WelcomeWindow& welcome() { return m_welcome; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void bringForward(QWidget& window);
    bool keepsTaskbarEntry() const;
    // Makes the main window and shows it minimised: a taskbar entry to come back through.
    void openMainWindowMinimised();
    // The main window, made when none exists; none without a factory.
    QWidget* madeMainWindow();

    AwakeController& m_controller;
    SettingsStore& m_settings;
    AppPresenceController m_presence;
    TrayItem m_tray;
    MenuBarItem m_menuBarItem;
    PanelWindow m_panel;
    WelcomeWindow m_welcome;
    WindowFactory m_makeMainWindow;
    WindowFactory m_makeSettingsWindow;
    QPointer<QWidget> m_mainWindow;
    QPointer<QWidget> m_settingsWindow;
    QPointer<QWidget> m_lastForward;
    std::function<void(const QString&, const QString&)> m_notify;
    bool m_toldKeepsRunning = false;
    bool m_quitting = false;
};
