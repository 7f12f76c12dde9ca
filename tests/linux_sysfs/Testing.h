#pragma once

#include "PowerReading.h"
#include "ThermalClassifier.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <chrono>
#include <ostream>
#include <string>

// Short names for the tables of thermal states.
constexpr auto N = ThermalState::Nominal;
constexpr auto F = ThermalState::Fair;
constexpr auto S = ThermalState::Serious;
constexpr auto C = ThermalState::Critical;

inline void PrintTo(ThermalState state, std::ostream* out) {
    *out << thermalLabel(state).toStdString();
}

inline void PrintTo(const ThermalLevels& levels, std::ostream* out) {
    *out << "{reached " << thermalLabel(levels.reached).toStdString() << ", retained "
         << thermalLabel(levels.retained).toStdString() << "}";
}

inline void PrintTo(const PowerReading& reading, std::ostream* out) {
    const auto optional = [](const auto& value) {
        return value ? std::to_string(*value) : std::string("none");
    };
    *out << "{percent " << optional(reading.batteryPercent) << ", charging " << reading.isCharging << ", AC "
         << reading.onACPower << ", minutes " << optional(reading.minutesToEmpty) << ", temp "
         << optional(reading.batteryTempC) << ", thermal " << thermalLabel(reading.thermal).toStdString()
         << "}";
}

// Runs the event loop until `done` holds or `limit` has passed; true when it held. A bound on
// waiting for real kernel timers, not a measure of speed.
template <typename Done>
bool processEventsUntil(Done done, std::chrono::milliseconds limit = std::chrono::seconds(5)) {
    const QDeadlineTimer deadline(limit);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    return done();
}
