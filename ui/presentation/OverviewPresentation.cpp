#include "OverviewPresentation.h"

#include "Format.h"

namespace OverviewPresentation {

TintedText eyebrow(AwakeLevel level, HeatBackoff backoff) {
    switch (level) {
    case AwakeLevel::Off:
        return {QStringLiteral("Your computer sleeps normally"), ViewTint::Secondary};
    case AwakeLevel::ScreenAndSystem:
        return {QStringLiteral("Keeping your computer awake"), ViewTint::Orange};
    case AwakeLevel::SystemOnly:
        return backoff != HeatBackoff::None
                   ? TintedText{QStringLiteral("Awake · screen resting to cool off"), ViewTint::Yellow}
                   : TintedText{QStringLiteral("Awake · screen may sleep"), ViewTint::Orange};
    case AwakeLevel::Cooling:
        return {QStringLiteral("Cooling your computer down"), ViewTint::Cyan};
    }
    return {};
}

QString bigLine(const SessionState& state) {
    if (!state.isActive)
        return QStringLiteral("Resting");
    if (state.level == AwakeLevel::Cooling)
        return QStringLiteral("Cooling");
    if (!state.remaining)
        return QStringLiteral("Awake");
    return countdownText(*state.remaining);
}

QString detail(const SessionState& state) {
    if (!state.isActive)
        return QStringLiteral("Choose how long to keep your computer awake.");
    if (state.level == AwakeLevel::Cooling)
        return QStringLiteral("Picks up again once your computer cools to %1°C.")
            .arg(thresholds(state.sensitivity).resume);
    if (!state.endDate) {
        QString text = state.watch ? waitingText(*state.watch) : QStringLiteral("Until you stop it");
        if (state.startDate)
            text += QStringLiteral(" · since ") + shortTimeOfDay(*state.startDate);
        return text;
    }
    return QStringLiteral("left · until ") + shortTimeOfDay(*state.endDate);
}

HeroControls heroControls(const SessionState& state) {
    return {state.isActive, state.isActive && state.endDate.has_value(),
            durationOptionFromRaw(state.defaultHours)};
}

Glow glow(const SessionState& state) {
    return {state.level == AwakeLevel::Cooling ? ViewTint::Cyan : ViewTint::Orange,
            state.isActive ? 0.22 : 0.06};
}

std::optional<Banner> heatBanner(const SessionState& state) {
    switch (state.heatBackoff) {
    case HeatBackoff::None:
        return std::nullopt;
    case HeatBackoff::All:
        return Banner{
            QStringLiteral("snowflake"), ViewTint::Cyan, QStringLiteral("Letting your computer cool down"),
            QStringLiteral("Glowmere released its hold so your computer can sleep and cool off. It'll pick up "
                           "again automatically.")};
    case HeatBackoff::Screen:
        return Banner{
            QStringLiteral("thermometer.sun.fill"), ViewTint::Orange,
            QStringLiteral("Your computer is running warm"),
            QStringLiteral("The screen can sleep until your computer cools to %1°C. Your computer stays awake.")
                .arg(thresholds(state.sensitivity).resume)};
    }
    return std::nullopt;
}

BatteryCard batteryCard(const PowerReading& reading) {
    QString caption;
    if (reading.isCharging)
        caption = QStringLiteral("Charging");
    else if (reading.onACPower)
        caption = QStringLiteral("On power");
    else if (!reading.minutesToEmpty)
        caption = QStringLiteral("On battery");
    else
        caption = Format::duration(*reading.minutesToEmpty * 60.0) + QStringLiteral(" left");
    const bool low = reading.batteryPercent && *reading.batteryPercent <= 20;
    return {{QStringLiteral("Battery"),
             reading.isCharging ? QStringLiteral("bolt.fill") : QStringLiteral("battery.75percent"),
             reading.isCharging ? ViewTint::Green : ViewTint::Secondary, batteryPercentText(reading),
             caption},
            static_cast<double>(reading.batteryPercent.value_or(0)),
            low ? ViewTint::Red : ViewTint::Green};
}

ReadingCard temperatureCard(const PowerReading& reading, HeatSensitivity sensitivity) {
    const HeatThresholds limits = thresholds(sensitivity);
    const bool hot = reading.batteryTempC && *reading.batteryTempC >= limits.screenRest;
    return {QStringLiteral("Temperature"), QStringLiteral("thermometer.medium"),
            hot ? ViewTint::Red : ViewTint::Secondary,
            reading.batteryTempC ? Format::fixed(*reading.batteryTempC, 1) + QStringLiteral("°C")
                                 : QStringLiteral("—"),
            QStringLiteral("Guard at %1° and %2°").arg(limits.screenRest).arg(limits.sleep)};
}

ReadingCard heatLevelCard(const PowerReading& reading) {
    return {QStringLiteral("Heat level"), QStringLiteral("gauge.with.dots.needle.33percent"),
            thermalTint(reading.thermal), thermalLabel(reading.thermal),
            QStringLiteral("As reported by the system")};
}

std::array<Tile, 4> summaryTiles(const History::Stats& stats) {
    return {Tile{Format::total(stats.keptAwake), QStringLiteral("Kept awake"), QStringLiteral("clock"),
                 ViewTint::Orange},
            Tile{QString::number(stats.sessionCount),
                 stats.sessionCount == 1 ? QStringLiteral("Session") : QStringLiteral("Sessions"),
                 QStringLiteral("flame"), ViewTint::Orange},
            Tile{QString::number(stats.saveCount),
                 stats.saveCount == 1 ? QStringLiteral("Heat save") : QStringLiteral("Heat saves"),
                 QStringLiteral("shield.lefthalf.filled"), ViewTint::Teal},
            Tile{hottestHandled(stats), QStringLiteral("Hottest handled"), QStringLiteral("thermometer.sun"),
                 ViewTint::Red}};
}

QString hottestHandled(const History::Stats& stats) {
    if (stats.peakThermal == 2)
        return QStringLiteral("Hot");
    if (stats.peakThermal == 3)
        return QStringLiteral("Critical");
    if (stats.peakThermal > 3)
        return QStringLiteral("Unknown");
    return stats.peakTempC ? Format::fixed(*stats.peakTempC, 0) + QStringLiteral("°C") : QStringLiteral("—");
}

std::optional<History::Save> latestSave(const QList<History::Save>& visibleSaves) {
    if (visibleSaves.isEmpty())
        return std::nullopt;
    return visibleSaves.last();
}

} // namespace OverviewPresentation
