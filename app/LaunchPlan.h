#pragma once

#include "InterfaceSettings.h"

class SettingsStore;

// What the program shows when it starts, decided from the stored interface settings and whether
// the start is a quiet one: at login (`glowmere --login`, the autostart entry's command) or for a
// verb or a bus call (`glowmere --background`).
struct LaunchPlan {
    AppPresence presence;
    // The main window, unless this is a quiet launch or "openWindowAtLaunch" is false.
    bool showMainWindow;
    // The welcome window, until "didShowWelcome" is true.
    bool showWelcome;
    bool operator==(const LaunchPlan&) const = default;
};

LaunchPlan planLaunch(const SettingsStore& settings, bool quiet);
