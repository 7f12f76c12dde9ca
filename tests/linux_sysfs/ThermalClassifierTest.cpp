/*
 * Checks how a single thermal snapshot becomes a pair of levels, with no memory of earlier
 * snapshots. Most rows place one zone at a chosen temperature around its trip points; the others
 * set alarm, throttling or fan flags, alone or beside a zone.
 */
#include "ThermalClassifier.h"
#include "Testing.h"

#include <gtest/gtest.h>

namespace {

using Kind = ThermalTrip::Kind;

// A typical ACPI zone: fans above 70 °C, throttling from 90 °C, hot at 100 °C, shutdown at 110 °C.
const std::vector<ThermalTrip> acpiTrips{
    {Kind::Active, 70}, {Kind::Passive, 90}, {Kind::Hot, 100}, {Kind::Critical, 110}};

// Builds a snapshot of one zone with no flags set. Rows pass a lone trip where the other ACPI
// trips would hide its effect: at 105 °C the hot trip at 100 already gives Critical, so the
// critical trip's own 5 °C lead shows only without it.
ThermalSnapshot zoneAt(std::optional<double> tempC, std::vector<ThermalTrip> trips = acpiTrips) {
    return {.zones = {{tempC, std::move(trips)}}};
}

struct ClassifyCase {
    const char* name;
    ThermalSnapshot snapshot;
    // Written {reached, retained}. At 89 °C, {F, S} means that the reading by itself gives Fair
    // but is close enough to the passive trip at 90 to hold an earlier Serious.
    ThermalLevels expected;

    friend void PrintTo(const ClassifyCase& c, std::ostream* out) { *out << c.name; }
};

class ThermalClassifierTable : public testing::TestWithParam<ClassifyCase> {};

TEST_P(ThermalClassifierTable, Classifies) {
    EXPECT_EQ(classifyThermal(GetParam().snapshot), GetParam().expected);
}

// An active trip must be exceeded, while passive and hot trips count from their exact value. Each
// level is retained for less than 3 °C below the point where it starts: a lone passive trip at 90
// gives Fair from 80, still retains it at 79.9 and lets go at 77. With several causes, the highest
// level wins.
INSTANTIATE_TEST_SUITE_P(
    Causes, ThermalClassifierTable,
    testing::Values(
        ClassifyCase{"NoData", {}, {N, N}},
        ClassifyCase{"ZoneWithoutTemperature", zoneAt(std::nullopt), {N, N}},
        ClassifyCase{"Cool", zoneAt(50), {N, N}}, ClassifyCase{"ClearOfActiveTripMargin", zoneAt(67), {N, N}},
        ClassifyCase{"WithinMarginBelowActiveTrip", zoneAt(67.5), {N, F}},
        ClassifyCase{"OnActiveTripIsNotAbove", zoneAt(70), {N, F}},
        ClassifyCase{"AboveActiveTrip", zoneAt(70.5), {F, F}},
        ClassifyCase{"TenBelowPassiveTrip", zoneAt(80, {{Kind::Passive, 90}}), {F, F}},
        ClassifyCase{"JustOverTenBelowPassiveTrip", zoneAt(79.9, {{Kind::Passive, 90}}), {N, F}},
        ClassifyCase{"ClearBelowPassiveLead", zoneAt(77, {{Kind::Passive, 90}}), {N, N}},
        ClassifyCase{"OnPassiveTrip", zoneAt(90), {S, S}},
        ClassifyCase{"JustBelowPassiveTrip", zoneAt(89), {F, S}},
        ClassifyCase{"OnHotTrip", zoneAt(100), {C, C}},
        ClassifyCase{"WithinMarginBelowHotTrip", zoneAt(97.5), {S, C}},
        ClassifyCase{"FiveBelowCriticalTrip", zoneAt(105, {{Kind::Critical, 110}}), {C, C}},
        ClassifyCase{"SixBelowCriticalTrip", zoneAt(104, {{Kind::Critical, 110}}), {N, C}},
        ClassifyCase{"EightBelowCriticalTrip", zoneAt(102, {{Kind::Critical, 110}}), {N, N}},
        ClassifyCase{"BelowFreezing", zoneAt(-5), {N, N}},
        ClassifyCase{"CriticalAlarm", {.zones = {}, .criticalAlarm = true}, {C, C}},
        ClassifyCase{"MaxAlarm", {.zones = {}, .maxAlarm = true}, {S, S}},
        ClassifyCase{"ProcessorThrottled", {.zones = {}, .processorThrottled = true}, {S, S}},
        ClassifyCase{"FanRunning", {.zones = {}, .fanRunning = true}, {F, F}},
        ClassifyCase{"AlarmAboveCoolZone", {.zones = {{50, acpiTrips}}, .maxAlarm = true}, {S, S}},
        ClassifyCase{
            "HottestZoneWins", {.zones = {{50, acpiTrips}, {95, {{Kind::Passive, 90}}}, {40, {}}}}, {S, S}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
