#pragma once

#include <QEasingCurve>

class QObject;
class QVariantAnimation;

// A damped spring moving from 0 to 1, described as the views describe it: `response` is the
// period in seconds of the undamped oscillation, `dampingFraction` 1 is critically damped (no
// overshoot) and below 1 overshoots.
struct Spring {
    double response = 0.55;
    double dampingFraction = 0.825;

    // Position at `seconds` after the start, 0 at the start and settling at 1.
    double value(double seconds) const;
    // Time until the spring stays within 0.1 % of its end, in seconds.
    double settlingSeconds() const;
    int durationMs() const;
};

// Animation helpers. Animations are QVariantAnimations: the caller sets the start and end values
// (0.0 and 1.0 unless changed), connects valueChanged and starts them; they run on Qt's animation
// timer, so a view must stop (or finish) its animations when it is hidden.
namespace Motion {

constexpr int kDefaultDurationMs = 350;

// Ease-out and ease-in-out: the cubic Bézier timing curves (0, 0, 0.58, 1) and (0.42, 0, 0.58, 1).
QEasingCurve easeOut();
QEasingCurve easeInOut();

// A new animation following the spring over its settling time (values overshoot the end value
// when the spring does), or the curve over `durationMs`; owned by `parent`, not started.
QVariantAnimation* animation(const Spring& spring, QObject* parent);
QVariantAnimation* animation(const QEasingCurve& curve, int durationMs, QObject* parent);

// True when the desktop asks for reduced motion. GLOWMERE_REDUCE_MOTION=1 (or 0) decides first,
// then GTK's gtk-enable-animations and KDE's AnimationDurationFactor in the user's settings files.
bool reduceMotion();

} // namespace Motion
