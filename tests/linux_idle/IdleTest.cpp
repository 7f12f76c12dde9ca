// What the desktop's idle watcher heeds, and the X server's idle timers against a real X server (xvfb-run
// gives the run its own): while a screen-on assertion is held its screen saver does not start, and it starts
// again once released.
#include "Fakes.h"
#include "IdleWatchers.h"
#include "X11IdleTimers.h"

#include <QTemporaryDir>
#include <QTest>

#include <xcb/screensaver.h>

#include <gtest/gtest.h>

namespace {

using Kind = PowerAssertions::Kind;

// A second client of the same server, as a locker or the desktop's idle watcher would be.
class Observer {
public:
    // A null display name means the one in DISPLAY, the same server the timers under test connect
    // to. The connection is declared before the root because the root is read from it.
    Observer()
        : m_connection(xcb_connect(nullptr, nullptr))
        , m_root(xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root) {}
    ~Observer() {
        // The saver settings belong to the server and would outlast this client. A timeout of 0
        // turns the saver off, so the next test does not begin with a short timeout left over from
        // this one.
        xcb_set_screen_saver(m_connection, 0, 0, XCB_BLANKING_DEFAULT, XCB_EXPOSURES_DEFAULT);
        xcb_force_screen_saver(m_connection, XCB_SCREEN_SAVER_RESET);
        xcb_aux_sync();
        xcb_disconnect(m_connection);
    }

    // The server's screen saver starts after `seconds` without input.
    void setTimeout(int seconds) {
        xcb_set_screen_saver(m_connection, int16_t(seconds), 0, XCB_BLANKING_PREFERRED,
                             XCB_EXPOSURES_ALLOWED);
        // The reset counts as input: it ends a saver that is already on and starts the countdown
        // anew, so `seconds` runs from this call.
        xcb_force_screen_saver(m_connection, XCB_SCREEN_SAVER_RESET);
        xcb_aux_sync();
    }

    // Returns a copy and frees the reply, so callers can read a field from the temporary without
    // owning anything.
    xcb_screensaver_query_info_reply_t info() const {
        auto* reply = xcb_screensaver_query_info_reply(
            m_connection, xcb_screensaver_query_info(m_connection, m_root), nullptr);
        const xcb_screensaver_query_info_reply_t copy = *reply;
        free(reply);
        return copy;
    }

    bool saverOn() const { return info().state == XCB_SCREENSAVER_STATE_ON; }

private:
    void xcb_aux_sync() {
        // The server handles a connection's requests in order, so once this reply is here the
        // requests before it have taken effect. The answer itself does not matter.
        free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
    }

    xcb_connection_t* m_connection;
    xcb_window_t m_root;
};

class X11IdleTimersTest : public testing::Test {
protected:
    void SetUp() override {
        // The callback tells whether the desktop needs its idle time reset. With false, only the
        // suspending of the server's timers is tested here.
        timers = X11IdleTimers::connect(inner, qgetenv("DISPLAY"), [] { return false; });
        ASSERT_NE(timers, nullptr) << "no X server with the screen saver extension";
    }

    // Declared before `timers`, which pass their assertions on to it, so that it is destroyed
    // after them.
    RecordingAssertions inner;
    std::unique_ptr<X11IdleTimers> timers;
    Observer observer;
};

TEST_F(X11IdleTimersTest, AScreenOnAssertionHoldsTheServersScreenSaverOffUntilReleased) {
    const std::optional<PowerAssertions::Id> id = timers->create(Kind::Display, QStringLiteral("why"));
    ASSERT_TRUE(id);
    EXPECT_TRUE(inner.held(Kind::Display)) << "the desktop's inhibitor is taken too";
    observer.setTimeout(1);
    // Well over the timeout of 1 second, so a timer that was still running would have started the
    // saver by now.
    QTest::qWait(2500);
    EXPECT_FALSE(observer.saverOn()) << "the timer is suspended";

    timers->release(*id);
    EXPECT_FALSE(inner.held(Kind::Display));
    EXPECT_TRUE(QTest::qWaitFor([this] { return observer.saverOn(); }, 4000)) << "the timer runs again";
}

TEST_F(X11IdleTimersTest, ASystemOnlyAssertionLeavesTheScreenToSleep) {
    timers->create(Kind::System, QStringLiteral("why"));
    // A system assertion must not touch the server's timers; the saver coming on below shows the
    // same from outside.
    EXPECT_FALSE(timers->holdsTimers());
    observer.setTimeout(1);
    EXPECT_TRUE(QTest::qWaitFor([this] { return observer.saverOn(); }, 4000));
}

TEST_F(X11IdleTimersTest, ARefusedInhibitorHoldsNothing) {
    // When the desktop's inhibitor is refused, create() must fail as a whole and not leave the
    // timers suspended with no id to release them by.
    inner.refuse = true;
    EXPECT_EQ(timers->create(Kind::Display, QStringLiteral("why")), std::nullopt);
    EXPECT_FALSE(timers->holdsTimers());
}

// That watcher suspends on the idle time alone, so a system-only session resets it too.
TEST(X11IdleTimersReset, WhereTheDesktopNeedsItTheIdleTimeIsResetWhileAnyAssertionIsHeld) {
    for (const Kind kind : {Kind::Display, Kind::System}) {
        SCOPED_TRACE(kind == Kind::Display ? "screen on" : "system only");
        RecordingAssertions inner;
        const auto timers = X11IdleTimers::connect(inner, qgetenv("DISPLAY"), [] { return true; });
        ASSERT_NE(timers, nullptr);
        const Observer observer;
        // Lets the idle time grow past a second first. Without a reset it would then read at least
        // about 1200 ms, and the check for less than 1000 would fail.
        QTest::qWait(1200);
        const PowerAssertions::Id id = *timers->create(kind, QStringLiteral("why"));
        EXPECT_LT(observer.info().ms_since_user_input, 1000u) << "reset at once";
        EXPECT_TRUE(timers->resetsIdleTime());
        // Both kinds reset the idle time, but only a screen-on assertion suspends the saver's
        // timers as well.
        EXPECT_EQ(timers->holdsTimers(), kind == Kind::Display);
        timers->release(id);
        EXPECT_FALSE(timers->resetsIdleTime());
    }
}

TEST(IdleWatchers, WhatTheDesktopsIdleWatcherHeeds) {
    // Command names are cut to 15 characters, as Linux keeps them, hence "lxqt-powermanag". The
    // desktop's name decides where the list is empty: XFCE with no list follows the system, while
    // XFCE with a list that lacks its power manager does not.
    const struct {
        QStringList commands;
        const char* currentDesktop;
        bool ignoresInhibitors;
        bool screenFollowsSystem;
    } cases[] = {
        {{"lxqt-session", "lxqt-powermanag"}, "LXQt", true, true},
        {{"xfce4-session", "xfce4-power-man"}, "XFCE", false, true},
        {{"xfce4-session", "xfwm4"}, "XFCE", false, false}, // no power manager: nothing blanks with suspend
        {{"sway", "swayidle", "waybar"}, "sway", false, true},
        {{"gnome-shell", "gsd-power"}, "GNOME", false, false},
        {{}, "LXQt", true, true}, // /proc told nothing
        {{}, "KDE", false, false},
        {{}, "XFCE", false, true},
    };
    for (const auto& c : cases) {
        const QString desktop = QString::fromLatin1(c.currentDesktop);
        EXPECT_EQ(IdleWatchers::ignoresInhibitors(c.commands, desktop), c.ignoresInhibitors)
            << c.currentDesktop;
        EXPECT_EQ(IdleWatchers::screenFollowsSystem(c.commands, desktop), c.screenFollowsSystem)
            << c.currentDesktop;
    }
}

TEST(IdleWatchers, TheDesktopIsToldFromItsProcessesOnceWhenFirstAsked) {
    QTemporaryDir proc;
    // Imitates /proc, where each process has a folder named by its id and a `comm` file that ends
    // in a newline.
    const auto start = [&](const char* pid, const char* command) {
        QDir().mkpath(proc.path() + u'/' + QLatin1String(pid));
        QFile comm(proc.path() + u'/' + QLatin1String(pid) + QStringLiteral("/comm"));
        ASSERT_TRUE(comm.open(QIODevice::WriteOnly));
        comm.write(QByteArray(command) + '\n');
    };
    DesktopIdleWatcher watcher(proc.path(), QStringLiteral("sway"));
    // Added after the watcher was built, so the answer below shows that the processes are read at
    // the first question and not in the constructor.
    start("17", "swayidle");
    EXPECT_TRUE(watcher.screenFollowsSystem());
    EXPECT_FALSE(watcher.ignoresInhibitors());
    start("4242", "lxqt-powermanag");
    EXPECT_FALSE(watcher.ignoresInhibitors()) << "the processes are read once";
}

TEST(IdleWatchers, ReadsTheCommandsOfTheRunningProcesses) {
    QTemporaryDir proc;
    for (const auto& [pid, command] : {std::pair{"4242", "lxqt-powermanag"}, std::pair{"17", "bash"}}) {
        QDir().mkpath(proc.path() + u'/' + QLatin1String(pid));
        QFile comm(proc.path() + u'/' + QLatin1String(pid) + QStringLiteral("/comm"));
        ASSERT_TRUE(comm.open(QIODevice::WriteOnly));
        comm.write(QByteArray(command) + '\n');
    }
    QStringList commands = IdleWatchers::runningCommands(proc.path());
    // The order in which a folder is listed is not part of what is tested, so the names are sorted
    // before the comparison.
    commands.sort();
    EXPECT_EQ(commands, (QStringList{"bash", "lxqt-powermanag"}));
}

} // namespace
