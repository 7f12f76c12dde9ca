/*
 * Collects a ThermalSnapshot from sysfs and passes it through classifyThermal and the hysteresis
 * to get the machine's state. Temperatures, cooling devices and alarms are read on every call,
 * while trip points stay in the TripsByZone map until forgetTrips clears it. A file that can't be
 * read costs only its own contribution. Each ThermalReader::update counts as one reading for the
 * hysteresis, so extra calls can make the state fall sooner.
 */
#include "ThermalReader.h"

#include "SysfsFiles.h"

#include <utility>

namespace {

// sysfs reports thousandths of a degree: 45500 becomes 45.5.
std::optional<double> milliDegrees(const QString& path) {
    const std::optional<qint64> value = sysfs::readInteger(path);
    if (!value)
        return std::nullopt;
    return static_cast<double>(*value) / 1000.0;
}

// An unknown type gives nothing, and readTrips then drops that trip.
std::optional<ThermalTrip::Kind> tripKind(const QString& type) {
    if (type == QLatin1String("active"))
        return ThermalTrip::Kind::Active;
    if (type == QLatin1String("passive"))
        return ThermalTrip::Kind::Passive;
    if (type == QLatin1String("hot"))
        return ThermalTrip::Kind::Hot;
    if (type == QLatin1String("critical"))
        return ThermalTrip::Kind::Critical;
    return std::nullopt;
}

std::vector<ThermalTrip> readTrips(const QString& dir) {
    std::vector<ThermalTrip> trips;
    for (const QString& typePath : sysfs::files(dir, QStringLiteral("trip_point_*_type"))) {
        const std::optional<QString> type = sysfs::readText(typePath);
        const std::optional<ThermalTrip::Kind> kind = type ? tripKind(*type) : std::nullopt;
        // The temperature sits beside the type under the same number: trip_point_0_type leads to
        // trip_point_0_temp.
        QString tempPath = typePath;
        tempPath.replace(tempPath.size() - 4, 4, QLatin1String("temp"));
        const std::optional<double> tempC = milliDegrees(tempPath);
        // Firmware marks unused trips with 0 or a large negative temperature.
        if (kind && tempC && *tempC > 0)
            trips.push_back({*kind, *tempC});
    }
    return trips;
}

ThermalZone readZone(const QString& dir, TripsByZone& knownTrips) {
    // A zone without trips is kept too, as an empty list, so its folder isn't searched again on
    // each reading.
    auto known = knownTrips.find(dir);
    if (known == knownTrips.end())
        known = knownTrips.emplace(dir, readTrips(dir)).first;
    return {milliDegrees(dir + QLatin1String("/temp")), known->second};
}

bool isProcessorCooling(const QString& type) {
    return type.compare(QLatin1String("Processor"), Qt::CaseInsensitive) == 0 ||
           type.contains(QLatin1String("powerclamp"), Qt::CaseInsensitive) ||
           type.contains(QLatin1String("cpufreq"), Qt::CaseInsensitive);
}

bool isFanCooling(const QString& type) {
    return type.contains(QLatin1String("fan"), Qt::CaseInsensitive);
}

void readCoolingDevice(const QString& dir, ThermalSnapshot& snapshot) {
    const std::optional<QString> type = sysfs::readText(dir + QLatin1String("/type"));
    // A cooling device at state 0, or without a readable state, counts as idle and says nothing
    // about heat.
    if (!type || sysfs::readInteger(dir + QLatin1String("/cur_state")).value_or(0) <= 0)
        return;
    // The processor test goes first, so a type matching both tests counts as throttling and not as
    // a fan.
    if (isProcessorCooling(*type))
        snapshot.processorThrottled = true;
    else if (isFanCooling(*type))
        snapshot.fanRunning = true;
}

bool anyAlarmSet(const QString& hwmonDir, const QString& nameFilter) {
    for (const QString& path : sysfs::files(hwmonDir, nameFilter)) {
        if (sysfs::readInteger(path).value_or(0) != 0)
            return true;
    }
    return false;
}

} // namespace

ThermalSnapshot readThermalSnapshot(const QString& sysRoot) {
    // A map that lives for this call only, so the trip points are read afresh.
    TripsByZone trips;
    return readThermalSnapshot(sysRoot, trips);
}

ThermalSnapshot readThermalSnapshot(const QString& sysRoot, TripsByZone& knownTrips) {
    ThermalSnapshot snapshot;
    const QString thermal = sysRoot + QLatin1String("/class/thermal");
    for (const QString& dir : sysfs::subdirectories(thermal, QStringLiteral("thermal_zone*")))
        snapshot.zones.push_back(readZone(dir, knownTrips));
    for (const QString& dir : sysfs::subdirectories(thermal, QStringLiteral("cooling_device*")))
        readCoolingDevice(dir, snapshot);
    for (const QString& dir : sysfs::subdirectories(sysRoot + QLatin1String("/class/hwmon"))) {
        // Once such an alarm is found, the short-circuit skips its files in the remaining hwmon
        // folders.
        snapshot.criticalAlarm =
            snapshot.criticalAlarm || anyAlarmSet(dir, QStringLiteral("temp*_crit_alarm"));
        snapshot.maxAlarm = snapshot.maxAlarm || anyAlarmSet(dir, QStringLiteral("temp*_max_alarm"));
    }
    return snapshot;
}

ThermalReader::ThermalReader(QString sysRoot)
    : m_root(std::move(sysRoot)) {}

ThermalState ThermalReader::update() {
    return m_hysteresis.update(classifyThermal(readThermalSnapshot(m_root, m_trips)));
}
