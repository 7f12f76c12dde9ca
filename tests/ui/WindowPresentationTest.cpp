/*
 * Checks the tables behind the main window: which raw strings name a pane, what title and symbol
 * each pane has, and which two lines, tint and number the sidebar shows for a session state.
 */
#include "WindowPresentation.h"
#include "PresentationTesting.h"

#include <gtest/gtest.h>

using namespace WindowPresentation;

TEST(WindowPresentation, PaneIsFoundOnlyByItsExactRawValue) {
    struct Case {
        QString raw;
        std::optional<Pane> pane;
    };
    // Nothing is trimmed or case-folded: " activity" with a leading space and "Activity" both give
    // nullopt.
    const Case cases[] = {
        {"overview", Pane::Overview}, {"activity", Pane::Activity}, {"Activity", std::nullopt},
        {"", std::nullopt},           {"settings", std::nullopt},   {" activity", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(paneFromRaw(c.raw), c.pane) << c.raw.toStdString();
    EXPECT_EQ(title(Pane::Overview), "Overview");
    EXPECT_EQ(symbol(Pane::Overview), "flame");
    EXPECT_EQ(title(Pane::Activity), "Activity");
    EXPECT_EQ(symbol(Pane::Activity), "chart.xyaxis.line");
}

TEST(WindowPresentation, SidebarStatusFollowsTheSession) {
    struct Case {
        const char* name;
        SessionState state;
        SidebarStatusText status;
    };
    // running(3, 30) is 3 hours with 30 minutes gone, hence "2h 30m left". With 59.5 of 60 minutes
    // gone, the half minute left reads as "0m left" and is not rounded up. Level and heat backoff
    // change the tint and leave the wording alone.
    const Case cases[] = {
        {"no session", idle(), {"Off", "Sleeps normally", ViewTint::Secondary, 0}},
        {"two and a half hours left", running(3, 30), {"Awake", "2h 30m left", ViewTint::Orange, 4}},
        {"until stopped", running(0), {"Awake", "Until you stop it", ViewTint::Orange, 4}},
        {"while make runs", watching("make"), {"Awake", "While make runs", ViewTint::Orange, 4}},
        {"while a film is full screen",
         fullScreen("firefox", "Big Buck Bunny — Mozilla Firefox"),
         {"Awake", "While Firefox is full screen", ViewTint::Orange, 4}},
        {"screen resting",
         running(1, 59.5, AwakeLevel::SystemOnly, HeatBackoff::Screen),
         {"Awake", "0m left", ViewTint::Yellow, 4}},
        {"cooling",
         running(0, 0, AwakeLevel::Cooling, HeatBackoff::All),
         {"Awake", "Until you stop it", ViewTint::Cyan, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(sidebarStatus(c.state), c.status);
    }
}
