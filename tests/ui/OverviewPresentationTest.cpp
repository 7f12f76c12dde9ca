/*
 * Compares the plain values that OverviewPresentation's functions return for a session state, a
 * power reading and history statistics, without building a widget. Session states come from idle,
 * running and watching in PresentationTesting.h, which pin the start of a session to 9:30, so the
 * expected clock times follow from the arguments of the call. The larger tests walk a table whose
 * rows hold one input and the outcome expected of several functions, and SCOPED_TRACE adds the
 * row's name to a failure.
 */
#include "OverviewPresentation.h"
#include "PresentationTesting.h"

#include <gtest/gtest.h>

using namespace OverviewPresentation;

// Level and heat backoff decide the eyebrow together: SystemOnly is a cooling measure in yellow
// with HeatBackoff::Screen, and the user's choice in orange with HeatBackoff::None.
TEST(OverviewPresentation, HeroFollowsTheSession) {
    struct Case {
        const char* name;
        SessionState state;
        TintedText eyebrow;
        QString bigLine;
        QString detail;
        // The third value is a duration option, nullopt where the default length has none, as with
        // 2.5 hours. It isn't the length of the running session: running(2, 1) expects Eight.
        HeroControls controls;
        Glow glow;
        std::optional<QString> bannerTitle;
    };
    // running(2, 1) leaves 2 * 3600 - 60 = 7140 seconds, shown as 1:59:00, and ends 2 hours after
    // 9:30. While cooling, a word replaces the countdown although 115 minutes remain.
    const Case cases[] = {
        {"idle with 8 hours by default",
         idle(8),
         {"Your computer sleeps normally", ViewTint::Secondary},
         "Resting",
         "Choose how long to keep your computer awake.",
         {false, false, DurationOption::Eight},
         {ViewTint::Orange, 0.06},
         {}},
        {"idle until stopped by default",
         idle(0),
         {"Your computer sleeps normally", ViewTint::Secondary},
         "Resting",
         "Choose how long to keep your computer awake.",
         {false, false, DurationOption::Forever},
         {ViewTint::Orange, 0.06},
         {}},
        {"idle with a default no segment stands for",
         idle(2.5),
         {"Your computer sleeps normally", ViewTint::Secondary},
         "Resting",
         "Choose how long to keep your computer awake.",
         {false, false, std::nullopt},
         {ViewTint::Orange, 0.06},
         {}},
        {"timed",
         running(2, 1),
         {"Keeping your computer awake", ViewTint::Orange},
         "1:59:00",
         "left · until 11:30 AM",
         {true, true, DurationOption::Eight},
         {ViewTint::Orange, 0.22},
         {}},
        {"until stopped",
         running(0),
         {"Keeping your computer awake", ViewTint::Orange},
         "Awake",
         "Until you stop it · since 9:30 AM",
         {true, false, DurationOption::Eight},
         {ViewTint::Orange, 0.22},
         {}},
        {"while make runs",
         watching("make"),
         {"Keeping your computer awake", ViewTint::Orange},
         "Awake",
         "While make runs · since 9:30 AM",
         {true, false, DurationOption::Eight},
         {ViewTint::Orange, 0.22},
         {}},
        {"cooling",
         running(2, 5, AwakeLevel::Cooling, HeatBackoff::All),
         {"Cooling your computer down", ViewTint::Cyan},
         "Cooling",
         "Picks up again once your computer cools to 36°C.",
         {true, true, DurationOption::Eight},
         {ViewTint::Cyan, 0.22},
         QString("Letting your computer cool down")},
        {"screen resting",
         running(2, 5, AwakeLevel::SystemOnly, HeatBackoff::Screen),
         {"Awake · screen resting to cool off", ViewTint::Yellow},
         "1:55:00",
         "left · until 11:30 AM",
         {true, true, DurationOption::Eight},
         {ViewTint::Orange, 0.22},
         QString("Your computer is running warm")},
        {"screen may sleep by choice",
         running(0, 0, AwakeLevel::SystemOnly),
         {"Awake · screen may sleep", ViewTint::Orange},
         "Awake",
         "Until you stop it · since 9:30 AM",
         {true, false, DurationOption::Eight},
         {ViewTint::Orange, 0.22},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(OverviewPresentation::eyebrow(c.state.level, c.state.heatBackoff), c.eyebrow);
        EXPECT_EQ(OverviewPresentation::bigLine(c.state), c.bigLine);
        EXPECT_EQ(OverviewPresentation::detail(c.state), c.detail);
        EXPECT_EQ(heroControls(c.state), c.controls);
        EXPECT_EQ(glow(c.state), c.glow);
        const auto banner = heatBanner(c.state);
        // Compares only the title; the next test covers whole banners. Wrapping it in
        // std::optional lets the conditional mix it with std::nullopt, so a missing banner is
        // compared and not dereferenced.
        EXPECT_EQ(banner ? std::optional(banner->title) : std::nullopt, c.bannerTitle);
    }
}

TEST(OverviewPresentation, BannerTextsNameTheResumeTemperature) {
    // The parentheses around Banner keep the macro from taking the commas in its braces as
    // argument separators.
    EXPECT_EQ(heatBanner(running(2, 5, AwakeLevel::SystemOnly, HeatBackoff::Screen)),
              (Banner{"thermometer.sun.fill", ViewTint::Orange, "Your computer is running warm",
                      "The screen can sleep until your computer cools to 36°C. Your computer stays awake."}));
    EXPECT_EQ(heatBanner(running(2, 5, AwakeLevel::Cooling, HeatBackoff::All)),
              (Banner{"snowflake", ViewTint::Cyan, "Letting your computer cool down",
                      "Glowmere released its hold so your computer can sleep and cool off. It'll pick up again "
                      "automatically."}));
}

TEST(OverviewPresentation, ReadingCards) {
    struct Case {
        const char* name;
        // Filled by position: battery percentage, charging, on external power, minutes left,
        // temperature in °C, thermal state. The two flags are neighbours, so swapping them still
        // compiles.
        PowerReading reading;
        BatteryCard battery;
        ReadingCard temperature;
    };
    const QString guard = "Guard at 40° and 45°";
    // The gauge is red from 20 % down, even while charging at 15 %, when the symbol is green and
    // the 200 minutes are left out of the caption. Without a percentage it rests at 0 in green.
    // 31.25 is an exact tie in binary and expects 31.2, so rounding half up would fail.
    const Case cases[] = {
        {"20 % on battery: red gauge, time to empty",
         {20, false, false, 150, 40.0, ThermalState::Nominal},
         {{"Battery", "battery.75percent", ViewTint::Secondary, "20%", "2h 30m left"}, 20, ViewTint::Red},
         {"Temperature", "thermometer.medium", ViewTint::Red, "40.0°C", guard}},
        {"21 % on battery: green gauge",
         {21, false, false, {}, 39.9, ThermalState::Nominal},
         {{"Battery", "battery.75percent", ViewTint::Secondary, "21%", "On battery"}, 21, ViewTint::Green},
         {"Temperature", "thermometer.medium", ViewTint::Secondary, "39.9°C", guard}},
        {"charging",
         {15, true, true, 200, 31.25, ThermalState::Nominal},
         {{"Battery", "bolt.fill", ViewTint::Green, "15%", "Charging"}, 15, ViewTint::Red},
         {"Temperature", "thermometer.medium", ViewTint::Secondary, "31.2°C", guard}},
        {"no battery data",
         {{}, false, true, {}, {}, ThermalState::Nominal},
         {{"Battery", "battery.75percent", ViewTint::Secondary, "—", "On power"}, 0, ViewTint::Green},
         {"Temperature", "thermometer.medium", ViewTint::Secondary, "—", guard}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(batteryCard(c.reading), c.battery);
        EXPECT_EQ(temperatureCard(c.reading, HeatSensitivity::Balanced), c.temperature);
    }
    EXPECT_EQ(heatLevelCard({{}, false, true, {}, {}, ThermalState::Serious}),
              (ReadingCard{"Heat level", "gauge.with.dots.needle.33percent", ViewTint::Orange, "Hot",
                           "As reported by the system"}));
    // The caption comes from the sensitivity, so an empty reading gets it too. Relaxed lies 2
    // degrees above Balanced at both limits.
    EXPECT_EQ(temperatureCard({}, HeatSensitivity::Relaxed).caption, "Guard at 42° and 47°");
}

TEST(OverviewPresentation, SummaryTilesCountInTheSingularOnlyForOne) {
    struct Case {
        const char* name;
        History::Stats stats;
        QStringList values;
        QStringList labels;
    };
    // A peak state of 2 or 3 replaces the hottest temperature with a word, so 44.0 reads Hot,
    // while state 1 lets 41.6 through, rounded to 42°C. Durations change form as they grow: 5400
    // seconds is 1h 30m, 36000 is 10 h. Counts of zero take the plural.
    const Case cases[] = {
        {"a fresh installation",
         {},
         {"0m", "0", "0", "—"},
         {"Kept awake", "Sessions", "Heat saves", "Hottest handled"}},
        {"one session and one save",
         {5400, 1, 1, 0, 41.6, 1, 5400},
         {"1h 30m", "1", "1", "42°C"},
         {"Kept awake", "Session", "Heat save", "Hottest handled"}},
        {"two of each, hot",
         {36000, 2, 2, 1, 44.0, 2, 30000},
         {"10 h", "2", "2", "Hot"},
         {"Kept awake", "Sessions", "Heat saves", "Hottest handled"}},
        {"critical peak",
         {360000, 40, 3, 2, 47.0, 3, 43200},
         {"100 h", "40", "3", "Critical"},
         {"Kept awake", "Sessions", "Heat saves", "Hottest handled"}},
        {"a thermal state beyond critical",
         {0, 0, 0, 0, {}, 4, 0},
         {"0m", "0", "0", "Unknown"},
         {"Kept awake", "Sessions", "Heat saves", "Hottest handled"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Collecting the tiles into lists also checks their number and order.
        QStringList values, labels;
        for (const Tile& tile : summaryTiles(c.stats)) {
            values << tile.value;
            labels << tile.label;
        }
        EXPECT_EQ(values, c.values);
        EXPECT_EQ(labels, c.labels);
    }
    // Tints are checked on empty statistics, where the hottest tile is red even with nothing to
    // show.
    const auto tiles = summaryTiles({});
    EXPECT_EQ((std::array{tiles[0].tint, tiles[1].tint, tiles[2].tint, tiles[3].tint}),
              (std::array{ViewTint::Orange, ViewTint::Orange, ViewTint::Teal, ViewTint::Red}));
}

TEST(OverviewPresentation, LatestSaveIsTheLastVisibleOne) {
    EXPECT_EQ(latestSave({}), std::nullopt);
    History::Save older{nine30(), nine30(10), History::Save::Severity::Screen, 41.0, 2, false};
    // The second time is absent, and the save must still be returned unchanged.
    History::Save newer{nine30(60), std::nullopt, History::Save::Severity::CooledDown, 45.0, 3, true};
    // The list goes in oldest first, and the result must equal its last element in full.
    EXPECT_EQ(latestSave({older, newer}), newer);
}
