#pragma once

#include "InterfaceSettings.h"
#include "Temperature.h"

#include <QString>
#include <QStringList>

#include <vector>

class SettingsStore;

// What the settings window shows, apart from its widgets.

// Every text the window and its commands dialog show, in one place.
namespace SettingsText {
QString windowTitle();
QString generalTab();
QString heatTab();
QString login();
QString presence();
QString openAtLaunch();
QString trayTime();
QString defaultDuration();
QString shortcut();
QString keepScreenOn();
QString temperatureUnit();
QString batteryFloor();
QString keepAwakeApps();
QString keepAwakeFullScreen();
QString notify();
QString automation();
QString showCommands();
QString generalFooter();
QString heatGuard();
QString heatFooter();
QString sensitivity();
QString commandsGroup();
QString linksGroup();
QString busGroup();
QString copy();
QString done();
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

// "As the system", "Celsius (°C)", "Fahrenheit (°F)".
QString label(Temperature::Unit unit);

// "Keep awake while these apps run": the names as typed, "firefox, vlc", and back; empty names
// and repeats are dropped.
QStringList appNamesFrom(const QString& text);
QString appNamesText(const QStringList& names);

// The footer of the shortcut section when the desktop offers no global key to the program.
QString noGlobalKeyFooter();
// Its note when the desktop does not tell which window is full screen.
QString noFullScreenFooter();
// Its note when keeping the computer awake keeps the screen on too, whatever the screen setting.
QString screenFollowsSystemFooter();

// What the desktop does not let the program do, each the reason a control is off.
struct DesktopLimits {
    bool holdsShortcut = true;     // a keyboard shortcut while other apps are in front
    bool reportsFullScreen = true; // which window is full screen
    bool screenSleepsApart = true; // the screen sleeping while the computer is kept awake
    QString toggleKeyHint;         // without a shortcut: how to bind a key in the desktop instead
};
// The footer under the sessions section: what its settings do, and why a control is off.
QString generalFooter(const DesktopLimits& desktop);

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
