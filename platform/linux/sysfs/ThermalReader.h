#pragma once

#include "ThermalClassifier.h"
#include "ThermalHysteresis.h"

#include <QString>

// Gathers the thermal zones (temperature and trip points), the engaged cooling devices and the
// hwmon alarms under `sysRoot` (normally "/sys"). Missing or malformed files are left out.
ThermalSnapshot readThermalSnapshot(const QString& sysRoot);

// The machine's thermal state, read from sysfs and filtered by ThermalHysteresis. Each update() is
// one reading; share one reader between everything that reads the state, so they agree.
// Main thread only.
class ThermalReader {
public:
    explicit ThermalReader(QString sysRoot = QStringLiteral("/sys"));

    // Reads sysfs afresh and returns the filtered state.
    ThermalState update();
    ThermalState state() const { return m_hysteresis.state(); }

private:
    QString m_root;
    ThermalHysteresis m_hysteresis;
};
