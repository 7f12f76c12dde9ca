#include "SessionState.h"

#include "AwakeController.h"

#include <QLocale>

#include <cmath>

SessionState SessionState::of(const AwakeController& controller) {
    return {controller.isActive(),     controller.level(),     controller.heatBackoff(),
            controller.reading(),      controller.remaining(), controller.progress(),
            controller.startDate(),    controller.endDate(),   controller.sensitivity(),
            controller.defaultHours(), controller.watch()};
}

QString waitingText(const SessionWatch& watch) {
    return QStringLiteral("While %1 runs").arg(watch.name);
}

QString countdownText(double seconds) {
    const long long s = std::isfinite(seconds) ? static_cast<long long>(std::max(0.0, seconds)) : 0;
    return QString::asprintf("%lld:%02lld:%02lld", s / 3600, (s / 60) % 60, s % 60);
}

QString shortTimeOfDay(const QDateTime& date) {
    return QLocale().toString(date.toLocalTime().time(), QLocale::ShortFormat);
}

ViewTint thermalTint(ThermalState state) {
    switch (state) {
    case ThermalState::Nominal:
        return ViewTint::Green;
    case ThermalState::Fair:
        return ViewTint::Yellow;
    case ThermalState::Serious:
        return ViewTint::Orange;
    case ThermalState::Critical:
        return ViewTint::Red;
    }
    return ViewTint::Secondary;
}

QString batteryPercentText(const PowerReading& reading) {
    return reading.batteryPercent ? QStringLiteral("%1%").arg(*reading.batteryPercent) : QStringLiteral("—");
}
