/*
 * Checks what becomes of the chosen app presence when the desktop has no tray. One table runs each
 * choice through effectivePresence, trayTimeEditable, keepsTaskbarEntry and tellsKeepsRunning,
 * with and without a tray host; the second test covers the choices and the note in the settings.
 */
#include "TrayPresence.h"

#include <gtest/gtest.h>

namespace {

using enum AppPresence;

struct TrayCase {
    const char* name;
    AppPresence chosen;
    bool trayHost;
    // Matters to keepsTaskbarEntry alone: without a tray, Both keeps the entry during a session
    // and drops it when idle.
    bool sessionRuns;
    // Expected:
    AppPresence applied;
    bool timeInTrayEditable;
    bool keepsTaskbarEntry;
    // True where the choice includes the tray but no tray is there; DockOnly needs no telling, as
    // it does not rely on one.
    bool tellsKeepsRunning;
};

// clang-format off
const TrayCase trayCases[] = {
    {"both with a tray",                Both,        true,  true,  Both,     true,  false, false},
    {"tray only with a tray",           MenuBarOnly, true,  true,  MenuBarOnly, true, false, false},
    {"taskbar only with a tray, idle",  DockOnly,    true,  false, DockOnly, false, true, false},
    {"both without a tray, idle",       Both,        false, false, Both,     false, false, true},
    {"both without a tray, running",    Both,        false, true,  Both,     false, true, true},
    {"tray only without a tray, idle",  MenuBarOnly, false, false, Both,     false, false, true},
    {"tray only without a tray, running", MenuBarOnly, false, true, Both,    false, true, true},
    {"taskbar only without a tray",     DockOnly,    false, false, DockOnly, false, true, false},
};
// clang-format on

TEST(TrayPresence, NoTrayLeavesARunningSessionInTheTaskbar) {
    for (const TrayCase& c : trayCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(effectivePresence(c.chosen, c.trayHost), c.applied);
        EXPECT_EQ(trayTimeEditable(c.chosen, c.trayHost), c.timeInTrayEditable);
        EXPECT_EQ(keepsTaskbarEntry(c.chosen, c.trayHost, c.sessionRuns), c.keepsTaskbarEntry);
        EXPECT_EQ(tellsKeepsRunning(c.chosen, c.trayHost), c.tellsKeepsRunning);
    }
}

TEST(TrayPresence, WithoutATrayTheSettingsSaySoAndOfferNoTrayOnlyChoice) {
    for (AppPresence choice : allAppPresences)
        EXPECT_TRUE(presenceSelectable(choice, true));
    EXPECT_TRUE(noTrayNote(true).isEmpty());

    EXPECT_TRUE(presenceSelectable(Both, false));
    // Tray only is the one choice refused without a tray; the other two stay open.
    EXPECT_FALSE(presenceSelectable(MenuBarOnly, false));
    EXPECT_TRUE(presenceSelectable(DockOnly, false));
    EXPECT_TRUE(noTrayNote(false).startsWith("This desktop has no tray"));
    EXPECT_TRUE(noTrayNote(false).contains("AppIndicator extension"));
}

} // namespace
