#include "DisplayPlatform.h"

#include <gtest/gtest.h>

struct PlatformCase {
    const char* name;
    QString x11;
    QString wayland;
    QString chosen;
    QString expected;
};

class DisplayPlatformTest : public testing::TestWithParam<PlatformCase> {};

TEST_P(DisplayPlatformTest, TriesTheDisplaysGivenThenRunsHeadless) {
    const PlatformCase& c = GetParam();
    EXPECT_EQ(displayPlatforms(c.x11, c.wayland, c.chosen), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Environments, DisplayPlatformTest,
    testing::Values(PlatformCase{"X11Session", ":0", "", "", "xcb;offscreen"},
                    PlatformCase{"WaylandWithXWayland", ":0", "wayland-0", "", "xcb;wayland;offscreen"},
                    PlatformCase{"WaylandWithoutX", "", "wayland-0", "", "wayland;offscreen"},
                    PlatformCase{"NoDisplay", "", "", "", "offscreen"},
                    PlatformCase{"TheUsersChoiceStands", ":0", "wayland-0", "wayland", "wayland"}),
    [](const testing::TestParamInfo<PlatformCase>& info) { return info.param.name; });
