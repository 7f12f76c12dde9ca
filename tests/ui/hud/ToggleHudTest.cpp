/*
 * Checks the small panel that reports a toggle: first its pure rules, then the live window. The
 * table-driven tests feed ToggleHudRules with times, screen areas and ages and compare the detail
 * line, position and opacity. The Hud fixture then drives a real controller and ToggleHUD with a
 * hand-moved clock: a test changes the session, calls show(), moves time with at() and inspects
 * the panel. No test waits in real time, so each point of the fade can be hit exactly.
 */
#include "ToggleHUD.h"
#include "FlameView.h"
#include "ToggleHudPanel.h"
#include "ToggleHudRules.h"

#include "AwakeController.h"
#include "Fakes.h"
#include "SettingsStore.h"
#include "TempXdg.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// A fixed start makes the expected clock times constant: 9:30 plus 8 hours reads 5:30 PM. It is
// local time because the detail line shows wall-clock time.
const QDateTime nineThirty(QDate(2025, 3, 14), QTime(9, 30), Qt::LocalTime);

// The time left is rounded up to a whole second, but the end time is printed as it is. With 400 ms
// missing from 8 hours, 7:59:59.6 becomes 8h, while the end at 17:29:59.6 still reads 5:29 PM.
// Likewise 59.5 s becomes 1m and ends at 9:30 AM.
struct DetailCase {
    // Becomes part of the generated test name, so it must be unique in its table and free of
    // spaces and punctuation.
    const char* name;
    bool active;
    // Empty means a session without an end. When active is false an end may still be present, and
    // it must be ignored.
    std::optional<QDateTime> end;
    const char* detail;
};

class Detail : public testing::TestWithParam<DetailCase> {};

TEST_P(Detail, FollowsTheSession) {
    const DetailCase& c = GetParam();
    EXPECT_EQ(ToggleHudRules::detail(c.active, c.end, nineThirty), QString::fromUtf8(c.detail));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Sessions, Detail,
    testing::Values(
        DetailCase{"Off",                 false, std::nullopt,                         "Your computer sleeps normally"},
        DetailCase{"OffWithStaleEnd",     false, nineThirty.addSecs(3600),             "Your computer sleeps normally"},
        DetailCase{"UntilStopped",        true,  std::nullopt,                         "Until you stop it"},
        DetailCase{"EightHours",          true,  nineThirty.addSecs(8 * 3600),         "8h · until 5:30 PM"},
        DetailCase{"RoundsUpToTheSecond", true,  nineThirty.addMSecs(8 * 3600000 - 400), "8h · until 5:29 PM"},
        DetailCase{"HalfASecondRoundsUp", true,  nineThirty.addMSecs(60000 - 500),     "1m · until 9:30 AM"},
        DetailCase{"HoursAndMinutes",     true,  nineThirty.addSecs(2 * 3600 + 15 * 60), "2h 15m · until 11:45 AM"},
        DetailCase{"UnderAnHour",         true,  nineThirty.addSecs(45 * 60),          "45m · until 10:15 AM"}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(Title, SaysOnOrOff) {
    EXPECT_EQ(ToggleHudRules::title(true), "Glowmere On");
    EXPECT_EQ(ToggleHudRules::title(false), "Glowmere Off");
}

// The panel is 220 wide, so its left edge is the area's centre minus 110. For 1920 by 1080 that is
// 960 − 110 = 850, and the top is 1080 − 194.4 − 220 = 665.6, rounded to 666.
struct PositionCase {
    const char* name;
    // May start away from the origin or at negative coordinates. Bottom here means y + height:
    // QRect::bottom() is one less and would give 665 instead of 666 for the first case.
    QRect available;
    QPoint topLeft;
};

class Position : public testing::TestWithParam<PositionCase> {};

TEST_P(Position, BottomCentreOfTheFreeArea) {
    EXPECT_EQ(ToggleHudRules::topLeft(GetParam().available), GetParam().topLeft);
}

// Top: bottom − 0.18 × height − 220, rounded.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Screens, Position,
    testing::Values(
        PositionCase{"FullHd",               QRect(0, 0, 1920, 1080),     QPoint(850, 666)},
        PositionCase{"TopPanelOnASecondScreen", QRect(1920, 27, 1280, 773), QPoint(2450, 441)},
        PositionCase{"LeftDockOddWidth",     QRect(65, 0, 1301, 768),     QPoint(606, 410)},
        PositionCase{"ScreenAboveTheFirst",  QRect(0, -900, 1440, 900),   QPoint(610, -382)}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

struct OpacityCase {
    // Age since the panel was shown. Normally it fades in until 150 ms, holds until 1600 and fades
    // out until 2000. The ease is quadratic at both ends: at 1999 ms, 1/400 of the fade is left,
    // and 2 × 0.0025² = 0.0000125. With reduced motion it is fully opaque until 1600 and then
    // gone.
    qint64 elapsedMs;
    bool reduceMotion;
    qreal opacity;
    // Separate from opacity because 0 is ambiguous: at 0 ms the panel is transparent but about to
    // appear, at 2000 ms it is finished.
    bool gone;
};

class Fade : public testing::TestWithParam<OpacityCase> {};

TEST_P(Fade, InQuicklyOutSlowlyAfterTheHold) {
    const OpacityCase& c = GetParam();
    // The tolerance is tight enough to tell 0.0000125 at 1999 ms from a plain 0.
    EXPECT_NEAR(ToggleHudRules::opacity(c.elapsedMs, c.reduceMotion), c.opacity, 1e-9);
    EXPECT_EQ(ToggleHudRules::gone(c.elapsedMs, c.reduceMotion), c.gone);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Schedule, Fade,
    testing::Values(
        //          elapsed reduced opacity    gone
        OpacityCase{0,      false,  0,         false},
        OpacityCase{75,     false,  0.5,       false},
        OpacityCase{150,    false,  1,         false},
        OpacityCase{1000,   false,  1,         false},
        OpacityCase{1600,   false,  1,         false},
        OpacityCase{1800,   false,  0.5,       false},
        OpacityCase{1999,   false,  0.0000125, false},
        OpacityCase{2000,   false,  0,         true},
        OpacityCase{5000,   false,  0,         true},
        OpacityCase{0,      true,   1,         false},
        OpacityCase{1599,   true,   1,         false},
        OpacityCase{1600,   true,   0,         true}),
    [](const auto& info) {
        // The suffix keeps names unique, since 0 and 1600 ms occur both with and without reduced
        // motion.
        return "At" + std::to_string(info.param.elapsedMs) + "ms" + (info.param.reduceMotion ? "Reduced" : "");
    });
// clang-format on

// The HUD over a real controller on fake ports, with a clock the test moves.
class Hud : public testing::Test, public FakePorts {
protected:
    // The members are already built when this body runs, so the switch takes effect for the first
    // show(), not for their construction.
    Hud() { qputenv("GLOWMERE_REDUCE_MOTION", "0"); }
    ~Hud() override { qunsetenv("GLOWMERE_REDUCE_MOTION"); }

    // Moves the clock and then runs one animation step by hand, so the result does not depend on
    // the HUD's own timer.
    void at(qint64 ms) {
        now = ms;
        hud.animate();
    }
    bool shown() const { return hud.panel() && hud.panel()->isVisible(); }
    // What the accessibility tree offers, in order: the flame, the title, the detail line.
    std::string texts() const {
        // Children without a name are skipped, and a missing panel gives an empty string.
        QStringList found;
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(hud.panel());
        for (int i = 0; window && i < window->childCount(); ++i)
            if (const QString text = window->child(i)->text(QAccessible::Name); !text.isEmpty())
                found << text;
        return found.join(QStringLiteral(" | ")).toStdString();
    }

    // Declaration order matters from here on: the settings path needs the temporary folder, the
    // controller needs the settings, and destruction runs the other way round.
    TempXdg xdg;
    SettingsStore settings{xdg.configHome() + QStringLiteral("/Glowmere/settings.json")};
    AwakeController controller{settings, ports()};
    // Milliseconds on the HUD's clock. The lambda below reads it at each call, so assigning it is
    // enough to move time.
    qint64 now = 0;
    ToggleHUD hud{ToggleHUD::Backdrop::Translucent, [this] { return now; }};
};

TEST_F(Hud, ShowsTheNewStateBottomCentreWithoutFocusOrClicks) {
    controller.setDefaultHours(8);
    controller.start(8);
    hud.show(controller);

    QWidget* panel = hud.panel();
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(texts(), "Glowmere is keeping your computer awake | Glowmere On | 8h · until 5:30 PM");
    EXPECT_EQ(panel->windowTitle(), "Glowmere On");
    EXPECT_EQ(panel->size(), QSize(220, 220));
    EXPECT_EQ(panel->pos(), ToggleHudRules::topLeft(QGuiApplication::primaryScreen()->availableGeometry()));
    const Qt::WindowFlags flags = panel->windowFlags();
    // testFlags() is true only if every listed flag is set, so losing a single one fails the test.
    EXPECT_TRUE(flags.testFlags(Qt::WindowDoesNotAcceptFocus | Qt::WindowTransparentForInput |
                                Qt::WindowStaysOnTopHint | Qt::FramelessWindowHint));
    EXPECT_TRUE(panel->testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_FALSE(panel->isActiveWindow());
}

TEST_F(Hud, StoppingShowsOffInTheSameWindow) {
    // Zero hours starts a session without an end, hence the text without a clock time.
    controller.start(0);
    hud.show(controller);
    QWidget* first = hud.panel();
    EXPECT_EQ(texts(), "Glowmere is keeping your computer awake | Glowmere On | Until you stop it");

    controller.stop(QStringLiteral("stopped"));
    // At 500 ms the first panel is still in its hold, so the second show() must update that
    // window; the pointer comparison catches a replacement.
    at(500);
    hud.show(controller);
    EXPECT_EQ(hud.panel(), first);
    EXPECT_EQ(texts(), "Glowmere is off | Glowmere Off | Your computer sleeps normally");
}

TEST_F(Hud, FadesInThenOutAndHidesOnlyWhenFullyFaded) {
    hud.show(controller);
    EXPECT_EQ(hud.panel()->windowOpacity(), 0);
    at(150);
    EXPECT_EQ(hud.panel()->windowOpacity(), 1);
    // One millisecond before the end the panel is practically transparent yet must still count as
    // visible. Hiding follows the schedule, not a low opacity.
    at(1999);
    EXPECT_TRUE(shown());
    EXPECT_LT(hud.panel()->windowOpacity(), 0.01);
    at(2000);
    EXPECT_FALSE(shown());
}

TEST_F(Hud, TwoTogglesOneSecondApartStayUpUntilTheFadeAfterTheSecond) {
    hud.show(controller);
    // The second show() restarts the age at 1000. At 2600 the panel is 1600 ms old and still
    // opaque, at 2999 it is 1999 ms old and still visible, and at 3000 it goes.
    at(1000);
    controller.start(0);
    hud.show(controller);
    EXPECT_EQ(hud.panel()->windowOpacity(), 0) << "the fade-in starts again";

    at(2000); // the first toggle's panel would be gone now
    EXPECT_TRUE(shown());
    EXPECT_EQ(hud.panel()->windowOpacity(), 1);
    at(2600);
    EXPECT_EQ(hud.panel()->windowOpacity(), 1);
    at(2999);
    EXPECT_TRUE(shown());
    at(3000);
    EXPECT_FALSE(shown());
    EXPECT_EQ(texts(), "Glowmere is keeping your computer awake | Glowmere On | Until you stop it");
}

TEST_F(Hud, WithReducedMotionItShowsAtOnceAndGoesWithoutFading) {
    qputenv("GLOWMERE_REDUCE_MOTION", "1");
    hud.show(controller);
    EXPECT_EQ(hud.panel()->windowOpacity(), 1);
    at(1599);
    EXPECT_TRUE(shown());
    at(1600);
    EXPECT_FALSE(shown());
}

TEST_F(Hud, TheFlameMovesInTheNeverActivePanelAndStopsWithIt) {
    controller.start(1);
    hud.show(controller);
    const FlameView* flame = hud.panel()->flame();
    EXPECT_EQ(flame->mood(), FlameView::Mood::Lit);
    // A flame is still in an inactive window by default, so its motion here shows that the panel
    // has opted in.
    EXPECT_FALSE(hud.panel()->isActiveWindow());
    EXPECT_TRUE(flame->isAnimating());
    at(2000);
    EXPECT_FALSE(flame->isTicking());
}

TEST_F(Hud, NoTimerRunsWhileHidden) {
    hud.show(controller);
    EXPECT_TRUE(hud.isAnimating());
    at(2000);
    EXPECT_FALSE(hud.isAnimating());
    // A late step after hiding must not start the timer again.
    hud.animate();
    EXPECT_FALSE(hud.isAnimating());
}

} // namespace
