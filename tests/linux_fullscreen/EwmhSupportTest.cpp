/*
 * Runs reportsFullScreen() over a table of window manager facts, where the single accepted case
 * comes first and the others each break a condition it meets.
 */
#include "EwmhSupport.h"

#include <gtest/gtest.h>

TEST(EwmhSupport, OnlyARunningManagerThatListsTheAtomsReportsFullScreen) {
    // In order: the active window atom, the window state atom and the full-screen state atom. The
    // 100 in `all` is an unrelated extra that must not matter.
    const FullScreenAtoms atoms{301, 302, 303};
    const std::vector<xcb_atom_t> all{100, 301, 302, 303};
    struct Case {
        const char* name;
        EwmhFacts facts;
        bool reports;
    };
    const Case cases[] = {
        {"an EWMH manager", {false, 0x600001, 0x600001, all}, true},
        {"no window manager", {false, std::nullopt, std::nullopt, {}}, false},
        {"a crashed manager's property left behind", {false, 0x600001, std::nullopt, all}, false},
        {"a check window that names another", {false, 0x600001, 0x700001, all}, false},
        {"no _NET_ACTIVE_WINDOW", {false, 0x600001, 0x600001, {302, 303}}, false},
        {"no _NET_WM_STATE", {false, 0x600001, 0x600001, {301, 303}}, false},
        {"no full-screen state", {false, 0x600001, 0x600001, {301, 302}}, false},
        {"a Wayland session's X server", {true, 0x600001, 0x600001, all}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(reportsFullScreen(c.facts, atoms), c.reports);
    }
}
