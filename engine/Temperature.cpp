/*
 * Turns degrees Celsius into text in one unit shared by the whole process. setShownUnit() stores
 * that unit and the formatting functions read it again on every call, so a change appears the next
 * time a text is built. Unit::System is stored as it is and resolved against the locale given to
 * each call.
 */
#include "Temperature.h"

#include "Format.h"

#include <atomic>

namespace {

// Set on the main thread; the history's worker reads it for the heat-save sentences.
std::atomic<Temperature::Unit> shown = Temperature::Unit::System;

double inShownScale(double celsius, const QLocale& locale) {
    // 31.2 °C gives 31.2 * 9 / 5 + 32 = 88.16, which one decimal shows as 88.2.
    return Temperature::readsFahrenheit(shown, locale) ? celsius * 9.0 / 5.0 + 32.0 : celsius;
}

} // namespace

QString Temperature::rawValue(Unit unit) {
    switch (unit) {
    case Unit::System:
        return QStringLiteral("system");
    case Unit::Celsius:
        return QStringLiteral("celsius");
    case Unit::Fahrenheit:
        return QStringLiteral("fahrenheit");
    }
    return {};
}

std::optional<Temperature::Unit> Temperature::unitFromRaw(const QString& raw) {
    // The match is exact and case-sensitive: "Celsius" gives std::nullopt.
    for (Unit unit : allUnits) {
        if (rawValue(unit) == raw)
            return unit;
    }
    return std::nullopt;
}

void Temperature::setShownUnit(Unit unit) {
    shown = unit;
}

Temperature::Unit Temperature::shownUnit() {
    return shown;
}

bool Temperature::readsFahrenheit(Unit unit, const QLocale& locale) {
    if (unit == Unit::System)
        return locale.measurementSystem() == QLocale::ImperialUSSystem;
    return unit == Unit::Fahrenheit;
}

QString Temperature::degrees(double celsius, int decimals, const QLocale& locale) {
    const double value = inShownScale(celsius, locale);
    return Format::number(value, decimals, locale) + u'°';
}

QString Temperature::text(double celsius, int decimals, const QLocale& locale) {
    return degrees(celsius, decimals, locale) + (readsFahrenheit(shown, locale) ? u'F' : u'C');
}
