/*
 * Checks how PanelPresentation turns a session state, a power reading and a heat sensitivity into
 * the panel's header, duration chip, readings, tooltip and menu rows. Small helpers take a session
 * from running and change one or two of its fields, which shows what each function reads: the
 * countdown goes by the time left, the Until line and the chip by the dates. Sessions start at
 * 9:30, so the expected clock times can be worked out from the helper's arguments.
 */
#include "PanelPresentation.h"
#include "PresentationTesting.h"

#include <gtest/gtest.h>

using namespace PanelPresentation;

namespace {

struct HeaderCase {
    const char* name;
    SessionState state;
    TintedText eyebrow;
    QString bigLine;
    QString detail;
    QString caption;
    // Stop goes with an active session, extend with one that has an end date. Both are plain
    // bools, so the rows must keep this order.
    bool stop;
    bool extend;
    // The option that matches the length from start to end, not the time left: 4 hours with 30
    // minutes gone still expects Four. A watched session has no end and matches none, unlike
    // running(0), which is Forever.
    std::optional<DurationOption> chip;
    std::optional<HeatNotice> notice;
};

// Moves the end from 11:30 to 12:30 and raises the time left to match, but keeps the start, so the
// length becomes 3 hours, for which no chip is expected.
SessionState extended() {
    SessionState state = running(2);
    state.endDate = nine30(180);
    state.remaining = 3 * 3600;
    return state;
}

// Changes only the time left. The end date stays at 11:30, so the countdown and the Until line can
// be told apart.
SessionState endingIn(double remaining) {
    SessionState state = running(2);
    state.remaining = remaining;
    return state;
}

// Shifts the end date by a signed number of seconds and leaves the time left alone, so the
// countdown still reads 2:00:00. `hours` must be above 0: running sets no end date otherwise, and
// this dereferences it.
SessionState lengthOff(double hours, double seconds) {
    SessionState state = running(hours);
    state.endDate = state.endDate->addSecs(static_cast<qint64>(seconds));
    return state;
}

// Expected with HeatBackoff::All. The level alone doesn't bring it: the watched session that is
// Cooling without a backoff has no notice.
const HeatNotice coolingNotice{"snowflake", ViewTint::Cyan,
                               "Too hot. Your computer can sleep until it cools down."};
const HeatNotice warmNotice{"thermometer.sun.fill", ViewTint::Orange,
                            "Running warm. The screen can rest until 36°C."};

} // namespace

TEST(PanelPresentation, HeaderDurationSectionAndNoticeFollowTheSession) {
    // A length 89 s over 2 hours ends at 11:31:29 and still matches Two; 90 s under ends at
    // 11:28:30 and matches none. Clock times drop the seconds rather than round. The countdown
    // drops fractions too: 3725.9 s is 1 h, 2 min and 5 s.
    const HeaderCase cases[] = {
        {"no session",
         idle(),
         {"Off", ViewTint::Secondary},
         "Sleeps normally",
         "Pick a duration to keep it awake.",
         "Keep awake for",
         false,
         false,
         std::nullopt,
         std::nullopt},
        {"2 hours just started",
         running(2),
         {"Awake", ViewTint::Orange},
         "2:00:00",
         "Until 11:30 AM",
         "Restart for",
         true,
         true,
         DurationOption::Two,
         std::nullopt},
        {"2 hours extended by one",
         extended(),
         {"Awake", ViewTint::Orange},
         "3:00:00",
         "Until 12:30 PM",
         "Restart for",
         true,
         true,
         std::nullopt,
         std::nullopt},
        {"restarted for 4 hours",
         running(4, 30),
         {"Awake", ViewTint::Orange},
         "3:30:00",
         "Until 1:30 PM",
         "Restart for",
         true,
         true,
         DurationOption::Four,
         std::nullopt},
        {"until stopped",
         running(0),
         {"Awake", ViewTint::Orange},
         "Until stopped",
         "Since 9:30 AM",
         "Restart for",
         true,
         false,
         DurationOption::Forever,
         std::nullopt},
        {"while make runs",
         watching("make"),
         {"Awake", ViewTint::Orange},
         "Awake",
         "While make runs",
         "Restart for",
         true,
         false,
         std::nullopt,
         std::nullopt},
        {"while make runs, cooling",
         watching("make", AwakeLevel::Cooling),
         {"Cooling down", ViewTint::Cyan},
         "Paused",
         "Resumes at 36°C",
         "Restart for",
         true,
         false,
         std::nullopt,
         std::nullopt},
        {"cooling",
         running(2, 10, AwakeLevel::Cooling, HeatBackoff::All),
         {"Cooling down", ViewTint::Cyan},
         "Paused",
         "Resumes at 36°C",
         "Restart for",
         true,
         true,
         DurationOption::Two,
         coolingNotice},
        {"screen resting",
         running(8, 0, AwakeLevel::SystemOnly, HeatBackoff::Screen),
         {"Awake · screen resting", ViewTint::Yellow},
         "8:00:00",
         "Until 5:30 PM",
         "Restart for",
         true,
         true,
         DurationOption::Eight,
         warmNotice},
        {"screen may sleep by choice",
         running(1, 0, AwakeLevel::SystemOnly),
         {"Awake · screen may sleep", ViewTint::Orange},
         "1:00:00",
         "Until 10:30 AM",
         "Restart for",
         true,
         true,
         DurationOption::One,
         std::nullopt},
        {"3725.9 s left",
         endingIn(3725.9),
         {"Awake", ViewTint::Orange},
         "1:02:05",
         "Until 11:30 AM",
         "Restart for",
         true,
         true,
         DurationOption::Two,
         std::nullopt},
        {"twelve hours are not wrapped",
         running(12),
         {"Awake", ViewTint::Orange},
         "12:00:00",
         "Until 9:30 PM",
         "Restart for",
         true,
         true,
         DurationOption::Twelve,
         std::nullopt},
        {"89 s off a chip still matches",
         lengthOff(2, 89),
         {"Awake", ViewTint::Orange},
         "2:00:00",
         "Until 11:31 AM",
         "Restart for",
         true,
         true,
         DurationOption::Two,
         std::nullopt},
        {"90 s off a chip matches none",
         lengthOff(2, -90),
         {"Awake", ViewTint::Orange},
         "2:00:00",
         "Until 11:28 AM",
         "Restart for",
         true,
         true,
         std::nullopt,
         std::nullopt},
    };
    for (const HeaderCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PanelPresentation::eyebrow(c.state.level, c.state.heatBackoff), c.eyebrow);
        EXPECT_EQ(PanelPresentation::bigLine(c.state), c.bigLine);
        EXPECT_EQ(PanelPresentation::detail(c.state), c.detail);
        EXPECT_EQ(durationCaption(c.state), c.caption);
        EXPECT_EQ(showsStop(c.state), c.stop);
        EXPECT_EQ(showsExtend(c.state), c.extend);
        EXPECT_EQ(currentDuration(c.state), c.chip);
        EXPECT_EQ(heatNotice(c.state), c.notice);
    }
}

TEST(PanelPresentation, ReadingsShowBatteryTemperatureAndHeatLevel) {
    struct Case {
        const char* name;
        PowerReading reading;
        Reading battery;
        Reading temperature;
        Reading heat;
    };
    const QString thermo = "thermometer.medium";
    const QString gauge = "gauge.with.dots.needle.33percent";
    // Charging takes precedence over the low-battery red, so 5 % still has a green bolt. The tint
    // follows the unrounded temperature: 39.9 prints as 40° but stays orange, while 40.0 is red.
    // The last row casts 7 to ThermalState to reach the Unknown label.
    const Case cases[] = {
        {"20 % on battery is red",
         {20, false, false, 90, 31.4, ThermalState::Nominal},
         {"battery.75percent", ViewTint::Red, "20%", "Battery"},
         {thermo, ViewTint::Teal, "31°", "Temperature"},
         {gauge, ViewTint::Green, "Normal", "Heat level"}},
        {"21 % on battery is secondary",
         {21, false, false, 90, 36.0, ThermalState::Fair},
         {"battery.75percent", ViewTint::Secondary, "21%", "Battery"},
         {thermo, ViewTint::Orange, "36°", "Temperature"},
         {gauge, ViewTint::Yellow, "Warm", "Heat level"}},
        {"charging is always the green bolt",
         {5, true, true, {}, 39.9, ThermalState::Serious},
         {"bolt.fill", ViewTint::Green, "5%", "Charging"},
         {thermo, ViewTint::Orange, "40°", "Temperature"},
         {gauge, ViewTint::Orange, "Hot", "Heat level"}},
        {"on power, not charging",
         {100, false, true, {}, 40.0, ThermalState::Critical},
         {"battery.75percent", ViewTint::Secondary, "100%", "On power"},
         {thermo, ViewTint::Red, "40°", "Temperature"},
         {gauge, ViewTint::Red, "Critical", "Heat level"}},
        {"a desktop without battery data",
         {{}, false, true, {}, {}, static_cast<ThermalState>(7)},
         {"battery.75percent", ViewTint::Secondary, "—", "On power"},
         {thermo, ViewTint::Secondary, "—", "Temperature"},
         {gauge, ViewTint::Secondary, "Unknown", "Heat level"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(battery(c.reading), c.battery);
        EXPECT_EQ(temperature(c.reading, HeatSensitivity::Balanced), c.temperature);
        EXPECT_EQ(heatLevel(c.reading), c.heat);
    }
}

TEST(PanelPresentation, TemperatureTintFollowsTheSensitivity) {
    struct Case {
        std::optional<double> tempC;
        HeatSensitivity sensitivity;
        ViewTint tint;
    };
    // Balanced turns orange at 36 and red at 40, both inclusive; 35.9 and 39.9 pin the other side.
    // The same 40.0 is only orange for Relaxed, and Cautious is already red at 38. A missing
    // reading is Secondary rather than counting as cool.
    const Case cases[] = {
        {std::nullopt, HeatSensitivity::Balanced, ViewTint::Secondary},
        {40.0, HeatSensitivity::Balanced, ViewTint::Red},
        {39.9, HeatSensitivity::Balanced, ViewTint::Orange},
        {36.0, HeatSensitivity::Balanced, ViewTint::Orange},
        {35.9, HeatSensitivity::Balanced, ViewTint::Teal},
        {40.0, HeatSensitivity::Relaxed, ViewTint::Orange},
        {37.9, HeatSensitivity::Relaxed, ViewTint::Teal},
        {38.0, HeatSensitivity::Cautious, ViewTint::Red},
    };
    // These rows have no name, so the temperature labels a failure, with -1 for a missing one.
    for (const Case& c : cases)
        EXPECT_EQ(temperatureTint(c.tempC, c.sensitivity), c.tint) << c.tempC.value_or(-1);
}

TEST(PanelPresentation, HeatGuardTooltipNamesTheSensitivitysTemperatures) {
    // For Balanced, 40 is also where the temperature tint turns red and 36 where it turns orange,
    // so tooltip and tint have to change together.
    EXPECT_EQ(
        heatGuardTooltip(HeatSensitivity::Balanced),
        "Rests the screen at 40°C and lets the computer sleep at 45°C or critical heat. Picks up again at 36°C.");
    // Each temperature is 2 degrees lower than for Balanced.
    EXPECT_EQ(
        heatGuardTooltip(HeatSensitivity::Cautious),
        "Rests the screen at 38°C and lets the computer sleep at 43°C or critical heat. Picks up again at 34°C.");
}

TEST(PanelPresentation, MenuRowsSwapTheTotalForTheKeyHintWhileHovered) {
    struct Case {
        const char* name;
        double keptAwake;
        // Index into menuRows, so reordering the rows there breaks this table as well as the title
        // checks below.
        int row;
        bool hovered;
        TintedText right;
    };
    // The total appears in the first row from 3600 seconds on; the settings row keeps its key hint
    // even at 36000. Hovering brings the hint back in the first row and changes the tint to
    // OnAccentSecondary.
    const Case cases[] = {
        {"under an hour: no total", 3599, 0, false, {"Ctrl+O", ViewTint::Secondary}},
        {"an hour: the total", 3600, 0, false, {"1h kept awake", ViewTint::Secondary}},
        {"ten hours", 36000, 0, false, {"10 h kept awake", ViewTint::Secondary}},
        {"hovered: the hint instead", 36000, 0, true, {"Ctrl+O", ViewTint::OnAccentSecondary}},
        {"settings", 36000, 1, false, {"Ctrl+,", ViewTint::Secondary}},
        {"quit hovered", 0, 2, true, {"Ctrl+Q", ViewTint::OnAccentSecondary}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(menuRowRightText(menuRows(c.keptAwake)[c.row], c.hovered), c.right);
    }
    const auto rows = menuRows(0);
    EXPECT_EQ(rows[0].title, "Open Glowmere");
    EXPECT_EQ(rows[1].title, "Settings…");
    EXPECT_EQ(rows[2].title, "Quit Glowmere");
}
