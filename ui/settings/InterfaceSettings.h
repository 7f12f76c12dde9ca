#pragma once

#include <QString>

#include <array>
#include <optional>

class SettingsStore;

// Keys of the shell's and the views' entries in the settings store. None has a registered
// default: each reader falls back to its own when the key holds no value of the right kind.
namespace InterfaceKeys {
inline const QString presence = QStringLiteral("presence");
inline const QString menuBarTime = QStringLiteral("menuBarTime");
inline const QString globalShortcut = QStringLiteral("globalShortcut");
inline const QString openWindowAtLaunch = QStringLiteral("openWindowAtLaunch");
inline const QString didShowWelcome = QStringLiteral("didShowWelcome");
inline const QString settingsTab = QStringLiteral("settingsTab");
} // namespace InterfaceKeys

// Where the program shows itself: the tray item, and whether its windows sit in the taskbar.
enum class AppPresence { Both, MenuBarOnly, DockOnly };

inline constexpr std::array allAppPresences{AppPresence::Both, AppPresence::MenuBarOnly,
                                            AppPresence::DockOnly};

QString rawValue(AppPresence presence);
// Exact, case-sensitive match of a raw value; nothing for any other text.
std::optional<AppPresence> appPresenceFromRaw(const QString& raw);
// As the settings window lists it: "Taskbar and tray", "Tray only", "Taskbar only".
QString label(AppPresence presence);

// The tray item is shown for every presence but DockOnly.
inline bool showsTrayItem(AppPresence presence) {
    return presence != AppPresence::DockOnly;
}
// Windows appear in the taskbar and pager for every presence but MenuBarOnly.
inline bool showsWindowsInTaskbar(AppPresence presence) {
    return presence != AppPresence::MenuBarOnly;
}

// The stored presence; Both when the key is missing, holds no text or a text naming no case.
AppPresence storedPresence(const SettingsStore& settings);
// The stored boolean under `key`; `fallback` when it is missing or holds another kind of value.
bool storedBool(const SettingsStore& settings, const QString& key, bool fallback);
