#pragma once

#include "SessionState.h"

#include <QString>

#include <array>
#include <optional>

// The rules of the menu panel: which texts, colours and controls it shows for the controller's state.
namespace PanelPresentation {

// The eyebrow (shown upper-cased) in the accent colour, which also tints the progress bar.
TintedText eyebrow(AwakeLevel level, HeatBackoff backoff);
// "Sleeps normally", "Paused", "Until stopped" or the countdown.
QString bigLine(const SessionState& state);
// "Pick a duration to keep it awake.", "Resumes at 36°C", "Until 3:45 PM", "Since 9:30 AM" or empty.
QString detail(const SessionState& state);

// The chip shown as current: only during a session, the option whose length is within 90 s of the
// session's; a session without an end time or start is "∞".
std::optional<DurationOption> currentDuration(const SessionState& state);

// "Restart for" during a session, else "Keep awake for".
QString durationCaption(const SessionState& state);
// The stop button shows during any session.
bool showsStop(const SessionState& state);
// The "1 hour" button shows during a session that has an end time.
bool showsExtend(const SessionState& state);

// Shown while the heat guard has backed off.
struct HeatNotice {
    QString symbol;
    ViewTint tint;
    QString text;

    bool operator==(const HeatNotice&) const = default;
};
std::optional<HeatNotice> heatNotice(const SessionState& state);

// One of the three readings under the duration chips.
struct Reading {
    QString symbol;
    ViewTint tint;
    QString value;
    QString label;

    bool operator==(const Reading&) const = default;
};
Reading battery(const PowerReading& reading);
Reading temperature(const PowerReading& reading, HeatSensitivity sensitivity);
Reading heatLevel(const PowerReading& reading);

// Secondary without a temperature, red from the screen-rest temperature, orange from the resume
// temperature, teal below.
ViewTint temperatureTint(std::optional<double> tempC, HeatSensitivity sensitivity);

// The "Heat guard" switch's tooltip with the sensitivity's three temperatures.
QString heatGuardTooltip(HeatSensitivity sensitivity);

QString stopTooltip();
QString stopName();
QString extendTitle();
QString extendTooltip();
QString progressName();
QString keepScreenOnTitle();
QString heatGuardTitle();
// The screen switch's note where keeping the computer awake keeps the screen on too.
QString screenFollowsSystemNote();
inline const QString stopKey = QStringLiteral("Ctrl+.");
inline const QString extendKey = QStringLiteral("Ctrl+=");

// A menu-like row at the panel's foot. `shortcut` is both the key and its hint.
struct MenuRow {
    enum class Action { OpenMain, OpenSettings, Quit };
    Action action;
    QString title;
    QString shortcut;
    std::optional<QString> trailing;

    bool operator==(const MenuRow&) const = default;
};
// "Open Glowmere" (with "{total} kept awake" once the all-time total reaches an hour), "Settings…",
// "Quit Glowmere".
std::array<MenuRow, 3> menuRows(double keptAwakeAllTime);

// What a row shows at its right: the trailing text unless hovered, else the key hint, white-ish while
// hovered.
TintedText menuRowRightText(const MenuRow& row, bool hovered);

} // namespace PanelPresentation
