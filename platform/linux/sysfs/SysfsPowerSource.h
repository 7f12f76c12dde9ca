#pragma once

#include "Ports.h"
#include "ThermalReader.h"

#include <QString>

// Battery and heat straight from the kernel's sysfs under `sysRoot` (normally "/sys"); no daemon.
//
// Internal batteries are class/power_supply entries of type Battery whose scope is absent or
// System (a mouse's battery is Device) and whose `present` is not 0. They are visited in name
// order, a later one overwriting the fields it supplies:
//   percentage   energy_now/energy_full, else charge_now/charge_full (full above 0), else capacity;
//   charging     status is Charging;
//   minutes      time_to_empty_now (seconds), else energy_now/power_now or charge_now/current_now
//                while Discharging; only when above 0;
//   temperature  the battery's temp (tenths of °C), only when above 0.
// Without a battery temperature, a thermal zone or hwmon sensor that names the battery gives one.
// On mains power when any Mains or USB supply is online, and whenever no internal battery exists.
// The thermal state comes from thermal(), one reading per read().
// Missing or malformed files leave their field at PowerReading's defaults. Main thread only.
class SysfsPowerSource : public PowerSource {
public:
    explicit SysfsPowerSource(QString sysRoot = QStringLiteral("/sys"));

    PowerReading read() override;

    // The thermal state with its hysteresis; hand it to a ThermalWatcher so both share one state.
    ThermalReader& thermal() { return m_thermal; }

private:
    QString m_root;
    ThermalReader m_thermal;
};
