#pragma once

#include "History.h"
#include "SessionState.h"

#include <QString>

#include <array>
#include <optional>

// The rules of the overview pane and its hero card.
namespace OverviewPresentation {

// The pane's fixed texts, in one place.
namespace Text {
QString paneName();
QString progressName();
QString durationName();
QString keepAwake();
QString stop();
QString extend();
QString restartFor();
QString batteryGaugeName();
QString summaryTitle();
QString allActivity();
} // namespace Text

// The hero's eyebrow (shown upper-cased) in the accent colour, which also tints its progress bar.
TintedText eyebrow(AwakeLevel level, HeatBackoff backoff);
// "Resting", "Cooling", "Awake" or the countdown.
QString bigLine(const SessionState& state);
// Reads on from the big line: "left · until 3:45 PM", "Until you stop it · since 9:30 AM", ...
QString detail(const SessionState& state);

// Which controls the hero shows.
struct HeroControls {
    bool active = false;                           // "Stop" and "Restart For" instead of the picker
    bool showsExtend = false;                      // "1 Hour"
    std::optional<DurationOption> selectedDefault; // the picker's segment; none for other hours

    bool operator==(const HeroControls&) const = default;
};
HeroControls heroControls(const SessionState& state);

// The colour and strength of the hero card's glow.
struct Glow {
    ViewTint color;
    double opacity;

    bool operator==(const Glow&) const = default;
};
Glow glow(const SessionState& state);

// Shown while the heat guard has backed off.
struct Banner {
    QString symbol;
    ViewTint tint;
    QString title;
    QString text;

    bool operator==(const Banner&) const = default;
};
std::optional<Banner> heatBanner(const SessionState& state);

// A reading card: header, big value, indicator and caption.
struct ReadingCard {
    QString title;
    QString symbol;
    ViewTint headerTint;
    QString value;
    QString caption;

    bool operator==(const ReadingCard&) const = default;
};

struct BatteryCard {
    ReadingCard card;
    double gauge;       // 0 to 100; 0 when unknown
    ViewTint gaugeTint; // red at 20 % or less, else green

    bool operator==(const BatteryCard&) const = default;
};
BatteryCard batteryCard(const PowerReading& reading);
ReadingCard temperatureCard(const PowerReading& reading, HeatSensitivity sensitivity);
ReadingCard heatLevelCard(const PowerReading& reading);

// A summary figure.
struct Tile {
    QString value;
    QString label;
    QString symbol;
    ViewTint tint;

    bool operator==(const Tile&) const = default;
};
// Kept awake, sessions, heat saves and the hottest handled, over the whole history.
std::array<Tile, 4> summaryTiles(const History::Stats& stats);
// "Hot", "Critical" or "Unknown" for a serious or worse thermal peak, else the peak temperature or "—".
QString hottestHandled(const History::Stats& stats);

// The newest visible heat save, shown emphasized with an "All activity" link.
std::optional<History::Save> latestSave(const QList<History::Save>& visibleSaves);

} // namespace OverviewPresentation
