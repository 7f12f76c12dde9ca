/*
 * Pure functions of their arguments and the current locale: the caller supplies the time, so the
 * texts, place and opacity can be worked out without a window or a running clock. opacity() and
 * gone() share the same limits, so the panel reaches 0 exactly when it counts as gone.
 */
#include "ToggleHudRules.h"

#include "Format.h"

#include <QCoreApplication>
#include <QEasingCurve>
#include <QLocale>

#include <cmath>

namespace {
// A namespace has no tr() of its own; this class lends one with the context "ToggleHudRules".
class HudTr {
    Q_DECLARE_TR_FUNCTIONS(ToggleHudRules)
};
} // namespace

QString ToggleHudRules::title(bool on) {
    return on ? HudTr::tr("Glowmere On") : HudTr::tr("Glowmere Off");
}

QString ToggleHudRules::detail(bool active, const std::optional<QDateTime>& end, const QDateTime& now) {
    if (!active)
        return HudTr::tr("Your computer sleeps normally");
    if (!end)
        return HudTr::tr("Until you stop it");
    const double seconds = std::round(now.msecsTo(*end) / 1000.0);
    //: %1 is a duration, %2 a time of day: "2h · until 3:45 PM"
    return HudTr::tr("%1 · until %2")
        .arg(Format::duration(seconds), QLocale().toString(end->toLocalTime().time(), QLocale::ShortFormat));
}

// For an area of 1920 × 1040 at (0, 0), the middle is 960 and the bottom edge 852.8, which gives
// (850, 633).
QPoint ToggleHudRules::topLeft(const QRect& available) {
    const double middle = available.x() + available.width() / 2.0;
    const double bottom = available.y() + available.height() - 0.18 * available.height();
    return {static_cast<int>(std::lround(middle - kSize / 2.0)),
            static_cast<int>(std::lround(bottom - kSize))};
}

qreal ToggleHudRules::opacity(qint64 elapsedMs, bool reduceMotion) {
    static const QEasingCurve curve(QEasingCurve::InOutQuad);
    if (reduceMotion)
        return gone(elapsedMs, true) ? 0 : 1;
    if (elapsedMs <= 0)
        return 0;
    if (elapsedMs < kFadeInMs)
        return curve.valueForProgress(double(elapsedMs) / kFadeInMs);
    if (elapsedMs <= kFadeOutDelayMs)
        return 1;
    // At 1800 ms the fade-out is half done: 200 / 400 = 0.5, and the opacity is 0.5.
    if (elapsedMs < kGoneMs)
        return 1 - curve.valueForProgress(double(elapsedMs - kFadeOutDelayMs) / kFadeOutMs);
    return 0;
}

bool ToggleHudRules::gone(qint64 elapsedMs, bool reduceMotion) {
    return elapsedMs >= (reduceMotion ? kFadeOutDelayMs : kGoneMs);
}
