/*
 * Checks how a sequence of {reached, retained} levels moves a remembered state. Each row starts
 * with a new ThermalHysteresis and feeds it the steps in order, so every expected state depends on
 * the steps before it.
 */
#include "ThermalHysteresis.h"
#include "Testing.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Step {
    ThermalLevels levels;
    ThermalState expected;
};

struct HysteresisCase {
    const char* name;
    std::vector<Step> steps;

    friend void PrintTo(const HysteresisCase& c, std::ostream* out) { *out << c.name; }
};

class ThermalHysteresisTable : public testing::TestWithParam<HysteresisCase> {};

TEST_P(ThermalHysteresisTable, FollowsReadings) {
    ThermalHysteresis hysteresis;
    EXPECT_EQ(hysteresis.state(), N);
    int reading = 0;
    for (const Step& step : GetParam().steps) {
        ++reading;
        EXPECT_EQ(hysteresis.update(step.levels), step.expected) << "reading " << reading;
        // update() must also store what it returns, since state() is asked separately.
        EXPECT_EQ(hysteresis.state(), step.expected) << "reading " << reading;
    }
}

// A rise follows `reached` at once. A fall needs two readings in a row that both retain less than
// the current state, and it lands on the higher of the two retained levels: from Critical, {N, N}
// and then {F, F} gives Fair, not Nominal. A reading that retains the state in between starts the
// count again.
INSTANTIATE_TEST_SUITE_P(
    Sequences, ThermalHysteresisTable,
    testing::Values(
        HysteresisCase{"RisesAtOnce", {{{N, N}, N}, {{C, C}, C}}},
        HysteresisCase{"RetainedAloneDoesNotRaise", {{{N, S}, N}, {{N, C}, N}}},
        HysteresisCase{"FallsAfterTwoClearReadings", {{{S, S}, S}, {{N, N}, S}, {{N, N}, N}}},
        HysteresisCase{"ARetainingReadingRestartsTheCount",
                       {{{S, S}, S}, {{N, N}, S}, {{F, S}, S}, {{N, N}, S}, {{N, N}, N}}},
        HysteresisCase{"SittingOnATripPointDoesNotFlap",
                       {{{S, S}, S}, {{F, S}, S}, {{S, S}, S}, {{F, S}, S}, {{F, S}, S}, {{F, S}, S}}},
        HysteresisCase{"FallsOnlyAsFarAsTheReadingsRetain",
                       {{{C, C}, C}, {{S, S}, C}, {{F, S}, S}, {{F, S}, S}}},
        HysteresisCase{"FallsToTheHigherOfTheTwoReadings", {{{C, C}, C}, {{N, N}, C}, {{F, F}, F}}},
        HysteresisCase{
            "StepsDownOneStageAtATime",
            {{{C, C}, C}, {{S, S}, C}, {{S, S}, S}, {{F, F}, S}, {{F, F}, F}, {{N, N}, F}, {{N, N}, N}}},
        HysteresisCase{"RiseDuringAFallCancelsIt",
                       {{{S, S}, S}, {{N, N}, S}, {{C, C}, C}, {{N, N}, C}, {{N, N}, N}}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
