#pragma once

#include <QString>

// Keys of the engine's entries in the settings store.
namespace SettingsKeys {
inline const QString keepScreenOn = QStringLiteral("keepScreenOn");
inline const QString heatGuard = QStringLiteral("heatGuard");
inline const QString heatSensitivity = QStringLiteral("heatSensitivity");
inline const QString defaultHours = QStringLiteral("defaultHours");
inline const QString notifications = QStringLiteral("notifications");
inline const QString batteryFloor = QStringLiteral("batteryFloor");
inline const QString active = QStringLiteral("active");
inline const QString startDate = QStringLiteral("startDate");
inline const QString endDate = QStringLiteral("endDate");
// Command names of the apps that keep the computer awake while they run, one a line.
inline const QString keepAwakeApps = QStringLiteral("keepAwakeApps");
// Whether a full-screen active window keeps the computer awake.
inline const QString keepAwakeFullScreen = QStringLiteral("keepAwakeFullScreen");
// How temperatures are shown: "system", "celsius" or "fahrenheit".
inline const QString temperatureUnit = QStringLiteral("temperatureUnit");
// What a running session waits for, so that a restart follows it again.
inline const QString watchKind = QStringLiteral("watchKind");
inline const QString watchPid = QStringLiteral("watchPid");
inline const QString watchIdentity = QStringLiteral("watchIdentity");
} // namespace SettingsKeys
