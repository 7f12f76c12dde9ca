#pragma once

#include <QColor>
#include <QPainterPath>
#include <QRectF>

class QPainter;
class QWidget;

// Shapes with continuous ("squircle") corners and the card surface every view shares.
namespace Shapes {

// A rounded rectangle whose corners ease into the straight edges instead of meeting them as a
// circular arc: each corner is a superellipse quadrant reaching 1.528 × `radius` along the edges,
// so it reads as the same size as a circular corner of `radius`. The corners shrink on a
// rectangle too small for them and a radius of 0 or less gives the plain rectangle.
QPainterPath continuousRect(const QRectF& rect, qreal radius);

// A capsule (fully rounded ends) filling `rect`.
QPainterPath capsule(const QRectF& rect);

// Strokes the border of continuousRect(rect, radius) inside the shape, `width` wide.
void strokeInside(QPainter& painter, const QRectF& rect, qreal radius, qreal width, const QColor& colour);

// The card surface: continuousRect filled with the secondary background of `widget`'s appearance
// and a 0.5-wide border inside it in the separator colour at 60 % opacity.
void paintCard(QPainter& painter, const QRectF& rect, qreal radius, const QWidget* widget);

// The card corner radius the views use unless they state another.
constexpr qreal kCardRadius = 16;

} // namespace Shapes
