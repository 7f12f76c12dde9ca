#pragma once

#include "ValueTypes.h"

#include <QColor>
#include <QPainterPath>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <array>

// The flame's picture as plain values: what FlameView draws for a size, a mood and an appearance,
// and how its loops move. All coordinates are in the view's frame, origin at the top left, y
// growing downward.

enum class FlameMood { Off, Lit, Resting, Cooling };

// The mood that shows an awake level: off, screen and system to lit, system only to resting,
// cooling to cooling.
FlameMood flameMood(AwakeLevel level);

// What assistive technology reads for the flame.
QString flameAccessibleName(FlameMood mood);

struct FlameMoodValues {
    double level;   // L
    bool cool;      // the blue palette
    double scaleX;  // 0.6 + 0.4 L
    double scaleY;  // max(L, 0.001)
    double opacity; // flame and glow
};

FlameMoodValues flameMoodValues(FlameMood mood);

struct FlamePalette {
    std::array<QColor, 3> outer; // base to tip
    QColor core;
    QColor blueBase;
    QColor glow; // opaque; the glow's alphas come from the appearance
};

FlamePalette flamePalette(bool cool);

// The teardrop: from the tip, a cubic down to the left belly, a quadratic round the bottom to the
// base point, a quadratic up to the right belly and a cubic back to the tip.
struct Teardrop {
    QPointF tip;
    QPointF leftControl1, leftControl2, leftBelly;
    QPointF bottomLeftControl, base;
    QPointF bottomRightControl, rightBelly;
    QPointF rightControl1, rightControl2;

    QPainterPath path() const;
};

// The teardrop centred on `cx` with its tip at `tipY`, its bottom at `baseY` and half width `h`.
Teardrop teardrop(double cx, double tipY, double baseY, double h);

// The flame's shapes for a frame of `size`, before the flame's own scaling.
struct FlameShapes {
    QPointF anchor; // (cx, B): the flame scales and sways about the centre of its base
    Teardrop outer;
    Teardrop core;
    QRectF blueBase;       // an ellipse
    QPointF gradientStart; // base of the outer gradient
    QPointF gradientEnd;   // tip of the outer gradient
    QRectF bounds;         // everything above, unscaled
};

FlameShapes flameShapes(QSizeF size);

// Everything that morphs from one mood (or appearance) to another.
struct FlameState {
    double scaleX = 0.6;
    double scaleY = 0.001;
    double opacity = 0; // flame and glow
    std::array<QColor, 3> outer;
    QColor core;
    QColor blueBase;
    QPointF glowCentre;
    double glowRadius = 0;
    std::array<QColor, 3> glowColours; // at the stops kGlowStops
};

constexpr std::array<double, 3> kGlowStops{0, 0.45, 1};

FlameState flameState(QSizeF size, FlameMood mood, bool dark);

// The state `t` (0 to 1) of the way from `from` to `to`.
FlameState mix(const FlameState& from, const FlameState& to, double t);

// The cup, wax, candle light, wick and smoke, drawn over the flame.
struct CupShapes {
    QRectF body; // rectangle, with bottomEllipse rounding its bottom
    QRectF bottomEllipse;
    QRectF rim;             // ellipse
    QRectF wax;             // ellipse
    bool candleLight;       // whether the candle light shows
    QRectF candleLightRect; // ellipse
    QRectF wick;            // rounded rectangle
    double wickRadius;
    bool smoke;
    QPointF smokeStart, smokeControl1, smokeControl2, smokeEnd;
    double smokeWidth;
};

CupShapes cupShapes(QSizeF size, FlameMood mood);

// The four looping keyframe animations.
enum class FlameLoopProperty { ScaleY, ScaleX, Rotation, GlowOpacity };

struct FlameLoop {
    const char* key;
    FlameLoopProperty property;
    std::array<double, 6> values; // keyframes at even key times; `count` of them are used
    int count;
    double seconds;
};

const std::array<FlameLoop, 4>& flameLoops();

// The value of a looping keyframe track at `seconds` since its start: a cubic (Catmull-Rom)
// spline through the keyframes at even key times, wrapping round because the first and last
// keyframes are equal.
double loopValue(const FlameLoop& loop, double seconds);

// The loops' combined effect at `seconds`: factors on the flame's scale, its rotation in radians
// and a factor on the glow's opacity.
struct FlameMotion {
    double scaleX = 1;
    double scaleY = 1;
    double rotation = 0;
    double glowOpacity = 1;
};

FlameMotion flameMotion(double seconds);
