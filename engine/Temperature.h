#pragma once

#include <QLocale>
#include <QString>

#include <array>
#include <optional>

// How temperatures read to people. The heat guard, the log and status.json keep degrees Celsius.
namespace Temperature {

// The "temperatureUnit" setting: the locale's system, or one scale whatever the locale.
enum class Unit { System, Celsius, Fahrenheit };

inline constexpr std::array allUnits{Unit::System, Unit::Celsius, Unit::Fahrenheit};

QString rawValue(Unit unit);
std::optional<Unit> unitFromRaw(const QString& raw);

// The unit every view and notification shows; the controller keeps it in step with the setting.
void setShownUnit(Unit unit);
Unit shownUnit();

// Fahrenheit where the unit says so, or where it follows a locale that measures in the US system
// (not the UK's, which reads Celsius).
bool readsFahrenheit(Unit unit, const QLocale& locale = QLocale());

// `celsius` in the shown unit, with `decimals` fraction digits and the locale's separator:
// "31.2°C", "88.2°F"; degrees() leaves the scale out: "31°".
QString text(double celsius, int decimals, const QLocale& locale = QLocale());
QString degrees(double celsius, int decimals, const QLocale& locale = QLocale());

} // namespace Temperature
