/*
 * Checks the platform list built from the X11 display, the Wayland display, layer-shell support
 * and the user's own choice. Qt tries such a semicolon-separated list from left to right, so the
 * order in each expected string matters.
 */
#include "DisplayPlatform.h"

#include <gtest/gtest.h>

struct PlatformCase {
    const char* name;
    QString x11;
    QString wayland;
    bool layerShell;
    QString chosen;
    QString expected;
};

class DisplayPlatformTest : public testing::TestWithParam<PlatformCase> {};

TEST_P(DisplayPlatformTest, TriesTheDisplaysGivenThenRunsHeadless) {
    const PlatformCase& c = GetParam();
    EXPECT_EQ(displayPlatforms(c.x11, c.wayland, c.layerShell, c.chosen), c.expected);
}

// With both displays present, layer shell decides which comes first: "wayland;xcb" with it,
// "xcb;wayland" without it. "offscreen" closes each computed list, but a choice by the user is
// returned as it is, with no fallback added.
INSTANTIATE_TEST_SUITE_P(
    Environments, DisplayPlatformTest,
    testing::Values(PlatformCase{"X11Session", ":0", "", false, "", "xcb;offscreen"},
                    PlatformCase{"WaylandWithLayerShellAndXWayland", ":0", "wayland-0", true, "",
                                 "wayland;xcb;offscreen"},
                    PlatformCase{"WaylandWithoutLayerShellKeepsXWayland", ":0", "wayland-0", false, "",
                                 "xcb;wayland;offscreen"},
                    PlatformCase{"WaylandWithoutX", "", "wayland-0", false, "", "wayland;offscreen"},
                    PlatformCase{"WaylandWithLayerShellWithoutX", "", "wayland-0", true, "",
                                 "wayland;offscreen"},
                    PlatformCase{"NoDisplay", "", "", false, "", "offscreen"},
                    PlatformCase{"TheUsersChoiceStands", ":0", "wayland-0", false, "xcb", "xcb"}),
    [](const testing::TestParamInfo<PlatformCase>& info) { return info.param.name; });
