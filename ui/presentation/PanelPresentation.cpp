/*
 * Turns a SessionState or PowerReading snapshot into the texts, tints and flags of the menu panel.
 * The functions hold no state of their own and can be called in any order; passing one snapshot to
 * them keeps the panel consistent. For a session, several conditions can be true at once, so the
 * order of the tests decides which text is shown. Temperatures in texts and tints come from
 * thresholds() for the given sensitivity, so a quoted limit and a colour change agree.
 */
#include "PanelPresentation.h"

#include "Format.h"
#include "Temperature.h"

#include <QCoreApplication>
#include <QKeySequence>

#include <cmath>

namespace {
// Gives the free functions below a tr() with the context "PanelPresentation". Translations are
// looked up by that name, so renaming it would lose them.
class PanelTr {
    Q_DECLARE_TR_FUNCTIONS(PanelPresentation)
};
} // namespace

namespace PanelPresentation {

TintedText eyebrow(AwakeLevel level, HeatBackoff backoff) {
    switch (level) {
    case AwakeLevel::Off:
        return {PanelTr::tr("Off"), ViewTint::Secondary};
    case AwakeLevel::ScreenAndSystem:
        return {PanelTr::tr("Awake"), ViewTint::Orange};
    // This level covers two situations: with a heat backoff the screen is being rested, without
    // one it is merely allowed to sleep.
    case AwakeLevel::SystemOnly:
        return backoff != HeatBackoff::None
                   ? TintedText{PanelTr::tr("Awake · screen resting"), ViewTint::Yellow}
                   : TintedText{PanelTr::tr("Awake · screen may sleep"), ViewTint::Orange};
    case AwakeLevel::Cooling:
        return {PanelTr::tr("Cooling down"), ViewTint::Cyan};
    }
    // A level without a case above gets an empty text in the Primary tint.
    return {};
}

QString bigLine(const SessionState& state) {
    if (!state.isActive)
        return PanelTr::tr("Sleeps normally");
    // Tested before the remaining time, so a timed session that is cooling reads "Paused" and not
    // a running countdown.
    if (state.level == AwakeLevel::Cooling)
        return PanelTr::tr("Paused");
    // What it waits for is too long for the big line; the detail below names it.
    if (state.watch)
        return PanelTr::tr("Awake");
    if (!state.remaining)
        return PanelTr::tr("Until stopped");
    return countdownText(*state.remaining);
}

QString detail(const SessionState& state) {
    if (!state.isActive)
        return PanelTr::tr("Pick a duration to keep it awake.");
    // Cooling goes first here as in bigLine(), so "Paused" is paired with the temperature that
    // ends the pause, even if the session has an end time.
    if (state.level == AwakeLevel::Cooling)
        return PanelTr::tr("Resumes at %1").arg(Temperature::text(thresholds(state.sensitivity).resume, 0));
    if (state.endDate)
        //: %1 is a time of day: "Until 3:45 PM"
        return PanelTr::tr("Until %1").arg(shortTimeOfDay(*state.endDate));
    // Reached only without an end date; a state with both an end and a watch shows the time.
    if (state.watch)
        return waitingText(*state.watch);
    if (state.startDate)
        //: %1 is a time of day: "Since 9:30 AM"
        return PanelTr::tr("Since %1").arg(shortTimeOfDay(*state.startDate));
    return {};
}

std::optional<DurationOption> currentDuration(const SessionState& state) {
    // A session that waits for a process was not started with a chip.
    if (!state.isActive || state.watch)
        return std::nullopt;
    // One missing date is enough to count as endless, because no length can be computed from the
    // other.
    if (!state.startDate || !state.endDate)
        return DurationOption::Forever;
    // The full length from start to end in seconds, not the time left, so the chip stays the same
    // while the session runs down.
    const double length = static_cast<double>(state.startDate->msecsTo(*state.endDate)) / 1000.0;
    for (DurationOption option : allDurationOptions) {
        // Option values are in hours. For an option of 2 hours, a session of 7260 s is 60 s off
        // and matches, while 7290 s is exactly 90 s off and does not. The first match in the list
        // wins.
        if (std::fabs(length - rawValue(option) * 3600) < 90)
            return option;
    }
    // A timed session of some other length, for instance after an extension, highlights no chip.
    return std::nullopt;
}

QString durationCaption(const SessionState& state) {
    return state.isActive ? PanelTr::tr("Restart for") : PanelTr::tr("Keep awake for");
}

bool showsStop(const SessionState& state) {
    return state.isActive;
}

bool showsExtend(const SessionState& state) {
    return state.isActive && state.endDate.has_value();
}

// Depends on the backoff alone, not on isActive or the level, so the caller gets a notice whenever
// the snapshot carries a backoff.
std::optional<HeatNotice> heatNotice(const SessionState& state) {
    switch (state.heatBackoff) {
    case HeatBackoff::None:
        return std::nullopt;
    case HeatBackoff::All:
        return HeatNotice{QStringLiteral("snowflake"), ViewTint::Cyan,
                          PanelTr::tr("Too hot. Your computer can sleep until it cools down.")};
    case HeatBackoff::Screen:
        return HeatNotice{QStringLiteral("thermometer.sun.fill"), ViewTint::Orange,
                          PanelTr::tr("Running warm. The screen can rest until %1.")
                              .arg(Temperature::text(thresholds(state.sensitivity).resume, 0))};
    }
    return std::nullopt;
}

Reading battery(const PowerReading& reading) {
    Reading result;
    result.symbol = reading.isCharging ? QStringLiteral("bolt.fill") : QStringLiteral("battery.75percent");
    // Charging outranks a low charge: 10 % is green while charging and red otherwise. The limit is
    // inclusive, so 20 % is red and 21 % secondary; an unknown percentage is secondary too.
    if (reading.isCharging)
        result.tint = ViewTint::Green;
    else if (reading.batteryPercent && *reading.batteryPercent <= 20)
        result.tint = ViewTint::Red;
    else
        result.tint = ViewTint::Secondary;
    result.value = batteryPercentText(reading);
    // Charging is tested before mains power, so "On power" means plugged in without charging.
    result.label = reading.isCharging  ? PanelTr::tr("Charging")
                   : reading.onACPower ? PanelTr::tr("On power")
                                       : PanelTr::tr("Battery");
    return result;
}

Reading temperature(const PowerReading& reading, HeatSensitivity sensitivity) {
    return {QStringLiteral("thermometer.medium"), temperatureTint(reading.batteryTempC, sensitivity),
            reading.batteryTempC ? Temperature::degrees(*reading.batteryTempC, 0) : QStringLiteral("—"),
            PanelTr::tr("Temperature")};
}

Reading heatLevel(const PowerReading& reading) {
    return {QStringLiteral("gauge.with.dots.needle.33percent"), thermalTint(reading.thermal),
            thermalName(reading.thermal), PanelTr::tr("Heat level")};
}

ViewTint temperatureTint(std::optional<double> tempC, HeatSensitivity sensitivity) {
    if (!tempC)
        return ViewTint::Secondary;
    const HeatThresholds limits = thresholds(sensitivity);
    // The higher limit has to be tested first, or orange would swallow the red range. With limits
    // of 40 and 36, a reading of 40 is red, 39.9 and 36 are orange, and 35.9 is teal.
    if (*tempC >= limits.screenRest)
        return ViewTint::Red;
    if (*tempC >= limits.resume)
        return ViewTint::Orange;
    return ViewTint::Teal;
}

QString heatGuardTooltip(HeatSensitivity sensitivity) {
    const HeatThresholds limits = thresholds(sensitivity);
    // A single arg() call with three texts fills the markers by position, so the arguments must
    // stay in the order screen rest, sleep, resume.
    return PanelTr::tr("Rests the screen at %1 and lets the computer sleep at %2 or critical heat. Picks up "
                       "again at %3.")
        .arg(Temperature::text(limits.screenRest, 0), Temperature::text(limits.sleep, 0),
             Temperature::text(limits.resume, 0));
}

std::array<MenuRow, 3> menuRows(double keptAwakeAllTime) {
    // Stays empty below 3600 s, which makes menuRowRightText() show the key hint of the first row
    // even when it is not hovered.
    std::optional<QString> total;
    if (keptAwakeAllTime >= 3600)
        //: %1 is a total of hours: "1,234 h kept awake"
        total = PanelTr::tr("%1 kept awake").arg(Format::total(keptAwakeAllTime));
    return {MenuRow{MenuRow::Action::OpenMain, PanelTr::tr("Open Glowmere"), QStringLiteral("Ctrl+O"), total},
            MenuRow{MenuRow::Action::OpenSettings, PanelTr::tr("Settings…"), QStringLiteral("Ctrl+,"), {}},
            MenuRow{MenuRow::Action::Quit, PanelTr::tr("Quit Glowmere"), QStringLiteral("Ctrl+Q"), {}}};
}

TintedText menuRowRightText(const MenuRow& row, bool hovered) {
    // Hovering a row with a trailing text swaps that text for its shortcut.
    if (row.trailing && !hovered)
        return {*row.trailing, ViewTint::Secondary};
    // Key names as the desktop's language writes them: "Strg+Q" in German.
    if (!row.shortcut.isEmpty())
        return {QKeySequence(row.shortcut).toString(QKeySequence::NativeText),
                hovered ? ViewTint::OnAccentSecondary : ViewTint::Secondary};
    return {};
}

} // namespace PanelPresentation

namespace PanelPresentation {

// The key is spelt out in this text as well as in stopKey, so change both together.
QString stopTooltip() {
    return PanelTr::tr("Stop (Ctrl+.)");
}

QString stopName() {
    return PanelTr::tr("Stop");
}

QString extendTitle() {
    return PanelTr::tr("1 hour");
}

// Names the same key as extendKey; the two must stay in step.
QString extendTooltip() {
    return PanelTr::tr("Add an hour (Ctrl+=)");
}

QString progressName() {
    return PanelTr::tr("Session progress");
}

QString keepScreenOnTitle() {
    return PanelTr::tr("Keep screen on");
}

QString screenFollowsSystemNote() {
    return PanelTr::tr("On this desktop the screen stays on while the computer is kept awake.");
}

QString heatGuardTitle() {
    return PanelTr::tr("Heat guard");
}

} // namespace PanelPresentation
