#pragma once

#include "ThermalClassifier.h"
#include "ThermalHysteresis.h"

#include <QString>

#include <map>
#include <vector>

// Trip points by zone folder: firmware sets them once, so they are read once.
using TripsByZone = std::map<QString, std::vector<ThermalTrip>>;

// Gathers the thermal zones (temperature and trip points), the engaged cooling devices and the
// hwmon alarms under `sysRoot` (normally "/sys"). Missing or malformed files are left out. A zone's
// trip points come from `knownTrips` when it has them, else they are read and kept there.
ThermalSnapshot readThermalSnapshot(const QString& sysRoot, TripsByZone& knownTrips);
ThermalSnapshot readThermalSnapshot(const QString& sysRoot);

// The machine's thermal state, read from sysfs and filtered by ThermalHysteresis. Each update() is
// one reading; share one reader between everything that reads the state, so they agree.
// Main thread only.
class ThermalReader {
public:
    explicit ThermalReader(QString sysRoot = QStringLiteral("/sys"));

    // Reads the temperatures, cooling devices and alarms afresh and returns the filtered state.
    ThermalState update();
    // The next update() reads the trip points again too.
    void forgetTrips() { m_trips.clear(); }
    ThermalState state() const { return m_hysteresis.state(); }

private:
    QString m_root;
    ThermalHysteresis m_hysteresis;
    TripsByZone m_trips;
};
