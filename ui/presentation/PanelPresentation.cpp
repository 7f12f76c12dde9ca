#include "PanelPresentation.h"

#include "Format.h"

#include <cmath>

namespace PanelPresentation {

TintedText eyebrow(AwakeLevel level, HeatBackoff backoff) {
    switch (level) {
    case AwakeLevel::Off:
        return {QStringLiteral("Off"), ViewTint::Secondary};
    case AwakeLevel::ScreenAndSystem:
        return {QStringLiteral("Awake"), ViewTint::Orange};
    case AwakeLevel::SystemOnly:
        return backoff != HeatBackoff::None
                   ? TintedText{QStringLiteral("Awake · screen resting"), ViewTint::Yellow}
                   : TintedText{QStringLiteral("Awake · screen may sleep"), ViewTint::Orange};
    case AwakeLevel::Cooling:
        return {QStringLiteral("Cooling down"), ViewTint::Cyan};
    }
    return {};
}

QString bigLine(const SessionState& state) {
    if (!state.isActive)
        return QStringLiteral("Sleeps normally");
    if (state.level == AwakeLevel::Cooling)
        return QStringLiteral("Paused");
    // What it waits for is too long for the big line; the detail below names it.
    if (state.watch)
        return QStringLiteral("Awake");
    if (!state.remaining)
        return QStringLiteral("Until stopped");
    return countdownText(*state.remaining);
}

QString detail(const SessionState& state) {
    if (!state.isActive)
        return QStringLiteral("Pick a duration to keep it awake.");
    if (state.level == AwakeLevel::Cooling)
        return QStringLiteral("Resumes at %1°C").arg(thresholds(state.sensitivity).resume);
    if (state.endDate)
        return QStringLiteral("Until ") + shortTimeOfDay(*state.endDate);
    if (state.watch)
        return waitingText(*state.watch);
    if (state.startDate)
        return QStringLiteral("Since ") + shortTimeOfDay(*state.startDate);
    return {};
}

std::optional<DurationOption> currentDuration(const SessionState& state) {
    // A session that waits for a process was not started with a chip.
    if (!state.isActive || state.watch)
        return std::nullopt;
    if (!state.startDate || !state.endDate)
        return DurationOption::Forever;
    const double length = static_cast<double>(state.startDate->msecsTo(*state.endDate)) / 1000.0;
    for (DurationOption option : allDurationOptions) {
        if (std::fabs(length - rawValue(option) * 3600) < 90)
            return option;
    }
    return std::nullopt;
}

QString durationCaption(const SessionState& state) {
    return state.isActive ? QStringLiteral("Restart for") : QStringLiteral("Keep awake for");
}

bool showsStop(const SessionState& state) {
    return state.isActive;
}

bool showsExtend(const SessionState& state) {
    return state.isActive && state.endDate.has_value();
}

std::optional<HeatNotice> heatNotice(const SessionState& state) {
    switch (state.heatBackoff) {
    case HeatBackoff::None:
        return std::nullopt;
    case HeatBackoff::All:
        return HeatNotice{QStringLiteral("snowflake"), ViewTint::Cyan,
                          QStringLiteral("Too hot. Your computer can sleep until it cools down.")};
    case HeatBackoff::Screen:
        return HeatNotice{QStringLiteral("thermometer.sun.fill"), ViewTint::Orange,
                          QStringLiteral("Running warm. The screen can rest until %1°C.")
                              .arg(thresholds(state.sensitivity).resume)};
    }
    return std::nullopt;
}

Reading battery(const PowerReading& reading) {
    Reading result;
    result.symbol = reading.isCharging ? QStringLiteral("bolt.fill") : QStringLiteral("battery.75percent");
    if (reading.isCharging)
        result.tint = ViewTint::Green;
    else if (reading.batteryPercent && *reading.batteryPercent <= 20)
        result.tint = ViewTint::Red;
    else
        result.tint = ViewTint::Secondary;
    result.value = batteryPercentText(reading);
    result.label = reading.isCharging  ? QStringLiteral("Charging")
                   : reading.onACPower ? QStringLiteral("On power")
                                       : QStringLiteral("Battery");
    return result;
}

Reading temperature(const PowerReading& reading, HeatSensitivity sensitivity) {
    return {QStringLiteral("thermometer.medium"), temperatureTint(reading.batteryTempC, sensitivity),
            reading.batteryTempC ? Format::fixed(*reading.batteryTempC, 0) + QStringLiteral("°")
                                 : QStringLiteral("—"),
            QStringLiteral("Temperature")};
}

Reading heatLevel(const PowerReading& reading) {
    return {QStringLiteral("gauge.with.dots.needle.33percent"), thermalTint(reading.thermal),
            thermalLabel(reading.thermal), QStringLiteral("Heat level")};
}

ViewTint temperatureTint(std::optional<double> tempC, HeatSensitivity sensitivity) {
    if (!tempC)
        return ViewTint::Secondary;
    const HeatThresholds limits = thresholds(sensitivity);
    if (*tempC >= limits.screenRest)
        return ViewTint::Red;
    if (*tempC >= limits.resume)
        return ViewTint::Orange;
    return ViewTint::Teal;
}

QString heatGuardTooltip(HeatSensitivity sensitivity) {
    const HeatThresholds limits = thresholds(sensitivity);
    return QStringLiteral(
               "Rests the screen at %1°C and lets the computer sleep at %2°C or critical heat. Picks up "
               "again at %3°C.")
        .arg(limits.screenRest)
        .arg(limits.sleep)
        .arg(limits.resume);
}

std::array<MenuRow, 3> menuRows(double keptAwakeAllTime) {
    std::optional<QString> total;
    if (keptAwakeAllTime >= 3600)
        total = Format::total(keptAwakeAllTime) + QStringLiteral(" kept awake");
    return {
        MenuRow{MenuRow::Action::OpenMain, QStringLiteral("Open Glowmere"), QStringLiteral("Ctrl+O"), total},
        MenuRow{MenuRow::Action::OpenSettings, QStringLiteral("Settings…"), QStringLiteral("Ctrl+,"), {}},
        MenuRow{MenuRow::Action::Quit, QStringLiteral("Quit Glowmere"), QStringLiteral("Ctrl+Q"), {}}};
}

TintedText menuRowRightText(const MenuRow& row, bool hovered) {
    if (row.trailing && !hovered)
        return {*row.trailing, ViewTint::Secondary};
    if (!row.shortcut.isEmpty())
        return {row.shortcut, hovered ? ViewTint::OnAccentSecondary : ViewTint::Secondary};
    return {};
}

} // namespace PanelPresentation
