#include "Motion.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QVariantAnimation>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

std::optional<bool> parseFlag(const QString& text) {
    const QString t = text.trimmed().toLower();
    if (t == QLatin1String("1") || t == QLatin1String("true") || t == QLatin1String("yes"))
        return true;
    if (t == QLatin1String("0") || t == QLatin1String("false") || t == QLatin1String("no"))
        return false;
    return std::nullopt;
}

QString configFile(const QString& relative) {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)).filePath(relative);
}

} // namespace

double Spring::value(double t) const {
    if (t <= 0)
        return 0;
    const double omega = 2 * M_PI / std::max(response, 1e-3);
    const double zeta = std::max(dampingFraction, 0.0);
    if (zeta >= 1) {
        // Critically (or over-) damped: treated as critical, which is the fastest without overshoot.
        return 1 - (1 + omega * t) * std::exp(-omega * t);
    }
    const double omegaD = omega * std::sqrt(1 - zeta * zeta);
    const double decay = std::exp(-zeta * omega * t);
    return 1 - decay * (std::cos(omegaD * t) + zeta * omega / omegaD * std::sin(omegaD * t));
}

double Spring::settlingSeconds() const {
    // Walk forward until the motion stays settled for a whole response period.
    const double step = response / 100;
    double settledSince = -1;
    for (double t = 0; t < response * 60; t += step) {
        if (std::abs(value(t) - 1) < 1e-3) {
            if (settledSince < 0)
                settledSince = t;
            else if (t - settledSince >= response)
                return settledSince;
        } else {
            settledSince = -1;
        }
    }
    return response * 60;
}

int Spring::durationMs() const {
    return std::max(1, static_cast<int>(std::lround(settlingSeconds() * 1000)));
}

namespace {

// Moves through the spring's motion: the animation runs linearly over the settling time and each
// step is mapped through the spring's position, which may pass the end value.
class SpringAnimation : public QVariantAnimation {
public:
    SpringAnimation(const Spring& spring, QObject* parent)
        : QVariantAnimation(parent)
        , m_spring(spring) {
        setDuration(spring.durationMs());
        setEasingCurve(QEasingCurve::Linear);
    }

protected:
    QVariant interpolated(const QVariant& from, const QVariant& to, qreal progress) const override {
        return QVariantAnimation::interpolated(from, to, m_spring.value(progress * duration() / 1000.0));
    }

private:
    Spring m_spring;
};

// The y of a cubic Bézier timing curve from (0, 0) to (1, 1) at x = `progress`.
qreal cubicTiming(qreal x1, qreal y1, qreal x2, qreal y2, qreal progress) {
    const auto bezier = [](qreal a, qreal b, qreal t) {
        return 3 * a * t * (1 - t) * (1 - t) + 3 * b * t * t * (1 - t) + t * t * t;
    };
    // x(t) rises monotonically for these curves, so bisection finds t.
    qreal lo = 0, hi = 1;
    for (int i = 0; i < 40; ++i) {
        const qreal mid = (lo + hi) / 2;
        (bezier(x1, x2, mid) < progress ? lo : hi) = mid;
    }
    return bezier(y1, y2, (lo + hi) / 2);
}

qreal easeOutTiming(qreal progress) {
    return cubicTiming(0, 0, 0.58, 1, progress);
}
qreal easeInOutTiming(qreal progress) {
    return cubicTiming(0.42, 0, 0.58, 1, progress);
}

} // namespace

namespace Motion {

// Custom curves: Qt 6.4 corrupts memory when it copies a BezierSpline curve.
QEasingCurve easeOut() {
    QEasingCurve curve;
    curve.setCustomType(easeOutTiming);
    return curve;
}

QEasingCurve easeInOut() {
    QEasingCurve curve;
    curve.setCustomType(easeInOutTiming);
    return curve;
}

QVariantAnimation* animation(const Spring& spring, QObject* parent) {
    auto* result = new SpringAnimation(spring, parent);
    result->setStartValue(0.0);
    result->setEndValue(1.0);
    return result;
}

QVariantAnimation* animation(const QEasingCurve& curve, int durationMs, QObject* parent) {
    auto* result = new QVariantAnimation(parent);
    result->setStartValue(0.0);
    result->setEndValue(1.0);
    result->setDuration(durationMs);
    result->setEasingCurve(curve);
    return result;
}

bool reduceMotion() {
    if (const auto forced = parseFlag(qEnvironmentVariable("GLOWMERE_REDUCE_MOTION")))
        return *forced;
    const QSettings gtk(configFile(QStringLiteral("gtk-3.0/settings.ini")), QSettings::IniFormat);
    if (const auto enabled =
            parseFlag(gtk.value(QStringLiteral("Settings/gtk-enable-animations")).toString()))
        return !*enabled;
    const QSettings kde(configFile(QStringLiteral("kdeglobals")), QSettings::IniFormat);
    const QVariant factor = kde.value(QStringLiteral("KDE/AnimationDurationFactor"));
    return factor.isValid() && factor.toDouble() == 0.0;
}

} // namespace Motion
