#include "ToggleHudRules.h"

#include "Format.h"

#include <QEasingCurve>
#include <QLocale>

#include <cmath>

QString ToggleHudRules::title(bool on) {
    return on ? QStringLiteral("Glowmere On") : QStringLiteral("Glowmere Off");
}

QString ToggleHudRules::detail(bool active, const std::optional<QDateTime>& end, const QDateTime& now) {
    if (!active)
        return QStringLiteral("Your computer sleeps normally");
    if (!end)
        return QStringLiteral("Until you stop it");
    const double seconds = std::round(now.msecsTo(*end) / 1000.0);
    return Format::duration(seconds) + QStringLiteral(" · until ") +
           QLocale().toString(end->toLocalTime().time(), QLocale::ShortFormat);
}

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
    if (elapsedMs < kGoneMs)
        return 1 - curve.valueForProgress(double(elapsedMs - kFadeOutDelayMs) / kFadeOutMs);
    return 0;
}

bool ToggleHudRules::gone(qint64 elapsedMs, bool reduceMotion) {
    return elapsedMs >= (reduceMotion ? kFadeOutDelayMs : kGoneMs);
}
