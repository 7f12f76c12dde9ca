#pragma once

#include <QDateTime>
#include <QPoint>
#include <QRect>
#include <QString>

#include <optional>

// What the toggle confirmation shows, where, and how visible it is over time.
namespace ToggleHudRules {

constexpr int kSize = 220;
constexpr int kFadeInMs = 150;
constexpr int kFadeOutDelayMs = 1600; // from the last toggle
constexpr int kFadeOutMs = 400;
constexpr int kGoneMs = kFadeOutDelayMs + kFadeOutMs;

// "Glowmere On" or "Glowmere Off".
QString title(bool on);

// "Your computer sleeps normally" when off, "Until you stop it" without an end, otherwise the time
// left to `end` from `now` and the end's short time of day: "8h 0m · until 5:30 PM".
QString detail(bool active, const std::optional<QDateTime>& end, const QDateTime& now);

// The panel's top-left corner: centred on `available` (the primary screen's area free of panels),
// its bottom edge 18 % of the area's height above the area's bottom.
QPoint topLeft(const QRect& available);

// The panel's opacity `elapsedMs` after the last toggle: rising from 0 over the fade-in, 1 until
// the fade-out starts, falling to 0 over the fade-out, and 0 from then on. When the desktop asks
// for reduced motion there are no fades: 1 until the fade-out would start.
qreal opacity(qint64 elapsedMs, bool reduceMotion);

// Whether the panel is gone by then: only once it has faded out completely (with reduced motion,
// when the fade-out would start).
bool gone(qint64 elapsedMs, bool reduceMotion);

} // namespace ToggleHudRules
