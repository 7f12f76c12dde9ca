#pragma once

#include <QWidget>

#include <functional>

class AwakeController;
class LoginItem;
class QTabWidget;
class SettingsStore;
enum class AppPresence;

// The settings window, "Glowmere Settings": a "General" and a "Heat Guard" tab, the one last shown
// remembered under "settingsTab". Every control writes straight through: the controller's
// settings through its setters, the interface settings into the store. The login switch reads the
// login item when the window opens and springs back when a change cannot be made.
// Main thread only; everything passed in must outlive the window.
class SettingsWindow : public QWidget {
    Q_OBJECT

public:
    // What the window asks of the rest of the program.
    struct Hooks {
        // Where the program shows itself, applied at once after it is stored; whether the desktop
        // has a tray for the item (without one the tray-only choices are off).
        std::function<void(AppPresence)> applyPresence;
        bool trayHost = true;
        // The keyboard shortcuts offered, by stored raw value and label, in order; whether the
        // desktop lets the program hold one at all; and applying a choice after it is stored.
        std::vector<std::pair<QString, QString>> shortcuts;
        bool canHoldShortcut = true;
        std::function<void(const QString& raw)> applyShortcut;
        // Where the program cannot hold one: how to bind a key to the toggle in the desktop itself.
        QString toggleKeyHint;
        // Asked when notifications are switched on.
        std::function<void()> requestNotificationPermission;
        // Whether the desktop reports its full-screen windows (without it that switch is off).
        bool reportsFullScreen = true;
        // Whether the screen can sleep while the computer is kept awake (without it the screen
        // switch is off).
        bool screenSleepsApart = true;
    };

    SettingsWindow(AwakeController& controller, SettingsStore& settings, LoginItem& loginItem, Hooks hooks,
                   QWidget* parent = nullptr);

    QTabWidget* tabs() const { return m_tabs; }

    // As high as the wrapped texts need at the window's fixed width.
    QSize sizeHint() const override;

protected:
    void changeEvent(QEvent* event) override;

private:
    // The tab icons, again on a light/dark switch.
    void applyScheme();
    QWidget* generalTab();
    QWidget* heatTab();
    void showCommands();

    AwakeController& m_controller;
    SettingsStore& m_settings;
    LoginItem& m_loginItem;
    Hooks m_hooks;
    QTabWidget* m_tabs = nullptr;
};
