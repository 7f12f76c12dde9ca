/*
 * Checks the rules behind the temperature bar, the thermal meter and the save row by calling plain
 * functions, with no widget created. Temperatures, meter states and severities run through
 * parameterised suites whose case structs pair an input with the expected result. Notches, knob
 * and track stops share one scale with the position cases, 20 to 50 degrees over the full width,
 * so a change to that scale has to be carried through all of them.
 */
#include "ComponentRules.h"
#include "SampleSave.h"
#include "SaveRowContent.h"
#include "SaveText.h"

#include <gtest/gtest.h>

namespace {

using namespace TemperatureBarRules;

// The mapping is linear inside the scale and clamped outside it: 42 on a width of 300 gives (42 -
// 20) / 30 * 300 = 220, while 55 gives 300 and -40 gives 0. The cases 19.99 and 50.01 pin the
// clamp just past each end.
struct PositionCase {
    double value;
    double expectedX;
};

class TemperatureBarPosition : public testing::TestWithParam<PositionCase> {};

TEST_P(TemperatureBarPosition, MapsTwentyToFiftyDegreesOntoTheWidthAndHoldsTheEnds) {
    EXPECT_DOUBLE_EQ(x(GetParam().value, 300), GetParam().expectedX);
}

INSTANTIATE_TEST_SUITE_P(Values, TemperatureBarPosition,
                         testing::Values(PositionCase{20, 0}, PositionCase{35, 150}, PositionCase{50, 300},
                                         PositionCase{42, 300 * 22.0 / 30}, PositionCase{47, 300 * 27.0 / 30},
                                         PositionCase{15, 0}, PositionCase{55, 300}, PositionCase{-40, 0},
                                         PositionCase{19.99, 0}, PositionCase{50.01, 300}));

TEST(TemperatureBarNotches, CentreOnTheScreenRestAndSleepTemperatures) {
    const auto [hot, critical] = notches(42, 47, 300);
    EXPECT_DOUBLE_EQ(hot.center().x(), 300 * 22.0 / 30);
    EXPECT_DOUBLE_EQ(critical.center().x(), 300 * 27.0 / 30);
    EXPECT_EQ(hot, QRectF(219, 2, 2, 10));
    EXPECT_EQ(critical.size(), QSizeF(2, 10));
}

// The clamp holds the knob's centre, not its edges, so at the ends half of its 14 units hang over
// the track: at 15 degrees it is centred on 0 and starts at -7.
TEST(TemperatureBarKnob, CentresOnTheTemperatureAndStopsAtTheEnds) {
    EXPECT_EQ(knob(35, 300), QRectF(143, 0, 14, 14));
    EXPECT_DOUBLE_EQ(knob(55, 300).center().x(), 300);
    EXPECT_DOUBLE_EQ(knob(15, 300).center().x(), 0);
    EXPECT_DOUBLE_EQ(knob(15, 300).left(), -7);
}

TEST(TemperatureBarTrack, HasFiveStopsAtTheThresholdsWithoutClamping) {
    const std::array<Stop, 5> expected{{
        {0.0, {ColorRole::Teal, 0.55}},
        {16.0 / 30, {ColorRole::Teal, 0.55}},
        {20.0 / 30, {ColorRole::Orange, 0.75}},
        {25.0 / 30, {ColorRole::Red, 0.85}},
        {1.0, {ColorRole::Red, 1.0}},
    }};
    const std::array<Stop, 5> stops = trackStops(36, 40, 45);
    for (size_t i = 0; i < stops.size(); ++i) {
        EXPECT_NEAR(stops[i].location, expected[i].location, 1e-12) << "stop " << i;
        EXPECT_EQ(stops[i].tint, expected[i].tint) << "stop " << i;
    }
    // Thresholds off the scale give locations outside 0 to 1, here (14 - 20) / 30 = -0.2 and (56 -
    // 20) / 30 = 1.2, so code using the stops has to allow for that.
    EXPECT_DOUBLE_EQ(trackStops(14, 40, 56)[1].location, -0.2);
    EXPECT_DOUBLE_EQ(trackStops(14, 40, 56)[3].location, 1.2);
}

struct MeterCase {
    int state;
    std::array<Tint, 4> tints;
};

constexpr Tint dim{ColorRole::SecondaryText, 0.18};

class ThermalMeterSegments : public testing::TestWithParam<MeterCase> {};

// State n lights segments 0 to n, and they share the colour of the state rather than having one
// per position: state 2 is three orange segments and a dim one.
TEST_P(ThermalMeterSegments, LightUpToTheStateInItsColour) {
    EXPECT_EQ(ThermalMeterRules::segmentTints(GetParam().state), GetParam().tints);
}

INSTANTIATE_TEST_SUITE_P(
    States, ThermalMeterSegments,
    testing::Values(
        MeterCase{0, {Tint{ColorRole::Green}, dim, dim, dim}},
        MeterCase{1, {Tint{ColorRole::Yellow}, Tint{ColorRole::Yellow}, dim, dim}},
        MeterCase{2, {Tint{ColorRole::Orange}, Tint{ColorRole::Orange}, Tint{ColorRole::Orange}, dim}},
        MeterCase{3,
                  {Tint{ColorRole::Red}, Tint{ColorRole::Red}, Tint{ColorRole::Red}, Tint{ColorRole::Red}}}));

// Three gaps of 4 leave (100 - 12) / 4 = 22 for each segment, so segment 3 starts at 78 and ends
// exactly at the width.
TEST(ThermalMeterGeometry, SharesTheWidthWithFourPointGaps) {
    EXPECT_EQ(ThermalMeterRules::segment(0, 100), QRectF(0, 0, 22, 6));
    EXPECT_EQ(ThermalMeterRules::segment(1, 100), QRectF(26, 0, 22, 6));
    EXPECT_EQ(ThermalMeterRules::segment(3, 100).right(), 100);
}

struct SaveRowCase {
    History::Save::Severity severity;
    QString symbol;
    Tint tint;
    QString title;
};

class SaveRowTexts : public testing::TestWithParam<SaveRowCase> {};

TEST_P(SaveRowTexts, FollowTheSeverity) {
    const History::Save shown = sampleSave(GetParam().severity);
    const SaveRowContent content = SaveRowContent::of(shown);
    EXPECT_EQ(content.symbol, GetParam().symbol);
    EXPECT_EQ(content.tint, GetParam().tint);
    EXPECT_EQ(content.title, GetParam().title);
    // Compared with SaveText::body for the same save, so the wording of the sentence is not pinned
    // here.
    EXPECT_EQ(content.body, SaveText::body(shown));
    EXPECT_EQ(content.when, QStringLiteral("Friday, Mar 14, 2:04 PM"));
}

INSTANTIATE_TEST_SUITE_P(Severities, SaveRowTexts,
                         testing::Values(SaveRowCase{History::Save::Severity::Screen, "moon.haze",
                                                     Tint{ColorRole::Orange},
                                                     "Rested your screen to cool off"},
                                         SaveRowCase{History::Save::Severity::CooledDown, "snowflake",
                                                     Tint{ColorRole::Cyan}, "Cooled your computer down"}));

TEST(SaveRowDate, NamesWeekdayMonthDayAndTimeWithoutTheYearInOtherLocales) {
    const QDateTime start(QDate(2025, 3, 14), QTime(14, 4), Qt::LocalTime);
    const QLocale german(QLocale::German, QLocale::Germany);
    // The format is built from a locale and then used by that same locale, which supplies the day
    // and month names.
    EXPECT_EQ(german.toString(start, SaveRowContent::dateTimeFormat(german)),
              QStringLiteral("Freitag, 14. März, 14:04"));
    const QLocale british(QLocale::English, QLocale::UnitedKingdom);
    EXPECT_EQ(british.toString(start, SaveRowContent::dateTimeFormat(british)),
              QStringLiteral("Friday, 14 Mar, 14:04"));
}

} // namespace
