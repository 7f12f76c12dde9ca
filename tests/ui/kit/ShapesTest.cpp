/*
 * Checks rounded-rectangle paths by asking which points lie inside them, and the card by reading
 * painted pixels. The path tests cover ordinary radii, radii too large for the rectangle, zero
 * radius and an empty rectangle. The card test draws on an image in both appearances and compares
 * centre, corner and top edge with the theme's colours.
 */
#include "Shapes.h"

#include "Theme.h"

#include <QImage>
#include <QPainter>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

struct RectCase {
    QRectF rect;
    // May exceed half the shorter side, which is the most that fits: 10 for the 200 by 20 case and
    // 7 for the 14 by 14 one.
    qreal radius;
};

class ContinuousRect : public testing::TestWithParam<RectCase> {};

TEST_P(ContinuousRect, FillsItsRectangleAndRoundsTheCorners) {
    const auto [rect, radius] = GetParam();
    const QPainterPath path = Shapes::continuousRect(rect, radius);
    // An oversized radius must not push the path outside its rectangle or pull it in, so the
    // bounds are compared on all four sides.
    EXPECT_NEAR(path.boundingRect().left(), rect.left(), 1e-6);
    EXPECT_NEAR(path.boundingRect().top(), rect.top(), 1e-6);
    EXPECT_NEAR(path.boundingRect().right(), rect.right(), 1e-6);
    EXPECT_NEAR(path.boundingRect().bottom(), rect.bottom(), 1e-6);
    EXPECT_TRUE(path.contains(rect.center()));
    // The corner itself is cut away, the middles of the edges are not.
    EXPECT_FALSE(path.contains(rect.topLeft() + QPointF(0.5, 0.5)));
    // Even with the smallest usable radius, 7, a circular corner cuts about 2.05 off each axis on
    // the diagonal, so a point 0.5 in from the corner is outside.
    EXPECT_FALSE(path.contains(rect.bottomRight() - QPointF(0.5, 0.5)));
    EXPECT_TRUE(path.contains(QPointF(rect.center().x(), rect.top() + 0.5)));
    EXPECT_TRUE(path.contains(QPointF(rect.left() + 0.5, rect.center().y())));
}

INSTANTIATE_TEST_SUITE_P(Rects, ContinuousRect,
                         testing::Values(RectCase{QRectF(0, 0, 300, 120), 16},
                                         RectCase{QRectF(10, 20, 30, 30), 8},
                                         RectCase{QRectF(0, 0, 200, 20), 16}, // radius larger than fits
                                         RectCase{QRectF(0, 0, 14, 14), 40}));

TEST(Shapes, ContinuousCornerReadsLikeACircularCornerOfTheSameRadius) {
    // On the diagonal, the corner passes near where a circular arc of the radius would.
    const qreal r = 20;
    const QPainterPath path = Shapes::continuousRect(QRectF(0, 0, 200, 200), r);
    // Where a circular arc crosses the diagonal, measured along each axis: 20 × 0.2929 = 5.86. The
    // path must therefore exclude 3.86 and include 7.86.
    const qreal circular = r * (1 - M_SQRT1_2);
    EXPECT_FALSE(path.contains(QPointF(circular - 2, circular - 2)));
    EXPECT_TRUE(path.contains(QPointF(circular + 2, circular + 2)));
    // It leaves the straight edge earlier than the arc: a point on the edge at the arc's start is
    // already inside the curve.
    EXPECT_FALSE(path.contains(QPointF(r, 0.3)));
}

TEST(Shapes, ZeroRadiusIsThePlainRectangle) {
    const QPainterPath path = Shapes::continuousRect(QRectF(0, 0, 50, 40), 0);
    EXPECT_TRUE(path.contains(QPointF(0.2, 0.2)));
    // An empty rectangle gives an empty path even when a radius is asked for.
    EXPECT_TRUE(Shapes::continuousRect(QRectF(), 10).isEmpty());
}

TEST(Shapes, CardPaintsTheSecondaryBackgroundWithAFaintBorder) {
    for (bool dark : {false, true}) {
        QWidget widget;
        widget.setPalette(Theme::palette(dark));
        QImage image(120, 80, QImage::Format_ARGB32_Premultiplied);
        // The image starts in the window's colour, so an untouched corner can be told from one the
        // card has painted over.
        image.fill(Theme::color(ColorRole::WindowBackground, dark));
        QPainter painter(&image);
        // The widget is passed for its palette, which was set to the appearance under test;
        // nothing is drawn on the widget itself.
        Shapes::paintCard(painter, QRectF(0, 0, 120, 80), Shapes::kCardRadius, &widget);
        painter.end();
        EXPECT_EQ(image.pixelColor(60, 40), Theme::color(ColorRole::SecondaryBackground, dark));
        EXPECT_EQ(image.pixelColor(0, 0), Theme::color(ColorRole::WindowBackground, dark))
            << "corner stays open";
        EXPECT_NE(image.pixelColor(60, 0), Theme::color(ColorRole::SecondaryBackground, dark))
            << "border on top";
    }
}

} // namespace
