#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// The small enumerations every layer shares. Each converts to and from its stored raw value;
// a raw value that names no case gives std::nullopt, and the caller picks its own fallback.

enum class AwakeLevel { Off, ScreenAndSystem, SystemOnly, Cooling };

QString rawValue(AwakeLevel level);
std::optional<AwakeLevel> awakeLevelFromRaw(const QString& raw);

enum class HeatBackoff { None, Screen, All };

QString rawValue(HeatBackoff backoff);
std::optional<HeatBackoff> heatBackoffFromRaw(const QString& raw);

enum class HeatSensitivity { Relaxed, Balanced, Cautious };

inline constexpr std::array allHeatSensitivities{HeatSensitivity::Relaxed, HeatSensitivity::Balanced,
                                                 HeatSensitivity::Cautious};

QString rawValue(HeatSensitivity sensitivity);
std::optional<HeatSensitivity> heatSensitivityFromRaw(const QString& raw);
QString label(HeatSensitivity sensitivity);

// Whole degrees Celsius; each step of caution lowers all three by 2 °C.
struct HeatThresholds {
    int screenRest;
    int sleep;
    int resume;
};
HeatThresholds thresholds(HeatSensitivity sensitivity);

enum class DurationOption { One, Two, Four, Eight, Twelve, Forever };

inline constexpr std::array allDurationOptions{DurationOption::One,    DurationOption::Two,
                                               DurationOption::Four,   DurationOption::Eight,
                                               DurationOption::Twelve, DurationOption::Forever};

// Hours; 0 means until stopped.
double rawValue(DurationOption option);
std::optional<DurationOption> durationOptionFromRaw(double hours);
QString shortLabel(DurationOption option);
QString longLabel(DurationOption option);
