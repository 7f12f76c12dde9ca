#pragma once

#include "InterfaceSettings.h"

#include <QString>

#include <vector>

class SettingsStore;

// What the settings window shows, apart from its widgets.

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

// "Show time left in the tray" can be changed only while there is a tray item to show it.
inline bool menuBarTimeEditable(AppPresence presence) {
    return showsTrayItem(presence);
}

// The footer of the shortcut section when the desktop offers no global key to the program.
QString noGlobalKeyFooter();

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
