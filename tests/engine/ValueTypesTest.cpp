#include "Format.h"
#include "PowerReading.h"
#include "ValueTypes.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <limits>

TEST(ValueTypes, RawValuesRoundTripAndRejectOtherTexts) {
    for (AwakeLevel level : {AwakeLevel::Off, AwakeLevel::ScreenAndSystem, AwakeLevel::SystemOnly, AwakeLevel::Cooling})
        EXPECT_EQ(awakeLevelFromRaw(rawValue(level)), level);
    for (HeatBackoff backoff : {HeatBackoff::None, HeatBackoff::Screen, HeatBackoff::All})
        EXPECT_EQ(heatBackoffFromRaw(rawValue(backoff)), backoff);
    for (HeatSensitivity sensitivity : allHeatSensitivities)
        EXPECT_EQ(heatSensitivityFromRaw(rawValue(sensitivity)), sensitivity);

    EXPECT_EQ(rawValue(AwakeLevel::ScreenAndSystem), "screenAndSystem");
    EXPECT_FALSE(heatSensitivityFromRaw("Balanced"));
    EXPECT_FALSE(awakeLevelFromRaw(""));
    EXPECT_FALSE(heatBackoffFromRaw("NONE"));
}

TEST(ValueTypes, SensitivityThresholdsStepByTwoDegrees) {
    EXPECT_EQ(thresholds(HeatSensitivity::Relaxed).screenRest, 42);
    EXPECT_EQ(thresholds(HeatSensitivity::Relaxed).sleep, 47);
    EXPECT_EQ(thresholds(HeatSensitivity::Relaxed).resume, 38);
    EXPECT_EQ(thresholds(HeatSensitivity::Balanced).screenRest, 40);
    EXPECT_EQ(thresholds(HeatSensitivity::Balanced).sleep, 45);
    EXPECT_EQ(thresholds(HeatSensitivity::Balanced).resume, 36);
    EXPECT_EQ(thresholds(HeatSensitivity::Cautious).screenRest, 38);
    EXPECT_EQ(thresholds(HeatSensitivity::Cautious).sleep, 43);
    EXPECT_EQ(thresholds(HeatSensitivity::Cautious).resume, 34);
    EXPECT_EQ(label(HeatSensitivity::Cautious), "Cautious");
}

TEST(ValueTypes, DurationOptionsLabelsAndExactConstruction) {
    const QStringList shorts{"1h", "2h", "4h", "8h", "12h", "∞"};
    const QStringList longs{"1 hour", "2 hours", "4 hours", "8 hours", "12 hours", "Until I stop it"};
    for (std::size_t i = 0; i < allDurationOptions.size(); ++i) {
        EXPECT_EQ(shortLabel(allDurationOptions[i]), shorts[static_cast<int>(i)]);
        EXPECT_EQ(longLabel(allDurationOptions[i]), longs[static_cast<int>(i)]);
        EXPECT_EQ(durationOptionFromRaw(rawValue(allDurationOptions[i])), allDurationOptions[i]);
    }
    EXPECT_EQ(durationOptionFromRaw(0), DurationOption::Forever);
    EXPECT_FALSE(durationOptionFromRaw(3));
    EXPECT_FALSE(durationOptionFromRaw(2.5));
    EXPECT_FALSE(durationOptionFromRaw(std::numeric_limits<double>::quiet_NaN()));
}

TEST(ValueTypes, ThermalLabels) {
    EXPECT_EQ(thermalLabel(ThermalState::Nominal), "Normal");
    EXPECT_EQ(thermalLabel(ThermalState::Fair), "Warm");
    EXPECT_EQ(thermalLabel(ThermalState::Serious), "Hot");
    EXPECT_EQ(thermalLabel(ThermalState::Critical), "Critical");
    EXPECT_EQ(thermalLabel(static_cast<ThermalState>(7)), "Unknown");
}

TEST(ValueTypes, ReadingsDifferingInAnyFieldAreNotEqual) {
    PowerReading a;
    PowerReading b;
    EXPECT_EQ(a, b);
    b.minutesToEmpty = 12;
    EXPECT_NE(a, b);
}

struct FormatCase {
    double seconds;
    const char* duration;
    const char* total;
};

class FormatTest : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatTest, FormatsDurationAndTotal) {
    EXPECT_EQ(Format::duration(GetParam().seconds), QString::fromUtf8(GetParam().duration));
    EXPECT_EQ(Format::total(GetParam().seconds), QString::fromUtf8(GetParam().total));
}

constexpr double inf = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(Cases, FormatTest,
                         testing::Values(FormatCase{59, "0m", "0m"}, FormatCase{119, "1m", "1m"},
                                         FormatCase{3599, "59m", "59m"}, FormatCase{3600, "1h", "1h"},
                                         FormatCase{8 * 3600 - 60, "7h 59m", "7h 59m"},
                                         FormatCase{12.5 * 3600, "12h 30m", "12 h"},
                                         FormatCase{-300, "-5m", "-5m"}, FormatCase{-7200, "-120m", "-120m"},
                                         FormatCase{36000, "10h", "10 h"}, FormatCase{35999, "9h 59m", "9h 59m"},
                                         FormatCase{360000, "100h", "100 h"},
                                         FormatCase{1234.9 * 3600, "1234h 54m", "1,234 h"},
                                         FormatCase{std::numeric_limits<double>::quiet_NaN(), "—", "—"},
                                         FormatCase{inf, "—", "—"}, FormatCase{-inf, "—", "—"},
                                         FormatCase{1e300, "—", "—"}));

TEST(Format, TotalGroupsDigitsInTheUsersLocale) {
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(Format::total(1234 * 3600.0), "1.234 h");
    QLocale::setDefault(previous);
}
