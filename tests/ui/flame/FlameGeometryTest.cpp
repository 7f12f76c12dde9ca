/*
 * Pins the numbers behind the flame picture: values per mood, colours, the outlines of flame and
 * cup, the looping motion and the mix between two moods. Everything is computed from a frame size,
 * a mood or a time, so nothing is painted. Expected values are written out from fractions of the
 * frame's width W and height H, with the flame standing at x = W/2, y = 0.66 H. A change to one of
 * those fractions therefore shows up in several suites, since flame, glow and wick meet at that
 * point.
 */
#include "FlameGeometry.h"

#include <gtest/gtest.h>

namespace {

// The text in what is printed on failure. It is needed because a failure is reported at the line
// in this helper, which is the same for all callers.
void expectPoint(QPointF actual, QPointF expected, const char* what) {
    EXPECT_NEAR(actual.x(), expected.x(), 1e-9) << what;
    EXPECT_NEAR(actual.y(), expected.y(), 1e-9) << what;
}

void expectRect(const QRectF& actual, const QRectF& expected, const char* what) {
    expectPoint(actual.topLeft(), expected.topLeft(), what);
    EXPECT_NEAR(actual.width(), expected.width(), 1e-9) << what;
    EXPECT_NEAR(actual.height(), expected.height(), 1e-9) << what;
}

// The horizontal scale follows the level as 0.6 + 0.4 * l, so 0.72 gives 0.888 and 0.4 gives 0.76.
// The vertical scale is the level itself, except that Off uses 0.001 in place of 0. Opacity does
// not follow the level: it is 0 for Off and 1 for the other moods.
struct MoodCase {
    FlameMood mood;
    AwakeLevel level;
    double l, scaleX, scaleY, opacity;
    bool cool;
    const char* name;
};

const MoodCase kMoods[] = {
    {FlameMood::Off, AwakeLevel::Off, 0, 0.6, 0.001, 0, false, "Glowmere is off"},
    {FlameMood::Lit, AwakeLevel::ScreenAndSystem, 1.0, 1.0, 1.0, 1, false,
     "Glowmere is keeping your computer awake"},
    {FlameMood::Resting, AwakeLevel::SystemOnly, 0.72, 0.888, 0.72, 1, false,
     "Glowmere is awake, screen may sleep"},
    {FlameMood::Cooling, AwakeLevel::Cooling, 0.4, 0.76, 0.4, 1, true,
     "Glowmere is letting your computer cool down"},
};

class PerMood : public testing::TestWithParam<MoodCase> {};

TEST_P(PerMood, ValuesFollowTheLevel) {
    const MoodCase& c = GetParam();
    const FlameMoodValues v = flameMoodValues(c.mood);
    EXPECT_DOUBLE_EQ(v.level, c.l);
    EXPECT_NEAR(v.scaleX, c.scaleX, 1e-12);
    EXPECT_DOUBLE_EQ(v.scaleY, c.scaleY);
    EXPECT_DOUBLE_EQ(v.opacity, c.opacity);
    EXPECT_EQ(v.cool, c.cool);
}

// Checks the mapping from awake level to mood and the spoken name for each mood. Every row of
// kMoods has its own level, so two levels falling together would fail here.
TEST_P(PerMood, FollowsTheAwakeLevelAndIsNamed) {
    EXPECT_EQ(flameMood(GetParam().level), GetParam().mood);
    EXPECT_EQ(flameAccessibleName(GetParam().mood), QString::fromUtf8(GetParam().name));
}

TEST_P(PerMood, GlowGrowsWithTheLevelAndIsStrongerInDark) {
    const MoodCase& c = GetParam();
    const QSizeF size(118, 168);
    for (bool dark : {false, true}) {
        const FlameState s = flameState(size, c.mood, dark);
        // The radius runs from 55 % of half the width at level 0 to all of it at level 1: 32.45
        // when off and 59 when lit.
        EXPECT_NEAR(s.glowRadius, (0.45 * c.l + 0.55) * 59, 1e-9);
        // The centre rises from the flame's base by half the current flame height. At full level
        // that is 110.88 - 42 = 68.88, and when off it stays on the base.
        expectPoint(s.glowCentre, QPointF(59, 0.66 * 168 - 84 * c.l * 0.5), "glow centre");
        const double a = dark ? 0.5 : 0.35;
        // The colours fade outwards from a to 0.35 a to nothing, in dark 0.5, 0.175 and 0. QColor
        // stores alpha as an integer, so these are compared with a wider tolerance than the
        // geometry. The mood does not enter into a; the flame's opacity is a separate value.
        EXPECT_NEAR(s.glowColours[0].alphaF(), a, 1e-3);
        EXPECT_NEAR(s.glowColours[1].alphaF(), 0.35 * a, 1e-3);
        EXPECT_NEAR(s.glowColours[2].alphaF(), 0, 1e-3);
        EXPECT_DOUBLE_EQ(s.opacity, c.opacity);
        EXPECT_DOUBLE_EQ(s.scaleY, c.scaleY);
    }
}

INSTANTIATE_TEST_SUITE_P(Moods, PerMood, testing::ValuesIn(kMoods));

TEST(FlamePalette, WarmAndCoolColours) {
    const FlamePalette warm = flamePalette(false);
    // Exact comparison works for the opaque colours because both sides go through the same
    // rounding in fromRgbF.
    EXPECT_EQ(warm.outer[0], QColor::fromRgbF(1.0, 0.42, 0.12));
    EXPECT_EQ(warm.outer[2], QColor::fromRgbF(1.0, 0.84, 0.45));
    EXPECT_NEAR(warm.core.alphaF(), 0.95, 1e-3);
    EXPECT_NEAR(warm.blueBase.alphaF(), 0.55, 1e-3);
    EXPECT_EQ(warm.glow, QColor::fromRgbF(1.0, 0.6, 0.22));

    const FlamePalette cool = flamePalette(true);
    EXPECT_EQ(cool.outer[0], QColor::fromRgbF(0.25, 0.55, 1.0));
    EXPECT_EQ(cool.outer[1], QColor::fromRgbF(0.45, 0.75, 1.0));
    EXPECT_NEAR(cool.core.alphaF(), 0.8, 1e-3);
    EXPECT_EQ(cool.blueBase.alpha(), 0) << "the blue base is invisible when cooling";
    EXPECT_EQ(cool.glow, QColor::fromRgbF(0.4, 0.75, 1.0));
}

// The belly lies 0.9 half widths above the base, 100 - 9 = 91, and d is the distance from the tip
// to it. The upper controls sit at 0.45 d and 0.7 d below the tip, 51.95 and 69.7, and 0.15 and
// 1.05 half widths from the axis. Left and right mirror each other about x = 50.
TEST(Teardrop, PointsFollowTipBaseAndHalfWidth) {
    // cx 50, tip 20, base 100, half width 10: belly y 91, d 71.
    const Teardrop t = teardrop(50, 20, 100, 10);
    expectPoint(t.tip, {50, 20}, "tip");
    expectPoint(t.leftControl1, {48.5, 51.95}, "left control 1");
    expectPoint(t.leftControl2, {39.5, 69.7}, "left control 2");
    expectPoint(t.leftBelly, {40, 91}, "left belly");
    expectPoint(t.bottomLeftControl, {40, 100}, "bottom left control");
    expectPoint(t.base, {50, 100}, "base");
    expectPoint(t.bottomRightControl, {60, 100}, "bottom right control");
    expectPoint(t.rightBelly, {60, 91}, "right belly");
    expectPoint(t.rightControl1, {60.5, 69.7}, "right control 1");
    expectPoint(t.rightControl2, {51.5, 51.95}, "right control 2");

    const QRectF bounds = t.path().boundingRect();
    EXPECT_NEAR(bounds.top(), 20, 1e-6);
    EXPECT_NEAR(bounds.bottom(), 100, 1e-6);
    EXPECT_NEAR(bounds.center().x(), 50, 1e-6);
    // The curve bulges slightly past the belly because its control points lie at 39.5 and 60.5. A
    // Bezier curve stays inside the hull of its points, so the width cannot exceed 21.
    EXPECT_LE(bounds.width(), 21.5);
}

// For 118 x 168, FH is 84 and FW is 28.32. The outer tip is 110.88 - 84 = 26.88 and the outer half
// width FW / 2 = 14.16. The core is 0.55 FH tall from the anchor, giving 64.68, starts 0.06 FW
// above it and is 0.25 FW in half width. The blue base reaches 0.16 FW to each side, begins 0.2 FW
// above the anchor and is 0.22 FW high, so it dips a little below it.
struct ShapesCase {
    QSizeF size;
    QPointF anchor;
    double outerTip, outerHalf, coreTip, coreBase, coreHalf;
    QRectF blueBase;
};

class FlameShapesBySize : public testing::TestWithParam<ShapesCase> {};

TEST_P(FlameShapesBySize, ScaleWithTheFrame) {
    const ShapesCase& c = GetParam();
    const FlameShapes s = flameShapes(c.size);
    expectPoint(s.anchor, c.anchor, "anchor");
    expectPoint(s.outer.tip, {c.anchor.x(), c.outerTip}, "outer tip");
    expectPoint(s.outer.base, c.anchor, "outer base");
    EXPECT_NEAR(s.outer.rightBelly.x() - c.anchor.x(), c.outerHalf, 1e-9);
    expectPoint(s.core.tip, {c.anchor.x(), c.coreTip}, "core tip");
    expectPoint(s.core.base, {c.anchor.x(), c.coreBase}, "core base");
    EXPECT_NEAR(s.core.rightBelly.x() - c.anchor.x(), c.coreHalf, 1e-9);
    expectRect(s.blueBase, c.blueBase, "blue base");
    // The gradient has to span exactly the outer flame, from base to tip, so that its first colour
    // sits at the bottom.
    expectPoint(s.gradientStart, c.anchor, "gradient from the base");
    expectPoint(s.gradientEnd, {c.anchor.x(), c.outerTip}, "to the tip");
}

// W, H: cx = W/2, B = 0.66 H, FH = 0.5 H, FW = 0.24 W.
INSTANTIATE_TEST_SUITE_P(Sizes, FlameShapesBySize,
                         testing::Values(ShapesCase{{118, 168},
                                                    {59, 110.88},
                                                    26.88,
                                                    14.16,
                                                    64.68,
                                                    109.1808,
                                                    7.08,
                                                    QRectF(59 - 4.5312, 110.88 - 5.664, 9.0624, 6.2304)},
                                         ShapesCase{{40, 56},
                                                    {20, 36.96},
                                                    8.96,
                                                    4.8,
                                                    21.56,
                                                    36.96 - 0.576,
                                                    2.4,
                                                    QRectF(20 - 1.536, 36.96 - 1.92, 3.072, 2.112)},
                                         ShapesCase{{70, 100},
                                                    {35, 66},
                                                    16,
                                                    8.4,
                                                    38.5,
                                                    66 - 1.008,
                                                    4.2,
                                                    QRectF(35 - 2.688, 66 - 3.36, 5.376, 3.696)}));

struct CupCase {
    FlameMood mood;
    double wickTop, wickHeight;
    bool light, smoke;
};

class CupByMood : public testing::TestWithParam<CupCase> {};

TEST_P(CupByMood, WickLightAndSmoke) {
    const CupShapes c = cupShapes(QSizeF(118, 168), GetParam().mood);
    EXPECT_NEAR(c.wick.top(), GetParam().wickTop, 1e-9);
    EXPECT_NEAR(c.wick.height(), GetParam().wickHeight, 1e-9);
    // The wick is 0.024 W wide and centred on the flame's axis, hence half of that to the left of
    // 59. Its width is the same in every mood.
    EXPECT_NEAR(c.wick.left(), 59 - 0.012 * 118, 1e-9);
    EXPECT_NEAR(c.wick.width(), 0.024 * 118, 1e-9);
    EXPECT_NEAR(c.wickRadius, 1.18, 1e-9);
    EXPECT_EQ(c.candleLight, GetParam().light);
    EXPECT_EQ(c.smoke, GetParam().smoke);
}

// The unlit wick is 0.02 H taller: 0.66 H - e, 0.06 H + e + 2.
INSTANTIATE_TEST_SUITE_P(Moods, CupByMood,
                         testing::Values(CupCase{FlameMood::Off, 110.88 - 3.36, 10.08 + 3.36 + 2, false,
                                                 true},
                                         CupCase{FlameMood::Lit, 110.88, 12.08, true, false},
                                         CupCase{FlameMood::Resting, 110.88, 12.08, true, false},
                                         CupCase{FlameMood::Cooling, 110.88, 12.08, true, false}));

TEST(Cup, BodyRimWaxAndSmokeCurve) {
    // W 100, H 200: cupX 11, cupTop 144, cupW 78, cupH 34, rimH 18.7.
    const CupShapes c = cupShapes(QSizeF(100, 200), FlameMood::Off);
    expectRect(c.body, QRectF(11, 144, 78, 34), "body");
    // Bottom and rim are ellipses of the same size, centred on the lower and upper edge of the
    // body, so each reaches 9.35 beyond it.
    expectRect(c.bottomEllipse, QRectF(11, 144 + 34 - 9.35, 78, 18.7), "bottom");
    expectRect(c.rim, QRectF(11, 144 - 9.35, 78, 18.7), "rim");
    // The wax is the rim inset by dx = 4.68 at the sides and by 0.35 dx = 1.638 above and below.
    // It stays centred in the rim while the inset looks flatter vertically, as the ellipse does.
    const double dx = 0.06 * 78;
    expectRect(c.wax, QRectF(11 + dx, 144 - 9.35 + 0.35 * dx, 78 - 2 * dx, 18.7 - 0.7 * dx), "wax");
    // A fifth is taken off each side of the wax, which leaves 60 % of its width and height around
    // the same centre.
    expectRect(c.candleLightRect,
               c.wax.adjusted(0.2 * c.wax.width(), 0.2 * c.wax.height(), -0.2 * c.wax.width(),
                              -0.2 * c.wax.height()),
               "candle light");
    // The smoke starts at the tip of the unlit wick: 0.66 * 200 - 0.02 * 200 = 128. The controls
    // swing to the left and then to the right of x = 50, which gives the curve its S shape.
    expectPoint(c.smokeStart, {50, 128}, "smoke start");
    expectPoint(c.smokeControl1, {42, 108}, "smoke control 1");
    expectPoint(c.smokeControl2, {62, 88}, "smoke control 2");
    expectPoint(c.smokeEnd, {54, 64}, "smoke end");
    EXPECT_NEAR(c.smokeWidth, 1.2, 1e-9);
}

TEST(FlameLoops, KeysPropertiesValuesAndDurations) {
    const auto& loops = flameLoops();
    // An assertion and not an expectation, because the indexing below would run past the end of a
    // shorter list.
    ASSERT_EQ(loops.size(), 4u);
    EXPECT_STREQ(loops[0].key, "flickerY");
    EXPECT_EQ(loops[0].property, FlameLoopProperty::ScaleY);
    EXPECT_EQ(loops[0].count, 6);
    // The four durations differ, so the movements drift against each other: 1.7, 2.3, 2.9 and 2.1
    // seconds line up again only after 23811.9 seconds.
    EXPECT_DOUBLE_EQ(loops[0].seconds, 1.7);
    EXPECT_DOUBLE_EQ(loops[0].values[1], 1.05);
    EXPECT_STREQ(loops[1].key, "flickerX");
    EXPECT_DOUBLE_EQ(loops[1].seconds, 2.3);
    EXPECT_DOUBLE_EQ(loops[1].values[1], 0.965);
    EXPECT_STREQ(loops[2].key, "sway");
    EXPECT_EQ(loops[2].property, FlameLoopProperty::Rotation);
    EXPECT_DOUBLE_EQ(loops[2].seconds, 2.9);
    EXPECT_DOUBLE_EQ(loops[2].values[0], -0.02);
    EXPECT_STREQ(loops[3].key, "breathe");
    EXPECT_EQ(loops[3].property, FlameLoopProperty::GlowOpacity);
    EXPECT_DOUBLE_EQ(loops[3].seconds, 2.1);
    EXPECT_DOUBLE_EQ(loops[3].values[3], 0.82);
}

// Keyframe k falls at k / (count - 1) of the cycle, so the six of flickerY are 0.34 seconds apart
// and 1.05 is reached at 0.34. The last one falls where the cycle wraps to its start, so the first
// and last values of a loop have to be equal, and a loop needs at least two.
TEST(FlameLoops, PassThroughEveryKeyframeAtEvenKeyTimes) {
    for (const FlameLoop& loop : flameLoops())
        for (int k = 0; k < loop.count; ++k)
            EXPECT_NEAR(loopValue(loop, loop.seconds * k / (loop.count - 1)), loop.values[k], 1e-9)
                << loop.key << " keyframe " << k;
}

TEST(FlameLoops, RepeatSmoothlyForever) {
    for (const FlameLoop& loop : flameLoops()) {
        // Periodic, and without a jump in value or slope where one cycle meets the next.
        EXPECT_NEAR(loopValue(loop, 0.3), loopValue(loop, 0.3 + 5 * loop.seconds), 1e-9) << loop.key;
        // The slope is estimated from a small step on either side of the seam. A spline that
        // treated its ends as open would meet in value but leave a visible kink here.
        const double h = 1e-4;
        const double before = (loopValue(loop, loop.seconds) - loopValue(loop, loop.seconds - h)) / h;
        const double after = (loopValue(loop, loop.seconds + h) - loopValue(loop, loop.seconds)) / h;
        EXPECT_NEAR(before, after, 0.01) << loop.key;
        // Between keyframes the spline stays near their range.
        const auto [lo, hi] = std::minmax_element(loop.values.begin(), loop.values.begin() + loop.count);
        // Samples 97 points per cycle, so nearly all fall between keyframes. A smooth curve may
        // overshoot its keyframes, and 0.02 is the most allowed beyond the lowest and highest of
        // the first count values.
        for (double t = 0; t < loop.seconds; t += loop.seconds / 97) {
            EXPECT_GE(loopValue(loop, t), *lo - 0.02) << loop.key;
            EXPECT_LE(loopValue(loop, t), *hi + 0.02) << loop.key;
        }
    }
}

// At time 0 the flame has its plain size and full glow but already leans by -0.02, since sway does
// not begin at rest.
TEST(FlameLoops, MotionAtTheStartIsTheFirstKeyframes) {
    const FlameMotion m = flameMotion(0);
    EXPECT_DOUBLE_EQ(m.scaleY, 1);
    EXPECT_DOUBLE_EQ(m.scaleX, 1);
    EXPECT_DOUBLE_EQ(m.rotation, -0.02);
    EXPECT_DOUBLE_EQ(m.glowOpacity, 1);
}

// Off and Cooling are chosen because they differ in palette as well as in size and opacity, so the
// mix has to blend colours too.
TEST(FlameState, MixRunsFromOneMoodToTheOther) {
    const QSizeF size(70, 100);
    const FlameState off = flameState(size, FlameMood::Off, true);
    const FlameState cooling = flameState(size, FlameMood::Cooling, true);
    const FlameState start = mix(off, cooling, 0);
    const FlameState end = mix(off, cooling, 1);
    const FlameState half = mix(off, cooling, 0.5);
    EXPECT_DOUBLE_EQ(start.scaleY, off.scaleY);
    EXPECT_DOUBLE_EQ(end.scaleY, cooling.scaleY);
    // rgba() compares at 8 bits per channel, which hides tiny rounding differences left by
    // blending.
    EXPECT_EQ(end.outer[0].rgba(), cooling.outer[0].rgba());
    EXPECT_NEAR(half.opacity, 0.5, 1e-9);
    // With a width of 70 the radii are 0.55 * 35 = 19.25 and 0.73 * 35 = 25.55, so halfway is
    // 22.4.
    EXPECT_NEAR(half.glowRadius, (off.glowRadius + cooling.glowRadius) / 2, 1e-9);
    // Off uses the warm palette, whose blue base has alpha 0.55, and the cool one has 0, so
    // halfway leaves 0.275.
    EXPECT_NEAR(half.blueBase.alphaF(), 0.55 / 2, 0.01);
}

} // namespace
