/*
 * Checks the texts, symbols and colours that describe the heat guard in the settings, taken
 * straight from heatStepRows and sensitivityDescription without a window. The rows come in a fixed
 * order: the screen rests, the computer cools down, normal work resumes. One test runs over three
 * sensitivities, and the other looks at symbols, colours and second lines for Balanced.
 */
#include "HeatGuardRows.h"

#include <gtest/gtest.h>

struct RowsCase {
    HeatSensitivity sensitivity;
    const char* screen;
    const char* cool;
    const char* resume;
    const char* description;
};

class HeatGuardRowsTest : public testing::TestWithParam<RowsCase> {};

TEST_P(HeatGuardRowsTest, SpellsOutTheThresholds) {
    const auto rows = heatStepRows(GetParam().sensitivity);
    EXPECT_EQ(rows[0].title, GetParam().screen);
    EXPECT_EQ(rows[1].title, GetParam().cool);
    EXPECT_EQ(rows[2].title, GetParam().resume);
    EXPECT_EQ(sensitivityDescription(GetParam().sensitivity), GetParam().description);
}

// In each case the computer cools down 5 degrees above the screen step and picks up again 4
// degrees below it: Balanced gives 40, 45 and 36. Relaxed shifts the three values up by 2,
// Cautious down by 2.
INSTANTIATE_TEST_SUITE_P(
    Sensitivities, HeatGuardRowsTest,
    testing::Values(RowsCase{HeatSensitivity::Relaxed, "Screen rests at 42°C", "Computer cools down at 47°C",
                             "Picks up again at 38°C",
                             "Steps in later. Good for desktops or laptops with fans."},
                    RowsCase{HeatSensitivity::Balanced, "Screen rests at 40°C", "Computer cools down at 45°C",
                             "Picks up again at 36°C", "Recommended for most laptops."},
                    RowsCase{HeatSensitivity::Cautious, "Screen rests at 38°C", "Computer cools down at 43°C",
                             "Picks up again at 34°C",
                             "Steps in early. Best for fanless laptops or warm rooms."}));

TEST(HeatGuardRows, SymbolsColoursAndSecondLines) {
    const auto rows = heatStepRows(HeatSensitivity::Balanced);
    EXPECT_EQ(rows[0].symbol, "moon.haze");
    EXPECT_EQ(rows[0].colour, "orange");
    EXPECT_EQ(rows[0].detail, "or when the system reports a high heat level. Your computer stays awake.");
    EXPECT_EQ(rows[1].symbol, "snowflake");
    EXPECT_EQ(rows[1].colour, "cyan");
    EXPECT_EQ(rows[1].detail, "or a critical heat level. Glowmere lets your computer sleep.");
    EXPECT_EQ(rows[2].symbol, "flame");
    EXPECT_EQ(rows[2].colour, "green");
    EXPECT_EQ(rows[2].detail, "once your computer is back to a comfortable temperature.");
}
