#pragma once

#include "PowerReading.h"
#include "SessionWatch.h"
#include "ValueTypes.h"
#include "ViewTint.h"

#include <QDateTime>
#include <QString>

#include <optional>

class AwakeController;

// What the views show of the controller, taken in one go so that the rules below read plain values.
struct SessionState {
    bool isActive = false;
    AwakeLevel level = AwakeLevel::Off;
    HeatBackoff heatBackoff = HeatBackoff::None;
    PowerReading reading;
    std::optional<double> remaining;
    std::optional<double> progress;
    std::optional<QDateTime> startDate;
    std::optional<QDateTime> endDate;
    HeatSensitivity sensitivity = HeatSensitivity::Balanced;
    double defaultHours = 8;
    std::optional<SessionWatch> watch;

    // The controller's values now (remaining and progress are read from its clock).
    static SessionState of(const AwakeController& controller);

    bool operator==(const SessionState&) const = default;
};

// A text with the colour it is drawn in.
struct TintedText {
    QString text;
    ViewTint tint = ViewTint::Primary;

    bool operator==(const TintedText&) const = default;
};

// What a session without end waits for, where a timed one shows its end: "While make runs",
// "While Firefox is full screen".
QString waitingText(const SessionWatch& watch);

// A window's name as people know its app: the class (WM_CLASS) spelt as the title spells it
// ("firefox" in "Video — Mozilla Firefox" reads "Firefox"), else the class with a capital, else
// the title, shortened; "a window" when it has neither.
QString windowName(const QString& className, const QString& title);

// "1:02:05" from whole seconds (fractions dropped); hours are not wrapped, twelve hours read 12:00:00.
QString countdownText(double seconds);

// The locale's short time of day, without a date ("3:45 PM", "15:45").
QString shortTimeOfDay(const QDateTime& date);

// Green, yellow, orange, red for normal to critical, secondary for anything else.
ViewTint thermalTint(ThermalState state);

// "{percent}%", or "—" when the percentage is unknown.
QString batteryPercentText(const PowerReading& reading);
// "75%" in the user's language.
QString percentText(int percent);

// "Normal", "Warm", "Hot", "Critical", "Unknown" as the views name the heat level.
QString thermalName(ThermalState state);
