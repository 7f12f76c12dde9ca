/*
 * Turns stored settings into a launch plan; a quiet start holds back the main window but not the
 * welcome window.
 */
#include "LaunchPlan.h"

LaunchPlan planLaunch(const SettingsStore& settings, bool quiet) {
    const bool openAtLaunch = storedBool(settings, InterfaceKeys::openWindowAtLaunch, true);
    return {storedPresence(settings), !quiet && openAtLaunch,
            !storedBool(settings, InterfaceKeys::didShowWelcome, false)};
}
