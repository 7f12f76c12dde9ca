#pragma once

#include "InterfaceSettings.h"

#include <QString>
#include <QStringList>

#include <vector>

class SettingsStore;

// What the settings window shows, apart from its widgets.

// Every text the window and its commands dialog show, in one place.
namespace SettingsText {
inline const QString windowTitle = QStringLiteral("Glowmere Settings");
inline const QString generalTab = QStringLiteral("General");
inline const QString heatTab = QStringLiteral("Heat Guard");
inline const QString login = QStringLiteral("Open Glowmere at login");
inline const QString presence = QStringLiteral("Show Glowmere in");
inline const QString openAtLaunch = QStringLiteral("Open the window when Glowmere starts");
inline const QString trayTime = QStringLiteral("Show time left in the tray");
inline const QString defaultDuration = QStringLiteral("Default duration");
inline const QString shortcut = QStringLiteral("Keyboard shortcut");
inline const QString keepScreenOn = QStringLiteral("Keep the screen on");
inline const QString batteryFloor = QStringLiteral("On battery, stop at");
inline const QString keepAwakeApps = QStringLiteral("Keep awake while these apps run");
inline const QString keepAwakeFullScreen = QStringLiteral("Keep awake while a window is full screen");
inline const QString notify = QStringLiteral("Notify me when the heat guard steps in or a session ends");
inline const QString automation = QStringLiteral("Scripts and automation");
inline const QString showCommands = QStringLiteral("Show Commands");
inline const QString generalFooter =
    QStringLiteral("With the screen setting off, your display can sleep while your computer stays awake. "
                   "The battery limit stops a session before your computer runs flat.");
inline const QString heatGuard = QStringLiteral("Protect my computer from overheating");
inline const QString heatFooter = QStringLiteral(
    "Recommended. Glowmere backs off in stages when your computer runs hot, then picks up again once it cools.");
inline const QString sensitivity = QStringLiteral("Sensitivity");
inline const QString commandsGroup = QStringLiteral("Commands");
inline const QString linksGroup = QStringLiteral("Links");
inline const QString busGroup = QStringLiteral("D-Bus");
inline const QString copy = QStringLiteral("Copy");
inline const QString done = QStringLiteral("Done");
} // namespace SettingsText

// The tabs, in order: "general" and "heat".
enum class SettingsTab { General, Heat };
QString rawValue(SettingsTab tab);
// The stored "settingsTab"; General when missing or unknown.
SettingsTab storedSettingsTab(const SettingsStore& settings);

// A picker's choice: what it shows and the value it stands for.
template <typename T> struct Choice {
    QString label;
    T value;
    bool operator==(const Choice&) const = default;
};

// "1 hour", "2 hours", ... "Until I stop it"; a stored length that is none of them is added at the
// end so that the picker still shows it.
std::vector<Choice<double>> durationChoices(double current);
// "Never", "10%", "20%", "30%", "50%", likewise with an odd stored floor added.
std::vector<Choice<int>> batteryFloorChoices(int current);

// "Keep awake while these apps run": the names as typed, "firefox, vlc", and back; empty names
// and repeats are dropped.
QStringList appNamesFrom(const QString& text);
QString appNamesText(const QStringList& names);

// The footer of the shortcut section when the desktop offers no global key to the program.
QString noGlobalKeyFooter();
// Its note when the desktop does not tell which window is full screen.
QString noFullScreenFooter();
// The footer under the sessions section: what its settings do, and why a control is off.
QString generalFooter(bool canHoldShortcut, bool reportsFullScreen);

// One line of the "Scripts and automation" commands: what to type or call, and what it does.
struct AutomationCommand {
    QString text;
    QString meaning;
    bool operator==(const AutomationCommand&) const = default;
};
struct AutomationCommands {
    std::vector<AutomationCommand> verbs;
    std::vector<AutomationCommand> urls;
    std::vector<AutomationCommand> bus;
};
AutomationCommands automationCommands();
