/*
 * Decides what the overview pane says about the current session, the power readings and the
 * history, and returns it as plain values of text, symbol and tint. The session functions take a
 * SessionState, the cards a PowerReading, and the tiles the history's statistics. Heat limits come
 * from thresholds() for the chosen sensitivity, so the advice and the temperature card quote the
 * same figures. No state is kept here, and the functions can be called in any order.
 */
#include "OverviewPresentation.h"

#include "Format.h"
#include "Temperature.h"

#include <QCoreApplication>

namespace {
// Supplies tr() with this pane's own context. "Kept awake" here and in the activity pane are
// therefore separate entries for a translator.
class OverviewTr {
    Q_DECLARE_TR_FUNCTIONS(OverviewPresentation)
};
} // namespace

namespace OverviewPresentation {

TintedText eyebrow(AwakeLevel level, HeatBackoff backoff) {
    switch (level) {
    case AwakeLevel::Off:
        return {OverviewTr::tr("Your computer sleeps normally"), ViewTint::Secondary};
    case AwakeLevel::ScreenAndSystem:
        return {OverviewTr::tr("Keeping your computer awake"), ViewTint::Orange};
    // The one level where the back-off matters: it tells a screen resting because of heat, in
    // yellow, from a session that simply lets the screen sleep, in orange.
    case AwakeLevel::SystemOnly:
        return backoff != HeatBackoff::None
                   ? TintedText{OverviewTr::tr("Awake · screen resting to cool off"), ViewTint::Yellow}
                   : TintedText{OverviewTr::tr("Awake · screen may sleep"), ViewTint::Orange};
    case AwakeLevel::Cooling:
        return {OverviewTr::tr("Cooling your computer down"), ViewTint::Cyan};
    }
    return {};
}

// The order of the tests decides. Cooling comes before the countdown, so a session with 40 minutes
// left still reads "Cooling" while it cools, and only an active session without a remaining time
// reads "Awake".
QString bigLine(const SessionState& state) {
    if (!state.isActive)
        return OverviewTr::tr("Resting");
    if (state.level == AwakeLevel::Cooling)
        return OverviewTr::tr("Cooling");
    if (!state.remaining)
        return OverviewTr::tr("Awake");
    return countdownText(*state.remaining);
}

// Tests in the same order as bigLine(), so that the small line matches the headline above it.
QString detail(const SessionState& state) {
    if (!state.isActive)
        return OverviewTr::tr("Choose how long to keep your computer awake.");
    if (state.level == AwakeLevel::Cooling)
        return OverviewTr::tr("Picks up again once your computer cools to %1.")
            .arg(Temperature::text(thresholds(state.sensitivity).resume, 0));
    if (!state.endDate) {
        // A session without an end names what it waits for, then the start if known: "Until you
        // stop it · since 9:30 AM". Both values go into a single arg() call, which fills them in
        // one pass, so a percent sign and digit within the first text are not taken for a
        // placeholder.
        QString text = state.watch ? waitingText(*state.watch) : OverviewTr::tr("Until you stop it");
        if (state.startDate)
            //: %1 is what the session waits for ("Until you stop it"), %2 a time of day
            text = OverviewTr::tr("%1 · since %2").arg(text, shortTimeOfDay(*state.startDate));
        return text;
    }
    //: Under the countdown; %1 is a time of day: "left · until 3:45 PM"
    return OverviewTr::tr("left · until %1").arg(shortTimeOfDay(*state.endDate));
}

// The second flag needs an end date as well as an active session, so an open-ended session gives
// true, then false. The last value is the default duration turned into an option, whatever the
// session does.
HeroControls heroControls(const SessionState& state) {
    return {state.isActive, state.isActive && state.endDate.has_value(),
            durationOptionFromRaw(state.defaultHours)};
}

// An idle state keeps the orange at 0.06, a faint trace of the 0.22 used while a session is
// active.
Glow glow(const SessionState& state) {
    return {state.level == AwakeLevel::Cooling ? ViewTint::Cyan : ViewTint::Orange,
            state.isActive ? 0.22 : 0.06};
}

// Follows the back-off alone, not the level. Only the screen case names a temperature, the one at
// which the screen's rest ends.
std::optional<Banner> heatBanner(const SessionState& state) {
    switch (state.heatBackoff) {
    case HeatBackoff::None:
        return std::nullopt;
    case HeatBackoff::All:
        return Banner{QStringLiteral("snowflake"), ViewTint::Cyan,
                      OverviewTr::tr("Letting your computer cool down"),
                      OverviewTr::tr(
                          "Glowmere released its hold so your computer can sleep and cool off. It'll pick up "
                          "again automatically.")};
    case HeatBackoff::Screen:
        return Banner{
            QStringLiteral("thermometer.sun.fill"), ViewTint::Orange,
            OverviewTr::tr("Your computer is running warm"),
            OverviewTr::tr("The screen can sleep until your computer cools to %1. Your computer stays awake.")
                .arg(Temperature::text(thresholds(state.sensitivity).resume, 0))};
    }
    return std::nullopt;
}

// The first match gives the caption: charging, then mains power, then battery with or without an
// estimate. The estimate is in minutes and is multiplied by 60 for Format::duration(), so 125
// minutes are passed as 7500 seconds.
BatteryCard batteryCard(const PowerReading& reading) {
    QString caption;
    if (reading.isCharging)
        caption = OverviewTr::tr("Charging");
    else if (reading.onACPower)
        caption = OverviewTr::tr("On power");
    else if (!reading.minutesToEmpty)
        caption = OverviewTr::tr("On battery");
    else
        //: %1 is a duration: "2h 5m left"
        caption = OverviewTr::tr("%1 left").arg(Format::duration(*reading.minutesToEmpty * 60.0));
    // 20 itself counts as low, and charging makes no difference to that. An unknown charge is not
    // low: the gauge then stands at 0 in green, while the text comes from batteryPercentText().
    const bool low = reading.batteryPercent && *reading.batteryPercent <= 20;
    return {{OverviewTr::tr("Battery"),
             reading.isCharging ? QStringLiteral("bolt.fill") : QStringLiteral("battery.75percent"),
             reading.isCharging ? ViewTint::Green : ViewTint::Secondary, batteryPercentText(reading),
             caption},
            static_cast<double>(reading.batteryPercent.value_or(0)),
            low ? ViewTint::Red : ViewTint::Green};
}

// Turns red from the first of the two limits, where the screen is put to rest, and a reading equal
// to it already counts. A missing temperature shows a dash and stays in the quiet tint.
ReadingCard temperatureCard(const PowerReading& reading, HeatSensitivity sensitivity) {
    const HeatThresholds limits = thresholds(sensitivity);
    const bool hot = reading.batteryTempC && *reading.batteryTempC >= limits.screenRest;
    return {OverviewTr::tr("Temperature"), QStringLiteral("thermometer.medium"),
            hot ? ViewTint::Red : ViewTint::Secondary,
            reading.batteryTempC ? Temperature::text(*reading.batteryTempC, 1) : QStringLiteral("—"),
            OverviewTr::tr("Guard at %1 and %2")
                .arg(Temperature::degrees(limits.screenRest, 0), Temperature::degrees(limits.sleep, 0))};
}

ReadingCard heatLevelCard(const PowerReading& reading) {
    return {OverviewTr::tr("Heat level"), QStringLiteral("gauge.with.dots.needle.33percent"),
            thermalTint(reading.thermal), thermalName(reading.thermal),
            OverviewTr::tr("As reported by the system")};
}

// The count passed as the third argument of tr() only selects the plural form of the label, so a
// language can use different words for 1 and 5. The number itself is the tile's value, formatted
// for the locale.
std::array<Tile, 4> summaryTiles(const History::Stats& stats) {
    return {Tile{Format::total(stats.keptAwake), OverviewTr::tr("Kept awake"), QStringLiteral("clock"),
                 ViewTint::Orange},
            Tile{QLocale().toString(stats.sessionCount),
                 //: A summary tile's label, under the number of sessions
                 OverviewTr::tr("Sessions", nullptr, stats.sessionCount), QStringLiteral("flame"),
                 ViewTint::Orange},
            Tile{QLocale().toString(stats.saveCount),
                 //: A summary tile's label, under the number of heat saves
                 OverviewTr::tr("Heat saves", nullptr, stats.saveCount),
                 QStringLiteral("shield.lefthalf.filled"), ViewTint::Teal},
            Tile{hottestHandled(stats), OverviewTr::tr("Hottest handled"), QStringLiteral("thermometer.sun"),
                 ViewTint::Red}};
}

// A peak thermal level of 2 or more is shown by name and takes precedence over any temperature.
// Below that the highest temperature is shown without decimals, or a dash if none was recorded:
// level 1 with a peak of 38.4 °C gives the temperature, not a name.
QString hottestHandled(const History::Stats& stats) {
    if (stats.peakThermal == 2)
        return thermalName(ThermalState::Serious);
    if (stats.peakThermal == 3)
        return thermalName(ThermalState::Critical);
    if (stats.peakThermal > 3)
        return thermalName(static_cast<ThermalState>(stats.peakThermal));
    return stats.peakTempC ? Temperature::text(*stats.peakTempC, 0) : QStringLiteral("—");
}

// Takes the end of the list, so it expects oldest first, as ActivityPresentation::saves() does.
// The empty test is required, since last() must not be called on an empty list.
std::optional<History::Save> latestSave(const QList<History::Save>& visibleSaves) {
    if (visibleSaves.isEmpty())
        return std::nullopt;
    return visibleSaves.last();
}

} // namespace OverviewPresentation

namespace OverviewPresentation::Text {

// Like the other texts below, translated anew at each call, so a caller that keeps the result has
// to ask again after a change of language.
QString paneName() {
    return OverviewTr::tr("Overview");
}

QString progressName() {
    return OverviewTr::tr("Session progress");
}

QString durationName() {
    return OverviewTr::tr("Duration");
}

QString keepAwake() {
    return OverviewTr::tr("Keep Awake");
}

QString stop() {
    return OverviewTr::tr("Stop");
}

QString extend() {
    return OverviewTr::tr("1 Hour");
}

QString restartFor() {
    return OverviewTr::tr("Restart For");
}

QString batteryGaugeName() {
    return OverviewTr::tr("Battery level");
}

QString summaryTitle() {
    return OverviewTr::tr("What Glowmere has done for you");
}

QString allActivity() {
    return OverviewTr::tr("All activity");
}

} // namespace OverviewPresentation::Text
