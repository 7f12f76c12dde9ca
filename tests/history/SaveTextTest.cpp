/*
 * Checks the exact text that SaveText::body builds from a Save, one table row per case. A row's
 * optional readings go into a Save with a fixed UTC start, so a change of wording there must be
 * matched by the rows here. A row without a length gives a Save without an end, and its expected
 * text is in the present tense.
 */
#include "SaveText.h"

#include <gtest/gtest.h>

using Save = History::Save;
using Severity = Save::Severity;

struct SaveTextCase {
    const char* name;
    std::optional<int> thermal;
    std::optional<double> tempC;
    std::optional<bool> charging;
    Severity severity;
    std::optional<int> lengthSeconds; // empty while open
    const char* expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name instead of its raw
// bytes.
void PrintTo(const SaveTextCase& c, std::ostream* out) {
    *out << c.name;
}

class SaveTextBody : public testing::TestWithParam<SaveTextCase> {};

TEST_P(SaveTextBody, DescribesTheSave) {
    const SaveTextCase& c = GetParam();
    const QDateTime start(QDate(2025, 3, 14), QTime(14, 0), Qt::UTC);
    // The values go in by position, in a different order from SaveTextCase. The end is derived
    // from the length: 720 seconds after 14:00 is 14:12.
    const Save save{
        start,      c.lengthSeconds ? std::optional(start.addSecs(*c.lengthSeconds)) : std::nullopt,
        c.severity, c.tempC,
        c.thermal,  c.charging};
    EXPECT_EQ(SaveText::body(save).toStdString(), c.expected);
}

// Temperatures round to whole degrees (43.4 to 43, 41.6 to 42). Lengths drop a zero part: 5400
// seconds read 1h 30m, 3600 read 1h, and 20 are raised to 1m.
INSTANTIATE_TEST_SUITE_P(
    Saves, SaveTextBody,
    testing::Values(
        SaveTextCase{"HotChargingWithTemperature", 2, 43.4, true, Severity::Screen, 720,
                     "Your computer hit high heat while charging (battery 43°C, hot heat level). "
                     "Glowmere let the screen rest for 12m while keeping your computer awake."},
        SaveTextCase{"CriticalAloneOpenCoolDown", 3, std::nullopt, std::nullopt, Severity::CooledDown,
                     std::nullopt, "Your computer hit critical heat. Glowmere is letting it sleep to cool off."},
        SaveTextCase{"CriticalWithEverything", 3, 45.2, true, Severity::CooledDown, 5400,
                     "Your computer hit critical heat while charging (battery 45°C, critical heat level). "
                     "Glowmere let it sleep for 1h 30m, then picked up again."},
        SaveTextCase{"BeyondCriticalIsUnknown", 4, 39.4, false, Severity::Screen, 7500,
                     "Your computer hit high heat (battery 39°C, unknown heat level). "
                     "Glowmere let the screen rest for 2h 5m while keeping your computer awake."},
        SaveTextCase{"WarmGivesNoHeatWord", 1, std::nullopt, std::nullopt, Severity::Screen, std::nullopt,
                     "Your computer got hot. Glowmere is letting the screen rest."},
        SaveTextCase{
            "TemperatureOnlyWhileCharging", std::nullopt, 41.6, true, Severity::CooledDown, 20,
            "Your computer reached 42°C while charging. Glowmere let it sleep for 1m, then picked up again."},
        SaveTextCase{"NothingKnownButCharging", 0, std::nullopt, true, Severity::CooledDown, 3600,
                     "Your computer got hot while charging. Glowmere let it sleep for 1h, then picked up again."},
        SaveTextCase{"TwentySecondsReadAsAMinute", std::nullopt, std::nullopt, false, Severity::Screen, 20,
                     "Your computer got hot. Glowmere let the screen rest for 1m while keeping your computer awake."}),
    [](const auto& info) { return std::string(info.param.name); });
