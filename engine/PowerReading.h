#pragma once

#include <QString>

#include <optional>

// The system's thermal pressure, numbered as the kernel-independent scale the heat guard uses.
enum class ThermalState : int { Nominal = 0, Fair = 1, Serious = 2, Critical = 3 };

// "Normal", "Warm", "Hot", "Critical"; "Unknown" for any other number.
QString thermalLabel(ThermalState state);

// A snapshot of battery and heat. Missing data reads as: on mains power, everything else empty or false.
struct PowerReading {
    std::optional<int> batteryPercent;
    bool isCharging = false;
    bool onACPower = true;
    std::optional<int> minutesToEmpty;
    std::optional<double> batteryTempC;
    ThermalState thermal = ThermalState::Nominal;

    bool operator==(const PowerReading&) const = default;
};
