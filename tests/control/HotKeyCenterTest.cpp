#include "HotKeyCenter.h"
#include "ControlFixture.h"

#include <gtest/gtest.h>

namespace {

struct ToggleCase {
    const char* name;
    bool runningBefore;
    double defaultHours;
    std::optional<double> hoursLeft;
    QStringList sessionLines;
    QString confirmation;
};

class Toggle : public testing::TestWithParam<ToggleCase>, public ControllerFixture {};

TEST_P(Toggle, FlipsTheSessionThenConfirms) {
    const ToggleCase& c = GetParam();
    controller.setDefaultHours(c.defaultHours);
    if (c.runningBefore)
        controller.start(2);
    record.lines.clear();

    HotKeyCenter::toggle(controller, windows);

    EXPECT_EQ(controller.isActive(), !c.runningBefore);
    EXPECT_EQ(hoursLeft(), c.hoursLeft);
    EXPECT_EQ(sessionLines(), c.sessionLines);
    EXPECT_EQ(windows.calls, QStringList{c.confirmation});
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    States, Toggle,
    testing::Values(
        //         name                               running  default  hours left    lines                             confirmation
        ToggleCase{"IdleStartsForTheDefaultDuration", false,   3,       3.0,          {"event started until 12:30 PM"}, "showToggleConfirmation on"},
        ToggleCase{"IdleWithUntilStoppedDefault",     false,   0,       std::nullopt, {"event started indefinitely"},   "showToggleConfirmation on"},
        ToggleCase{"RunningStops",                    true,    3,       std::nullopt, {"event stopped"},                "showToggleConfirmation off"}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

} // namespace
