/*
 * Checks sessions that the controller starts and ends by itself as a fake window watch reports a
 * full screen window or none. Calling show() reaches the controller at once, while heat, battery
 * and time limits act through the ticker. A session begun this way carries a watch naming its
 * window, and that watch decides whether leaving full screen or switching the setting off may end
 * it. The restart cases destroy the controller and build another on the same settings.
 */
#include "ControllerFixture.h"
#include "SettingsKeys.h"
#include "SettingsStore.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The second field is className, which names the window in the watch and the log; the title is
// kept in the watch as its detail.
const FullScreenWatch::Window film{0x3a00007, "firefox", "Big Buck Bunny — Mozilla Firefox"};
const FullScreenWatch::Window player{0x4c00003, "vlc", "talk.mkv - VLC media player"};

} // namespace

// Sessions that last while the active window is full screen.
class FullScreenSessionTest : public ControllerFixture {
protected:
    AwakeController& makeWatching() {
        AwakeController& c = make();
        c.setKeepAwakeFullScreen(true);
        // Drops whatever was logged up to here, so the first line a test sees comes from its own
        // window.
        record.lines.clear();
        return c;
    }
};

TEST_F(FullScreenSessionTest, OffByDefault) {
    AwakeController& c = make();
    EXPECT_FALSE(c.keepAwakeFullScreen());
    EXPECT_FALSE(fullScreen.followed());
    // With the setting off nothing follows the windows, so neither the change nor the tick may
    // start a session.
    fullScreen.show(film);
    ticker.fire();
    EXPECT_FALSE(c.isActive());
}

TEST_F(FullScreenSessionTest, RunsWithoutEndWhileTheWindowIsFullScreen) {
    AwakeController& c = makeWatching();
    EXPECT_TRUE(settings.boolValue(SettingsKeys::keepAwakeFullScreen));
    EXPECT_TRUE(fullScreen.followed());

    fullScreen.show(film);
    EXPECT_TRUE(c.isActive()) << "at once, not at the next tick";
    EXPECT_FALSE(c.endDate());
    EXPECT_EQ(c.watch(), (SessionWatch{SessionWatch::Kind::FullScreen, "firefox", 0, film.title}));
    EXPECT_EQ(takeLines(), QStringList({"event started indefinitely", "event watching firefox full screen",
                                        "event level: screenAndSystem"}));
    // The kind is stored so that a restart can tell this session from a plain one without an end.
    EXPECT_EQ(settings.textValue(SettingsKeys::watchKind), "fullScreen");

    // Leaving full screen, closing, or another window becoming active: none is full screen now.
    fullScreen.show(std::nullopt);
    EXPECT_FALSE(c.isActive());
    EXPECT_FALSE(c.watch());
    EXPECT_EQ(takeLines(), QStringList({"event stopped (full screen ended)", "event level: off"}));
    EXPECT_FALSE(settings.value(SettingsKeys::watchKind).isValid());
}

TEST_F(FullScreenSessionTest, AnotherFullScreenWindowCarriesTheSessionOn) {
    AwakeController& c = makeWatching();
    fullScreen.show(film);
    const std::optional<QDateTime> start = c.startDate();
    takeLines();
    fullScreen.show(player);
    EXPECT_TRUE(c.isActive());
    EXPECT_EQ(c.startDate(), start);
    EXPECT_EQ(c.watch()->name, "vlc");
    // A single line shows that the session was handed over: a stop and a new start would also have
    // logged those and the level, and moved the start date.
    EXPECT_EQ(takeLines(), QStringList({"event watching vlc full screen"}));
    fullScreen.show(std::nullopt);
    EXPECT_FALSE(c.isActive());
}

TEST_F(FullScreenSessionTest, ATimedStartDropsTheWatchAndOutlivesTheFullScreen) {
    AwakeController& c = makeWatching();
    fullScreen.show(film);
    // A start by the user replaces the watched session, so from here only the hour counts.
    c.start(1);
    EXPECT_FALSE(c.watch());
    clock.advance(3601);
    ticker.fire();
    // The first tick ends the session, one second past its end; the second gives the window, still
    // full screen, a chance to start another.
    ticker.fire();
    EXPECT_FALSE(c.isActive()) << "the window starts no other session while it stays full screen";

    c.start(1);
    takeLines();
    fullScreen.show(std::nullopt);
    EXPECT_TRUE(c.endDate()) << "only the session the watch started ends with the full screen";
    EXPECT_TRUE(record.lines.isEmpty());
    c.stop("stopped");
    // The window left full screen in between, so showing it again counts as new and starts a
    // session.
    fullScreen.show(film);
    EXPECT_TRUE(c.watch());
}

TEST_F(FullScreenSessionTest, AWindowNeverReplacesAnotherSession) {
    AwakeController& c = makeWatching();
    c.start(2);
    fullScreen.show(film);
    ticker.fire();
    EXPECT_FALSE(c.watch());
    EXPECT_TRUE(c.endDate());
}

TEST_F(FullScreenSessionTest, ASessionStoppedByHandStaysStoppedUntilTheWindowLeavesFullScreen) {
    AwakeController& c = makeWatching();
    fullScreen.show(film);
    c.stop("stopped");
    ticker.fire();
    EXPECT_FALSE(c.isActive());
    // The process has to exist before it can be watched. Its session starts and stops without
    // clearing the mark on the window.
    processes.launch(50, "make");
    c.keepAwakeWhile(50);
    c.stop("stopped");
    ticker.fire();
    EXPECT_FALSE(c.isActive()) << "another session in between leaves the window stopped";

    fullScreen.show(std::nullopt);
    fullScreen.show(film);
    EXPECT_TRUE(c.isActive());
}

TEST_F(FullScreenSessionTest, SwitchingTheSettingOnStartsAtOnceAndOffEndsOnlyItsOwnSession) {
    AwakeController& c = make();
    fullScreen.show(film);
    c.setKeepAwakeFullScreen(true);
    EXPECT_TRUE(c.watch());

    takeLines();
    c.setKeepAwakeFullScreen(false);
    EXPECT_FALSE(c.isActive()) << "nothing would end it once the window is no longer followed";
    EXPECT_EQ(record.lines.first(), "event stopped");
    EXPECT_FALSE(fullScreen.followed());

    c.setKeepAwakeFullScreen(true);
    EXPECT_TRUE(c.watch()) << "the window is not held as stopped by hand";
    // The timed start drops the watch, so switching the setting off no longer finds a session of
    // its own to end.
    c.start(1);
    c.setKeepAwakeFullScreen(false);
    EXPECT_TRUE(c.isActive());
}

TEST_F(FullScreenSessionTest, HeatGuardAndBatteryFloorActOnIt) {
    AwakeController& c = makeWatching();
    fullScreen.show(film);
    power.reading.batteryTempC = 46;
    ticker.fire();
    EXPECT_EQ(c.level(), AwakeLevel::Cooling);
    EXPECT_TRUE(c.watch()) << "the heat guard backs off; the session goes on";

    // Cooled below the resume limit, so only the charge can stop the session: 15% on battery is
    // under the default floor of 20.
    power.reading.batteryTempC = 30;
    power.reading.onACPower = false;
    power.reading.batteryPercent = 15;
    takeLines();
    ticker.fire();
    EXPECT_FALSE(c.isActive());
    EXPECT_EQ(record.lines.first(), "event stopped (low battery)");

    // A different window, so the stop of the first one cannot be what holds it back; only the
    // floor can.
    fullScreen.show(player);
    ticker.fire();
    EXPECT_FALSE(c.isActive()) << "none starts below the floor";
}

// atRestart is the window that is full screen when the new controller is built. Rows that resume
// must have one, since its className is read for the expected line.
struct FullScreenResumeCase {
    const char* name;
    std::optional<FullScreenWatch::Window> atRestart;
    bool settingOn;
    bool resumes;
};

class FullScreenResumeTest : public FullScreenSessionTest,
                             public testing::WithParamInterface<FullScreenResumeCase> {};

TEST_P(FullScreenResumeTest, ARestartCarriesOnOnlyWhileAWindowIsFullScreen) {
    makeWatching();
    fullScreen.show(film);
    // Destroying the controller without a stop leaves the session in the settings. It has to go
    // before the window changes, or it would see full screen end and erase the stored session
    // itself.
    controller.reset();
    fullScreen.show(GetParam().atRestart);
    // Written straight to the store, as the setter would run on a live controller and end its
    // session.
    settings.setValue(SettingsKeys::keepAwakeFullScreen, GetParam().settingOn);
    record.lines.clear();

    AwakeController& c = make();
    EXPECT_EQ(c.isActive(), GetParam().resumes);
    if (GetParam().resumes) {
        EXPECT_EQ(record.lines.mid(0, 2),
                  QStringList({"event resumed indefinitely",
                               "event watching " + GetParam().atRestart->className + " full screen"}));
        // The resumed session is still tied to the window, so it ends with the full screen like
        // one started fresh.
        fullScreen.show(std::nullopt);
        EXPECT_FALSE(c.isActive());
    } else {
        EXPECT_TRUE(record.lines.isEmpty()) << "dropped quietly, as a session that ran out";
        EXPECT_FALSE(settings.boolValue(SettingsKeys::active));
        EXPECT_FALSE(settings.value(SettingsKeys::watchKind).isValid());
    }
}

// The last row keeps the film full screen, so only the setting can be the reason for dropping the
// session. With another window, the session carries on under that window's name.
INSTANTIATE_TEST_SUITE_P(Restarts, FullScreenResumeTest,
                         testing::Values(FullScreenResumeCase{"stillFullScreen", film, true, true},
                                         FullScreenResumeCase{"anotherWindow", player, true, true},
                                         FullScreenResumeCase{"noneFullScreen", std::nullopt, true, false},
                                         FullScreenResumeCase{"settingOff", film, false, false}),
                         [](const testing::TestParamInfo<FullScreenResumeCase>& info) {
                             return std::string(info.param.name);
                         });
