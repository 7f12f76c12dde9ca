/*
 * Turns an awake level, a frame size and a light or dark look into the plain numbers a candle
 * flame is painted from. flameMood() picks the mood, and flameState() joins that mood's scales
 * from flameMoodValues() with the colours from flamePalette(). flameShapes() and cupShapes() place
 * the outlines as fractions of the frame, while flameMotion() samples the loop table for the
 * flicker. Nothing is kept between calls but that constant table, so the functions need no order
 * among themselves.
 */
#include "FlameGeometry.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace {

class FlameTr {
    Q_DECLARE_TR_FUNCTIONS(FlameView)
};

QColor rgb(double r, double g, double b, double a = 1.0) {
    return QColor::fromRgbF(r, g, b, a);
}

// Blends each channel, alpha included, on its own: halfway from the warm base red of 1.0 to the
// cool one of 0.25 gives 0.625. t must stay in 0 to 1, or a channel could leave the range of a
// colour.
QColor mixColour(const QColor& a, const QColor& b, double t) {
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t,
                            a.alphaF() + (b.alphaF() - a.alphaF()) * t);
}

double lerp(double a, double b, double t) {
    return a + (b - a) * t;
}

} // namespace

FlameMood flameMood(AwakeLevel level) {
    switch (level) {
    case AwakeLevel::Off:
        return FlameMood::Off;
    case AwakeLevel::ScreenAndSystem:
        return FlameMood::Lit;
    case AwakeLevel::SystemOnly:
        return FlameMood::Resting;
    case AwakeLevel::Cooling:
        return FlameMood::Cooling;
    }
    return FlameMood::Off;
}

QString flameAccessibleName(FlameMood mood) {
    switch (mood) {
    case FlameMood::Off:
        return FlameTr::tr("Glowmere is off");
    case FlameMood::Lit:
        return FlameTr::tr("Glowmere is keeping your computer awake");
    case FlameMood::Resting:
        return FlameTr::tr("Glowmere is awake, screen may sleep");
    case FlameMood::Cooling:
        return FlameTr::tr("Glowmere is letting your computer cool down");
    }
    return QString();
}

FlameMoodValues flameMoodValues(FlameMood mood) {
    double level = 0;
    switch (mood) {
    case FlameMood::Off:
        level = 0;
        break;
    case FlameMood::Lit:
        level = 1.0;
        break;
    case FlameMood::Resting:
        level = 0.72;
        break;
    case FlameMood::Cooling:
        level = 0.4;
        break;
    }
    // Resting, at level 0.72, gives a width factor of 0.888 and a height factor of 0.72. The floor
    // of 0.001 keeps the height factor off zero when the mood is Off, so the flame's transform
    // stays invertible.
    return {level, mood == FlameMood::Cooling, 0.6 + 0.4 * level, std::max(level, 0.001),
            level > 0 ? 1.0 : 0.0};
}

// The cool palette keeps the blue base's red, green and blue and drops only its alpha to 0, so
// mix() fades that ellipse without shifting its hue.
FlamePalette flamePalette(bool cool) {
    if (cool)
        return {{rgb(0.25, 0.55, 1.0), rgb(0.45, 0.75, 1.0), rgb(0.80, 0.92, 1.0)},
                rgb(1.0, 0.97, 0.88, 0.8),
                rgb(0.35, 0.55, 1.0, 0.0),
                rgb(0.4, 0.75, 1.0)};
    return {{rgb(1.0, 0.42, 0.12), rgb(1.0, 0.62, 0.20), rgb(1.0, 0.84, 0.45)},
            rgb(1.0, 0.97, 0.88, 0.95),
            rgb(0.35, 0.55, 1.0, 0.55),
            rgb(1.0, 0.6, 0.22)};
}

QPainterPath Teardrop::path() const {
    QPainterPath p;
    p.moveTo(tip);
    p.cubicTo(leftControl1, leftControl2, leftBelly);
    p.quadTo(bottomLeftControl, base);
    p.quadTo(bottomRightControl, rightBelly);
    p.cubicTo(rightControl1, rightControl2, tip);
    p.closeSubpath();
    return p;
}

// h also sets how tall the round bottom is: with tipY 16, baseY 66 and h 8.4 the belly lies 0.9 h
// above the base, at 58.44. The bottom control points sit at the corners below the bellies, so the
// two quadratics meet level at the base without a kink.
Teardrop teardrop(double cx, double tipY, double baseY, double h) {
    const double belly = baseY - 0.9 * h;
    const double d = belly - tipY;
    Teardrop t;
    t.tip = {cx, tipY};
    t.leftControl1 = {cx - 0.15 * h, tipY + 0.45 * d};
    t.leftControl2 = {cx - 1.05 * h, belly - 0.3 * d};
    t.leftBelly = {cx - h, belly};
    t.bottomLeftControl = {cx - h, baseY};
    t.base = {cx, baseY};
    t.bottomRightControl = {cx + h, baseY};
    t.rightBelly = {cx + h, belly};
    t.rightControl1 = {cx + 1.05 * h, belly - 0.3 * d};
    t.rightControl2 = {cx + 0.15 * h, tipY + 0.45 * d};
    return t;
}

// In a 70 by 100 frame the base is at y 66, the outer tip at 16 and the core's tip at 38.5, with
// half widths of 8.4 and 4.2.
FlameShapes flameShapes(QSizeF size) {
    const double w = size.width();
    const double h = size.height();
    const double cx = 0.5 * w;
    const double base = 0.66 * h;
    const double fh = 0.5 * h;
    const double fw = 0.24 * w;
    FlameShapes s;
    s.anchor = {cx, base};
    s.outer = teardrop(cx, base - fh, base, fw / 2);
    s.core = teardrop(cx, base - 0.55 * fh, base - 0.06 * fw, fw / 4);
    s.blueBase = QRectF(cx - 0.16 * fw, base - 0.2 * fw, 0.32 * fw, 0.22 * fw);
    s.gradientStart = {cx, base};
    s.gradientEnd = {cx, base - fh};
    // The blue ellipse reaches 0.02 fw below the base, so the outer path alone would not bound the
    // picture.
    s.bounds = s.outer.path().boundingRect().united(s.blueBase);
    return s;
}

FlameState flameState(QSizeF size, FlameMood mood, bool dark) {
    const FlameMoodValues values = flameMoodValues(mood);
    const FlamePalette palette = flamePalette(values.cool);
    const double w = size.width();
    const double h = size.height();
    FlameState s;
    s.scaleX = values.scaleX;
    s.scaleY = values.scaleY;
    s.opacity = values.opacity;
    s.outer = palette.outer;
    s.core = palette.core;
    s.blueBase = palette.blueBase;
    s.glowRadius = (0.45 * values.level + 0.55) * std::min(w, h) / 2;
    // Half the scaled flame's height above the base, so the glow stays centred on the flame: y 41
    // when Lit and 48 when Resting in a frame 100 high.
    s.glowCentre = {0.5 * w, 0.66 * h - 0.5 * h * values.level * 0.5};
    const double alpha = dark ? 0.5 : 0.35;
    for (int i = 0; i < 3; ++i) {
        s.glowColours[i] = palette.glow;
        s.glowColours[i].setAlphaF(std::array{alpha, 0.35 * alpha, 0.0}[i]);
    }
    return s;
}

// glowCentre and glowRadius are in pixels, so both states must come from the same frame size.
FlameState mix(const FlameState& a, const FlameState& b, double t) {
    FlameState s;
    s.scaleX = lerp(a.scaleX, b.scaleX, t);
    s.scaleY = lerp(a.scaleY, b.scaleY, t);
    s.opacity = lerp(a.opacity, b.opacity, t);
    for (int i = 0; i < 3; ++i) {
        s.outer[i] = mixColour(a.outer[i], b.outer[i], t);
        s.glowColours[i] = mixColour(a.glowColours[i], b.glowColours[i], t);
    }
    s.core = mixColour(a.core, b.core, t);
    s.blueBase = mixColour(a.blueBase, b.blueBase, t);
    s.glowCentre = a.glowCentre + (b.glowCentre - a.glowCentre) * t;
    s.glowRadius = lerp(a.glowRadius, b.glowRadius, t);
    return s;
}

CupShapes cupShapes(QSizeF size, FlameMood mood) {
    const double w = size.width();
    const double h = size.height();
    const double cx = 0.5 * w;
    const double cupX = 0.11 * w;
    const double cupTop = 0.72 * h;
    const double cupW = 0.78 * w;
    const double cupH = 0.17 * h;
    const double rimH = 0.55 * cupH;
    const bool off = mood == FlameMood::Off;

    CupShapes c;
    c.body = QRectF(cupX, cupTop, cupW, cupH);
    c.bottomEllipse = QRectF(cupX, cupTop + cupH - rimH / 2, cupW, rimH);
    c.rim = QRectF(cupX, cupTop - rimH / 2, cupW, rimH);
    const double dx = 0.06 * cupW;
    c.wax = c.rim.adjusted(dx, 0.35 * dx, -dx, -0.35 * dx);
    c.candleLight = !off;
    c.candleLightRect = c.wax.adjusted(0.2 * c.wax.width(), 0.2 * c.wax.height(), -0.2 * c.wax.width(),
                                       -0.2 * c.wax.height());
    // When off, the wick's top rises by 0.02 h to 0.64 h, where the smoke starts. Its height grows
    // by the same amount, so its foot stays 2 pixels below the cup's top.
    const double e = off ? 0.02 * h : 0.0;
    c.wick = QRectF(cx - 0.012 * w, 0.66 * h - e, 0.024 * w, 0.06 * h + e + 2);
    c.wickRadius = 0.01 * w;
    c.smoke = off;
    const double top = 0.64 * h;
    c.smokeStart = {cx, top};
    c.smokeControl1 = {cx - 0.08 * w, top - 0.10 * h};
    c.smokeControl2 = {cx + 0.12 * w, top - 0.20 * h};
    c.smokeEnd = {cx + 0.04 * w, top - 0.32 * h};
    c.smokeWidth = 0.012 * w;
    return c;
}

// Each track must end on its first value, because loopValue() wraps there. Tracks with a count of
// 5 leave the sixth slot at zero, and the count keeps it from being read.
const std::array<FlameLoop, 4>& flameLoops() {
    static const std::array<FlameLoop, 4> loops{
        FlameLoop{"flickerY", FlameLoopProperty::ScaleY, {1, 1.05, 0.975, 1.035, 0.99, 1}, 6, 1.7},
        FlameLoop{"flickerX", FlameLoopProperty::ScaleX, {1, 0.965, 1.02, 0.98, 1}, 5, 2.3},
        FlameLoop{"sway", FlameLoopProperty::Rotation, {-0.02, 0.03, -0.012, 0.025, -0.02}, 5, 2.9},
        FlameLoop{"breathe", FlameLoopProperty::GlowOpacity, {1.0, 0.86, 0.96, 0.82, 1.0}, 5, 2.1},
    };
    return loops;
}

double loopValue(const FlameLoop& loop, double seconds) {
    const int segments = loop.count - 1;
    const double phase = std::fmod(std::max(seconds, 0.0), loop.seconds) / loop.seconds * segments;
    const int i = std::min(int(phase), segments - 1);
    const double t = phase - i;
    // The keyframes repeat with period `segments` (the last equals the first).
    const auto key = [&](int k) { return loop.values[((k % segments) + segments) % segments]; };
    // key() wraps both ways, so k of -1 reads the keyframe before the repeated last one. For
    // flickerY at 0.17 s the phase is 0.5, the four keys are 0.99, 1, 1.05 and 0.975, and the
    // result is about 1.030.
    const double p0 = key(i - 1), p1 = key(i), p2 = key(i + 1), p3 = key(i + 2);
    return 0.5 * (2 * p1 + (-p0 + p2) * t + (2 * p0 - 5 * p1 + 4 * p2 - p3) * t * t +
                  (-p0 + 3 * p1 - 3 * p2 + p3) * t * t * t);
}

// Each loop drives a property of its own; a second loop on the same property would replace the
// first one's value, not multiply it.
FlameMotion flameMotion(double seconds) {
    FlameMotion m;
    for (const FlameLoop& loop : flameLoops()) {
        const double v = loopValue(loop, seconds);
        switch (loop.property) {
        case FlameLoopProperty::ScaleY:
            m.scaleY = v;
            break;
        case FlameLoopProperty::ScaleX:
            m.scaleX = v;
            break;
        case FlameLoopProperty::Rotation:
            m.rotation = v;
            break;
        case FlameLoopProperty::GlowOpacity:
            m.glowOpacity = v;
            break;
        }
    }
    return m;
}
