/*
 * Builds a PowerReading from the kernel's power supply, thermal and hwmon attributes. read() walks
 * the supplies once, sorting each into external power, internal battery or neither, and
 * readBattery() fills in the battery fields. Each value has a chain of sources, tried in turn
 * until one gives a usable figure, so an attribute that a driver lacks only moves the search on.
 * The battery temperature falls back to other sensors after the walk, and the thermal state comes
 * from m_thermal on each read.
 */
#include "SysfsPowerSource.h"

#include "SysfsFiles.h"

#include <cmath>
#include <utility>

namespace {

using sysfs::readInteger;
using sysfs::readText;

QString attribute(const QString& dir, const char* name) {
    return dir + QLatin1Char('/') + QLatin1String(name);
}

bool isExternalSupply(const QString& type) {
    // The prefix test also takes in types such as "USB_C" and "USB_PD".
    return type == QLatin1String("Mains") || type.startsWith(QLatin1String("USB"));
}

bool isInternalBattery(const QString& dir, const QString& type) {
    if (type != QLatin1String("Battery"))
        return false;
    // A battery without a scope counts as internal; one with scope "Device", as in a wireless
    // mouse, does not power this machine.
    const std::optional<QString> scope = readText(attribute(dir, "scope"));
    if (scope && *scope != QLatin1String("System"))
        return false;
    // A missing attribute compares unequal to 0, so only a battery that says 0 is taken as absent.
    return readInteger(attribute(dir, "present")) != 0;
}

// now ÷ full in percent; nothing unless both read and full is above 0.
std::optional<int> ratioPercent(const QString& dir, const char* now, const char* full) {
    const std::optional<qint64> current = readInteger(attribute(dir, now));
    const std::optional<qint64> maximum = readInteger(attribute(dir, full));
    if (!current || !maximum || *current < 0 || *maximum <= 0)
        return std::nullopt;
    return sysfs::roundedInt(static_cast<double>(*current) / static_cast<double>(*maximum) * 100.0);
}

// Measured energy comes first, then charge, and the driver's own capacity figure only when neither
// pair is usable. With energy_now at 30000000 and energy_full at 50000000 the result is 60.
std::optional<int> batteryPercent(const QString& dir) {
    if (const std::optional<int> percent = ratioPercent(dir, "energy_now", "energy_full"))
        return percent;
    if (const std::optional<int> percent = ratioPercent(dir, "charge_now", "charge_full"))
        return percent;
    const std::optional<qint64> capacity = readInteger(attribute(dir, "capacity"));
    if (!capacity || *capacity < 0)
        return std::nullopt;
    return sysfs::roundedInt(static_cast<double>(*capacity));
}

std::optional<int> positive(std::optional<int> minutes) {
    if (minutes && *minutes > 0)
        return minutes;
    return std::nullopt;
}

// Stored charge ÷ drain rate in minutes. Some gauges report the drain as a negative current.
std::optional<int> drainMinutes(const QString& dir, const char* stored, const char* rate) {
    const std::optional<qint64> charge = readInteger(attribute(dir, stored));
    const std::optional<qint64> drain = readInteger(attribute(dir, rate));
    if (!charge || !drain || *drain == 0)
        return std::nullopt;
    // The micro-units cancel out, leaving hours: 30000000 µWh at 15000000 µW is 2 hours, so 120
    // minutes. A drain of -15000000 gives the same.
    return positive(
        sysfs::roundedInt(static_cast<double>(*charge) / std::abs(static_cast<double>(*drain)) * 60.0));
}

std::optional<int> minutesToEmpty(const QString& dir, bool discharging) {
    if (const std::optional<qint64> seconds = readInteger(attribute(dir, "time_to_empty_now"))) {
        // 5400 seconds give 90 minutes. Anything under 30 seconds rounds to 0, which positive()
        // refuses, so the search goes on to the drain rate.
        if (const std::optional<int> minutes =
                positive(sysfs::roundedInt(static_cast<double>(*seconds) / 60.0)))
            return minutes;
    }
    // Unless the battery is discharging, its rate says nothing about the time to empty.
    if (!discharging)
        return std::nullopt;
    if (const std::optional<int> minutes = drainMinutes(dir, "energy_now", "power_now"))
        return minutes;
    return drainMinutes(dir, "charge_now", "current_now");
}

// Zero and below count as no reading, so callers go on to their next source. With 10 units per
// degree, 285 is 28.5 °C; with 1000, 31500 is 31.5 °C.
std::optional<double> positiveTemperature(const QString& path, double unitsPerDegree) {
    const std::optional<qint64> value = readInteger(path);
    if (!value || *value <= 0)
        return std::nullopt;
    return static_cast<double>(*value) / unitsPerDegree;
}

void readBattery(const QString& dir, PowerReading& reading) {
    if (const std::optional<int> percent = batteryPercent(dir))
        reading.batteryPercent = percent;
    // A missing status leaves isCharging as it was and counts as not discharging further down.
    // "Full" and "Not charging" both set isCharging to false.
    const std::optional<QString> status = readText(attribute(dir, "status"));
    if (status)
        reading.isCharging = *status == QLatin1String("Charging");
    if (const std::optional<int> minutes = minutesToEmpty(dir, status == QLatin1String("Discharging")))
        reading.minutesToEmpty = minutes;
    if (const std::optional<double> tempC = positiveTemperature(attribute(dir, "temp"), 10.0))
        reading.batteryTempC = tempC;
}

bool namesBattery(const QString& name) {
    return name.contains(QLatin1String("bat"), Qt::CaseInsensitive);
}

// A thermal zone or hwmon sensor named after the battery (both in millidegrees).
std::optional<double> batterySensorTemperature(const QString& root) {
    // Thermal zones are tried before hwmon sensors, and the first positive value in name order
    // wins.
    for (const QString& zone :
         sysfs::subdirectories(root + QLatin1String("/class/thermal"), QStringLiteral("thermal_zone*"))) {
        if (!namesBattery(readText(attribute(zone, "type")).value_or(QString())))
            continue;
        if (const std::optional<double> tempC = positiveTemperature(attribute(zone, "temp"), 1000.0))
            return tempC;
    }
    for (const QString& hwmon : sysfs::subdirectories(root + QLatin1String("/class/hwmon"))) {
        if (!namesBattery(readText(attribute(hwmon, "name")).value_or(QString())))
            continue;
        for (const QString& input : sysfs::files(hwmon, QStringLiteral("temp*_input"))) {
            if (const std::optional<double> tempC = positiveTemperature(input, 1000.0))
                return tempC;
        }
    }
    return std::nullopt;
}

} // namespace

// m_thermal is given m_root because sysRoot has been moved from by then, which requires m_root to
// be declared before m_thermal.
SysfsPowerSource::SysfsPowerSource(QString sysRoot)
    : m_root(std::move(sysRoot))
    , m_thermal(m_root) {}

PowerReading SysfsPowerSource::read() {
    PowerReading reading;
    bool hasBattery = false;
    bool externalPower = false;
    for (const QString& dir : sysfs::subdirectories(m_root + QLatin1String("/class/power_supply"))) {
        const QString type = readText(attribute(dir, "type")).value_or(QString());
        if (isExternalSupply(type)) {
            // One supply online is enough; a supply without the attribute counts as offline.
            externalPower = externalPower || readInteger(attribute(dir, "online")).value_or(0) != 0;
        } else if (isInternalBattery(dir, type)) {
            hasBattery = true;
            readBattery(dir, reading);
        }
    }
    // A machine with no internal battery must be running on external power, even if no supply
    // reports itself online.
    reading.onACPower = externalPower || !hasBattery;
    // Asked only when there is a battery and its own "temp" gave nothing, so a battery's own value
    // is never overwritten by a sensor's.
    if (hasBattery && !reading.batteryTempC)
        reading.batteryTempC = batterySensorTemperature(m_root);
    reading.thermal = m_thermal.update();
    return reading;
}
