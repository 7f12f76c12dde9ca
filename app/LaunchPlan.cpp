#include "LaunchPlan.h"

LaunchPlan planLaunch(const SettingsStore& settings, bool atLogin) {
    const bool openAtLaunch = storedBool(settings, InterfaceKeys::openWindowAtLaunch, true);
    return {storedPresence(settings), !atLogin && openAtLaunch,
            !storedBool(settings, InterfaceKeys::didShowWelcome, false)};
}
