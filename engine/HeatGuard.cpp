/*
 * Sorts one reading into hot, warm and cooled, then picks the next stage in that order, so hot
 * outranks warm.
 */
#include "HeatGuard.h"

HeatBackoff nextHeatBackoff(HeatBackoff current, const PowerReading& reading, HeatSensitivity sensitivity) {
    const double t = reading.batteryTempC.value_or(0.0);
    const HeatThresholds limits = thresholds(sensitivity);

    bool hot = false;
    bool warm = false;
    bool cooled = false;
    switch (reading.thermal) {
    case ThermalState::Critical:
        hot = true;
        break;
    // Serious leaves `cooled` false, so a stage in force holds however cold the battery is.
    case ThermalState::Serious:
        hot = t >= limits.sleep;
        warm = true;
        break;
    default:
        hot = t >= limits.sleep;
        warm = t >= limits.screenRest;
        cooled = t <= limits.resume;
        break;
    }

    if (hot)
        return HeatBackoff::All;
    if (warm)
        return current == HeatBackoff::None ? HeatBackoff::Screen : current;
    if (current != HeatBackoff::None && cooled)
        return HeatBackoff::None;
    return current;
}
