/*
 * Checks when the flame view runs its frame timer and what it paints. The fixture holds a
 * top-level window with the view as its child; a test sets a mood, shows, hides, minimises or
 * recolours the window, then reads the view's state. isAnimating() stands for continuous motion,
 * while isTicking() is also true during the short morph from one look to the next. The environment
 * switch set by the fixture allows motion, and tests that need a still flame set it to 1
 * themselves.
 */
#include "FlameView.h"

#include "Theme.h"

#include <QAbstractEventDispatcher>
#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A flame in a window of its own, with motion allowed unless a test says otherwise.
class FlameViewTest : public testing::Test {
protected:
    void SetUp() override {
        qputenv("GLOWMERE_REDUCE_MOTION", "0");
        window.setPalette(Theme::palette(true));
        window.resize(200, 240);
        // The window is the parent and deletes the view, so TearDown has nothing to free.
        flame = new FlameView(&window);
        // PaintsTheMoodsColours computes its sample points for this 118 by 168 size, so the two
        // have to change together.
        flame->setGeometry(40, 36, 118, 168);
    }
    void TearDown() override { qunsetenv("GLOWMERE_REDUCE_MOTION"); }

    // Timers registered for the flame itself: the frame timer and nothing else may tick.
    bool hasTimers() const {
        // The dispatcher lists timers by the object they were registered for. startTimer() and
        // QBasicTimer on the view show up here; a QTimer would be listed under itself instead.
        return !QAbstractEventDispatcher::instance()->registeredTimers(flame).isEmpty();
    }

    bool settles() {
        // Runs the event loop until the morph has ended. The 3 s limit leaves ample room for a 0.6
        // s morph, and false means the view was still ticking at the limit.
        return QTest::qWaitFor([this] { return !flame->isTicking(); }, 3000);
    }

    QWidget window;
    FlameView* flame = nullptr;
};

TEST_F(FlameViewTest, AccessibleNameFollowsTheMood) {
    const std::pair<FlameMood, const char*> cases[] = {
        {FlameMood::Lit, "Glowmere is keeping your computer awake"},
        {FlameMood::Resting, "Glowmere is awake, screen may sleep"},
        {FlameMood::Cooling, "Glowmere is letting your computer cool down"},
        {FlameMood::Off, "Glowmere is off"},
    };
    // Fetched once and reused after each mood change, so the name has to be worked out at query
    // time. The view starts as Off, which is checked before the loop changes it.
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(flame);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->text(QAccessible::Name), QStringLiteral("Glowmere is off"));
    EXPECT_EQ(iface->role(), QAccessible::Graphic);
    for (const auto& [mood, name] : cases) {
        flame->setMood(mood);
        EXPECT_EQ(iface->text(QAccessible::Name), QString::fromUtf8(name));
        EXPECT_EQ(iface->childCount(), 0);
    }
}

TEST_F(FlameViewTest, NoTimerWhileHidden) {
    flame->setAnimatesWhenInactive(true);
    flame->setMood(FlameMood::Lit);
    EXPECT_FALSE(flame->isTicking());
    EXPECT_FALSE(hasTimers());
    flame->setMood(FlameMood::Cooling);
    EXPECT_FALSE(hasTimers()) << "a mood change while hidden snaps";
}

TEST_F(FlameViewTest, LitAndShownItAnimatesUntilHidden) {
    // Without this opt-in the flame stays still in an inactive window, and show() alone does not
    // promise an active one.
    flame->setAnimatesWhenInactive(true);
    flame->setMood(FlameMood::Lit);
    window.show();
    EXPECT_TRUE(flame->isAnimating());
    EXPECT_TRUE(flame->isTicking());
    window.hide();
    EXPECT_FALSE(flame->isTicking());
    EXPECT_FALSE(hasTimers());
    window.show();
    EXPECT_TRUE(flame->isTicking()) << "runs again when shown";
}

TEST_F(FlameViewTest, OffRunsNoTimerOnceTheMorphIsOver) {
    flame->setAnimatesWhenInactive(true);
    window.show();
    EXPECT_FALSE(flame->isTicking()) << "off from the start: nothing to animate";
    EXPECT_FALSE(hasTimers());

    flame->setMood(FlameMood::Lit);
    EXPECT_TRUE(flame->isTicking());
    // Off has no continuous motion, so isAnimating() drops at once while isTicking() stays true
    // for the morph. The timer must be gone when that morph ends.
    flame->setMood(FlameMood::Off);
    EXPECT_FALSE(flame->isAnimating());
    EXPECT_TRUE(flame->isTicking()) << "the flame goes out over 0.6 s";
    ASSERT_TRUE(settles());
    EXPECT_FALSE(hasTimers());
}

TEST_F(FlameViewTest, StillInAnInactiveWindow) {
    flame->setMood(FlameMood::Lit);
    window.show();
    // A precondition: if the window were active, a still flame could not be put down to
    // inactivity.
    ASSERT_FALSE(window.isActiveWindow());
    EXPECT_FALSE(flame->isAnimating());
    EXPECT_FALSE(flame->isTicking());
    EXPECT_FALSE(hasTimers());
}

TEST_F(FlameViewTest, AnimatesWhileItsWindowIsActive) {
    flame->setMood(FlameMood::Lit);
    window.show();
    window.activateWindow();
    // Activation is up to the platform and arrives through the event loop, so a timeout skips the
    // test instead of failing it.
    if (!QTest::qWaitForWindowActive(&window, 2000))
        GTEST_SKIP() << "this platform does not activate windows";
    EXPECT_TRUE(flame->isAnimating());
    EXPECT_TRUE(flame->isTicking());
}

TEST_F(FlameViewTest, StillWhenTheDesktopAsksForReducedMotion) {
    // SetUp has already built the view with motion allowed, so the switch has to be honoured after
    // construction too.
    qputenv("GLOWMERE_REDUCE_MOTION", "1");
    flame->setAnimatesWhenInactive(true);
    flame->setMood(FlameMood::Lit);
    window.show();
    EXPECT_FALSE(flame->isAnimating());
    EXPECT_FALSE(flame->isTicking());
    EXPECT_FALSE(hasTimers());
}

TEST_F(FlameViewTest, NoTimerWhileMinimised) {
    flame->setAnimatesWhenInactive(true);
    flame->setMood(FlameMood::Lit);
    window.show();
    ASSERT_TRUE(flame->isTicking());
    // The state change happens to the parent window, not to the view, which must still stop before
    // any event loop runs.
    window.setWindowState(Qt::WindowMinimized);
    EXPECT_FALSE(flame->isTicking());
    EXPECT_FALSE(hasTimers());
}

// Here the view is itself the top-level window, so the state change is its own rather than a
// parent's. The mood is set while hidden and therefore snaps, which means the ticking after show()
// comes from Cooling's continuous motion and not from a morph.
TEST(FlameViewWindow, NoTimerWhileItsOwnWindowIsMinimised) {
    qputenv("GLOWMERE_REDUCE_MOTION", "0");
    FlameView flame;
    flame.resize(70, 100);
    flame.setAnimatesWhenInactive(true);
    flame.setMood(FlameMood::Cooling);
    flame.show();
    ASSERT_TRUE(flame.isTicking());
    flame.setWindowState(Qt::WindowMinimized);
    EXPECT_FALSE(flame.isTicking());
    qunsetenv("GLOWMERE_REDUCE_MOTION");
}

TEST_F(FlameViewTest, SchemeChangeMorphsAndSettles) {
    // With continuous motion ruled out, any ticking after the palette change must be the morph. It
    // also shows that reduced motion does not suppress that morph.
    qputenv("GLOWMERE_REDUCE_MOTION", "1");
    flame->setMood(FlameMood::Resting);
    window.show();
    ASSERT_FALSE(flame->isTicking());
    window.setPalette(Theme::palette(false));
    EXPECT_TRUE(flame->isTicking()) << "a change of appearance morphs";
    EXPECT_TRUE(settles());
}

// What a person sees: the colour at the heart of the flame, and smoke above an unlit wick.
QColor pixel(FlameView& view, QPointF at) {
    // grab() returns device pixels while the point is in widget coordinates, so at a ratio of 2
    // the point (59, 50) is read at (118, 100).
    return view.grab().toImage().pixelColor((at * view.devicePixelRatioF()).toPoint());
}

TEST_F(FlameViewTest, PaintsTheMoodsColours) {
    qputenv("GLOWMERE_REDUCE_MOTION", "1");
    window.show();
    // The flame's middle, between the core's tip and the outer tip: outer gradient only.
    const QPointF outer(59, 50);
    const CupShapes cup = cupShapes(QSizeF(118, 168), FlameMood::Off);
    // Rebuilds the smoke curve from the same shapes the view uses and takes a point a quarter of
    // the way along it, so the sample follows the curve if the shapes change.
    QPainterPath smokePath(cup.smokeStart);
    smokePath.cubicTo(cup.smokeControl1, cup.smokeControl2, cup.smokeEnd);
    const QPointF smoke = smokePath.pointAtPercent(0.25);

    flame->setMood(FlameMood::Lit);
    ASSERT_TRUE(settles());
    const QColor lit = pixel(*flame, outer);
    EXPECT_GT(lit.redF(), 0.9);
    EXPECT_GT(lit.redF(), lit.blueF() + 0.4) << "warm";

    flame->setMood(FlameMood::Cooling);
    ASSERT_TRUE(settles());
    // Cooling is 0.4 tall: sample inside its lower part.
    const QColor cooling = pixel(*flame, QPointF(64.5, 103));
    EXPECT_GT(cooling.blueF(), cooling.redF() + 0.2) << "blue";

    flame->setMood(FlameMood::Off);
    ASSERT_TRUE(settles());
    // The same point that had to be above 0.9 red when lit must now be below 0.5.
    const QColor off = pixel(*flame, outer);
    EXPECT_LT(off.redF(), 0.5) << "no flame";
    const QColor puff = pixel(*flame, smoke);
    EXPECT_NE(puff, Theme::color(ColorRole::WindowBackground, true)) << "smoke rises";
}

TEST_F(FlameViewTest, ZeroWidthBuildsNothingUntilARealSize) {
    qputenv("GLOWMERE_REDUCE_MOTION", "1");
    flame->setMood(FlameMood::Lit);
    // A zero width leaves no area to build shapes for. Reduced motion excludes continuous ticking,
    // so a timer after the later resize could only mean a morph from the empty size.
    flame->resize(0, 168);
    window.show();
    EXPECT_FALSE(flame->isTicking());
    flame->resize(118, 168);
    EXPECT_FALSE(flame->isTicking()) << "a resize snaps";
    const QColor lit = pixel(*flame, QPointF(59, 50));
    EXPECT_GT(lit.redF(), 0.9) << "the first real size builds the flame";
}

} // namespace
