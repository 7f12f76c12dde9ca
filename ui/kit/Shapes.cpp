#include "Shapes.h"

#include "Theme.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// A continuous corner spreads over this many radii along each edge.
constexpr qreal kExtent = 1.528;
// Superellipse exponent that puts the corner's diagonal point where a circular corner of the
// nominal radius has its own (0.29 radii in from both edges).
constexpr qreal kExponent = 3.3;
constexpr int kSegments = 12;

// Appends the corner whose two edge points are `corner` + `a` * e and `corner` + `b` * e, running
// from the first to the second, as a superellipse quadrant.
void addCorner(QPainterPath& path, QPointF corner, QPointF a, QPointF b, qreal extent, qreal exponent) {
    for (int i = 0; i <= kSegments; ++i) {
        const qreal t = M_PI_2 * i / kSegments;
        // Distances from the corner's two edges along the superellipse |u|^n + |v|^n = 1.
        const qreal u = std::pow(std::cos(t), 2 / exponent);
        const qreal v = std::pow(std::sin(t), 2 / exponent);
        // At t = 0 the point lies on edge a, at t = pi/2 on edge b.
        const QPointF point = corner + a * (extent * (1 - v)) + b * (extent * (1 - u));
        if (i == 0 && path.elementCount() == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
}

} // namespace

namespace Shapes {

QPainterPath continuousRect(const QRectF& rect, qreal radius) {
    QPainterPath path;
    if (rect.isEmpty())
        return path;
    if (radius <= 0) {
        path.addRect(rect);
        return path;
    }
    const qreal half = std::min(rect.width(), rect.height()) / 2;
    qreal extent = radius * kExtent;
    qreal exponent = kExponent;
    if (extent > half) {
        // Not enough room to ease in: fall back towards a circular arc spanning the short side.
        const qreal squeeze = std::clamp((extent - half) / (extent - std::min(radius, half)), 0.0, 1.0);
        exponent = kExponent + (2 - kExponent) * squeeze;
        extent = half;
    }
    // Clockwise from the top edge; each corner runs from its first edge to its second.
    addCorner(path, rect.topLeft(), QPointF(0, 1), QPointF(1, 0), extent, exponent);
    addCorner(path, rect.topRight(), QPointF(-1, 0), QPointF(0, 1), extent, exponent);
    addCorner(path, rect.bottomRight(), QPointF(0, -1), QPointF(-1, 0), extent, exponent);
    addCorner(path, rect.bottomLeft(), QPointF(1, 0), QPointF(0, -1), extent, exponent);
    path.closeSubpath();
    return path;
}

QPainterPath capsule(const QRectF& rect) {
    QPainterPath path;
    const qreal r = std::min(rect.width(), rect.height()) / 2;
    path.addRoundedRect(rect, r, r);
    return path;
}

void strokeInside(QPainter& painter, const QRectF& rect, qreal radius, qreal width, const QColor& colour) {
    const qreal inset = width / 2;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(colour, width));
    painter.drawPath(
        continuousRect(rect.adjusted(inset, inset, -inset, -inset), std::max(0.0, radius - inset)));
    painter.restore();
}

void paintCard(QPainter& painter, const QRectF& rect, qreal radius, const QWidget* widget) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(continuousRect(rect, radius), Theme::color(ColorRole::SecondaryBackground, widget));
    painter.restore();
    strokeInside(painter, rect, radius, 0.5, Theme::color(ColorRole::Separator, widget, 0.6));
}

} // namespace Shapes
