#pragma once

#include "PowerReading.h"

#include <optional>
#include <vector>

// What the kernel says about heat at one moment, gathered from /sys/class/thermal and
// /sys/class/hwmon (see ThermalReader). Temperatures in degrees Celsius.
struct ThermalTrip {
    enum class Kind { Active, Passive, Hot, Critical };
    Kind kind;
    double tempC;
};

struct ThermalZone {
    std::optional<double> tempC;
    std::vector<ThermalTrip> trips;
};

struct ThermalSnapshot {
    std::vector<ThermalZone> zones;
    bool criticalAlarm = false;      // an hwmon temp*_crit_alarm is set
    bool maxAlarm = false;           // an hwmon temp*_max_alarm is set
    bool processorThrottled = false; // a processor cooling device is engaged
    bool fanRunning = false;         // a fan cooling device is engaged
};

// The levels a snapshot supports. `reached` is the highest level whose cause holds now.
// `retained` is the highest level a state already there may keep: temperature causes still count
// until the temperature is at least thermalReleaseMarginC below their threshold; other causes
// (alarms, cooling devices) count while present. Always retained >= reached.
struct ThermalLevels {
    ThermalState reached = ThermalState::Nominal;
    ThermalState retained = ThermalState::Nominal;

    bool operator==(const ThermalLevels&) const = default;
};

inline constexpr double thermalReleaseMarginC = 3.0;

// Pure. In a zone with temperature t:
//   critical: t at or above a hot trip, or within 5 °C of a critical trip (t >= critical - 5);
//   serious:  t at or above a passive trip (the kernel throttles);
//   fair:     t above an active trip (fans), or within 10 °C below a passive trip.
// Besides: a critical alarm is critical; a max alarm or a throttled processor is serious; a running
// fan is fair. The highest level over all zones and causes wins; no data at all is nominal.
ThermalLevels classifyThermal(const ThermalSnapshot& snapshot);
