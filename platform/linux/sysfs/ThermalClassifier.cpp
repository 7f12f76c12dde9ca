/*
 * Turns one snapshot of temperatures, alarms and cooling activity into a pair of levels: the
 * highest one reached now and the highest one an existing state may keep. classifyThermal feeds
 * the causes to a LevelCollector, with addTrip translating a trip point into thresholds, and the
 * collector keeps the two running maxima. Nothing survives a call, so smoothing over time is left
 * to ThermalHysteresis.
 */
#include "ThermalClassifier.h"

#include <algorithm>

namespace {

constexpr double criticalTripLeadC = 5.0;
constexpr double passiveTripLeadC = 10.0;

class LevelCollector {
public:
    // A cause without a temperature: it holds or it does not.
    void add(ThermalState level, bool present) {
        if (present)
            raise(level, true, true);
    }

    // A temperature against a threshold; `inclusive` when reaching the threshold already counts.
    void add(ThermalState level, double tempC, double thresholdC, bool inclusive) {
        const bool reached = inclusive ? tempC >= thresholdC : tempC > thresholdC;
        // With a passive trip at 80 °C, a reading of 78 no longer reaches Serious but still
        // retains it; exactly 77 releases it.
        raise(level, reached, tempC > thresholdC - thermalReleaseMarginC);
    }

    ThermalLevels levels() const { return m_levels; }

private:
    void raise(ThermalState level, bool reached, bool retained) {
        // std::max needs ThermalState's values to rise with severity.
        if (reached)
            m_levels.reached = std::max(m_levels.reached, level);
        if (retained)
            m_levels.retained = std::max(m_levels.retained, level);
    }

    ThermalLevels m_levels;
};

void addTrip(LevelCollector& collector, double tempC, const ThermalTrip& trip) {
    switch (trip.kind) {
    case ThermalTrip::Kind::Hot:
        collector.add(ThermalState::Critical, tempC, trip.tempC, true);
        break;
    case ThermalTrip::Kind::Critical:
        // A critical trip at 100 °C is reached from 95 and retained above 92.
        collector.add(ThermalState::Critical, tempC, trip.tempC - criticalTripLeadC, true);
        break;
    case ThermalTrip::Kind::Passive:
        collector.add(ThermalState::Serious, tempC, trip.tempC, true);
        collector.add(ThermalState::Fair, tempC, trip.tempC - passiveTripLeadC, true);
        break;
    case ThermalTrip::Kind::Active:
        collector.add(ThermalState::Fair, tempC, trip.tempC, false);
        break;
    }
}

} // namespace

ThermalLevels classifyThermal(const ThermalSnapshot& snapshot) {
    LevelCollector collector;
    collector.add(ThermalState::Critical, snapshot.criticalAlarm);
    collector.add(ThermalState::Serious, snapshot.maxAlarm || snapshot.processorThrottled);
    collector.add(ThermalState::Fair, snapshot.fanRunning);
    for (const ThermalZone& zone : snapshot.zones) {
        if (!zone.tempC)
            continue;
        for (const ThermalTrip& trip : zone.trips)
            addTrip(collector, *zone.tempC, trip);
    }
    return collector.levels();
}
