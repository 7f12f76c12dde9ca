/*
 * Checks the rules that turn controller state and stored settings into what the desktop shows: the
 * tray symbol, time and tooltip, the Session menu, the windows opened at launch, and the panel's
 * place and answer to clicks. Tests that need a controller or settings build a fresh ShellFixture,
 * bring it into a state, then compare the result of a plain function with literal values. The
 * panel tests pass geometry and elapsed times as arguments, so they need no fixture and open no
 * window.
 */
#include "AutomationService.h"
#include "LaunchPlan.h"
#include "MenuBarLabel.h"
#include "SessionCommands.h"
#include "SessionState.h"
#include "SettingsRules.h"
#include "ShellFixture.h"

#include <gtest/gtest.h>

#include <functional>

// ---- the tray item's symbol and time per controller state and setting

struct LabelCase {
    // Becomes part of the test's name through the lambda at the end of the table, so it must be
    // unique there and use letters, digits or underscores.
    const char* name;
    // Runs on a fixture made inside the test body, so no row sees the state another row left
    // behind.
    std::function<void(ShellFixture&)> arrange;
    bool showTime;
    MenuBarLabel expected;
};

class MenuBarLabelTest : public testing::TestWithParam<LabelCase> {};

TEST_P(MenuBarLabelTest, FollowsTheController) {
    ShellFixture f;
    GetParam().arrange(f);
    EXPECT_EQ(menuBarLabel(f.controller, GetParam().showTime), GetParam().expected);
}

TEST(TrayToolTip, SaysTheStateTheEndOrWhatASessionWaitsForAndTheReadings) {
    ShellFixture f;
    EXPECT_EQ(trayToolTip(f.controller), "Off");
    f.controller.start(2);
    EXPECT_EQ(trayToolTip(f.controller), "Awake\n2h left · Until " + shortTimeOfDay(*f.controller.endDate()));
    f.processes.launch(4242, "make");
    // The watch takes the place of the two-hour session: the next tooltip has no time left and no
    // end, just the process name.
    f.controller.keepAwakeWhile(4242);
    EXPECT_EQ(trayToolTip(f.controller), "Awake\nWhile make runs");
    f.power.reading = PowerReading{75, true, true, std::nullopt, 31.25, ThermalState::Nominal};
    // The fake reading reaches the controller through tick(). The tooltip then gains its third
    // line, where 31.25 is shown as 31.2.
    f.controller.tick();
    EXPECT_EQ(trayToolTip(f.controller), "Awake\nWhile make runs\nCharging: 75% · 31.2°C");
}

// The time is blank when there is no end to count down to, when the setting is off, and while
// cooling, even though that last session was started with four hours.
INSTANTIATE_TEST_SUITE_P(
    States, MenuBarLabelTest,
    testing::Values(
        LabelCase{"Idle", [](ShellFixture&) {}, true, {"moon.zzz", ""}},
        LabelCase{"TwoHoursJustStarted",
                  [](ShellFixture& f) { f.controller.start(2); },
                  true,
                  {"flame.fill", "2:00"}},
        LabelCase{
            "TimeSettingOff", [](ShellFixture& f) { f.controller.start(2); }, false, {"flame.fill", ""}},
        LabelCase{"RoundsMinutesUp",
                  [](ShellFixture& f) {
                      f.controller.start(1);
                      // Leaves 30 seconds of the hour. Minutes round up, so the label says 0:01
                      // and not 0:00 while the session still runs.
                      f.clock.advance(3600 - 30);
                  },
                  true,
                  {"flame.fill", "0:01"}},
        LabelCase{"UntilStopped", [](ShellFixture& f) { f.controller.start(0); }, true, {"flame.fill", ""}},
        LabelCase{"ScreenMaySleep",
                  [](ShellFixture& f) {
                      // The plain flame stands for a session that lets the screen sleep; the
                      // filled one keeps it on.
                      f.controller.setKeepScreenOn(false);
                      f.controller.start(8);
                  },
                  true,
                  {"flame", "8:00"}},
        LabelCase{"HeatGuardRestsTheScreen",
                  [](ShellFixture& f) {
                      f.controller.start(4);
                      // At Serious the session keeps its countdown and just the symbol changes; at
                      // Critical, in the next row, the time goes as well.
                      f.heat(ThermalState::Serious);
                  },
                  true,
                  {"thermometer.sun", "4:00"}},
        LabelCase{"Cooling",
                  [](ShellFixture& f) {
                      f.controller.start(4);
                      f.heat(ThermalState::Critical);
                  },
                  true,
                  {"snowflake", ""}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- the Session menu

struct MenuLine {
    // A menu item flattened to plain values, so that a whole menu can be compared and printed at
    // once.
    QString title;
    QString keys;
    bool enabled;
    bool checked;
    // The vector comparison in the tests relies on this operator.
    bool operator==(const MenuLine&) const = default;
};

// GoogleTest finds this by argument lookup and uses it to print a MenuLine when a comparison
// fails; without it the output would be raw bytes.
void PrintTo(const MenuLine& line, std::ostream* os) {
    *os << line.title.toStdString() << " [" << line.keys.toStdString() << "] "
        << (line.enabled ? "on" : "off") << (line.checked ? " checked" : "");
}

std::vector<MenuLine> lines(const AwakeController& controller) {
    std::vector<MenuLine> out;
    // An item that cannot be checked is reported as unchecked whatever its checked flag holds, so
    // the tables need no third state.
    for (const SessionItem& item : sessionItems(controller))
        out.push_back({item.title, item.shortcut.toString(), item.enabled, item.checkable && item.checked});
    return out;
}

TEST(SessionMenu, TitlesKeysAndEnablingWhileIdle) {
    ShellFixture f;
    // The positions matter as well as the texts, because the tests below pick items by index: 0 to
    // 5 are the lengths, 7 adds an hour, 8 stops, 10 and 11 are the two switches. The rows without
    // a title at 6 and 9 take up an index too.
    const std::vector<MenuLine> expected{
        {"Keep Awake for 1 Hour", "Ctrl+1", true, false},
        {"Keep Awake for 2 Hours", "Ctrl+2", true, false},
        {"Keep Awake for 4 Hours", "Ctrl+3", true, false},
        {"Keep Awake for 8 Hours", "Ctrl+4", true, false},
        {"Keep Awake for 12 Hours", "Ctrl+5", true, false},
        {"Keep Awake for Until Stopped", "Ctrl+0", true, false},
        {"", "", true, false},
        {"Add 1 Hour", "Ctrl+=", false, false},
        {"Stop", "Ctrl+.", false, false},
        {"", "", true, false},
        {"Keep Screen On", "", true, true},
        {"Heat Guard", "", true, true},
    };
    EXPECT_EQ(lines(f.controller), expected);
}

struct EnablingCase {
    const char* name;
    std::function<void(ShellFixture&)> arrange;
    bool addHour;
    bool stop;
};

class SessionMenuEnablingTest : public testing::TestWithParam<EnablingCase> {};

TEST_P(SessionMenuEnablingTest, AddAndStopFollowTheSession) {
    ShellFixture f;
    GetParam().arrange(f);
    const std::vector<MenuLine> menu = lines(f.controller);
    EXPECT_EQ(menu[7].enabled, GetParam().addHour);
    EXPECT_EQ(menu[8].enabled, GetParam().stop);
}

// Adding an hour needs an end to move, so a session that runs until stopped offers Stop but not
// Add 1 Hour. After a stop both are disabled again, as in the idle state.
INSTANTIATE_TEST_SUITE_P(
    States, SessionMenuEnablingTest,
    testing::Values(EnablingCase{"Idle", [](ShellFixture&) {}, false, false},
                    EnablingCase{"Timed", [](ShellFixture& f) { f.controller.start(2); }, true, true},
                    EnablingCase{"UntilStopped", [](ShellFixture& f) { f.controller.start(0); }, false, true},
                    EnablingCase{"Stopped",
                                 [](ShellFixture& f) {
                                     f.controller.start(2);
                                     f.controller.stop("stopped");
                                 },
                                 false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SessionMenu, ItemsRunTheControllerOperations) {
    ShellFixture f;
    const std::vector<SessionItem> idle = sessionItems(f.controller);
    // Index 2 is the third length, 4 hours; the digit in its shortcut is the position in the list
    // and not the number of hours.
    runSessionItem(idle[2], f.controller); // Ctrl+3
    ASSERT_TRUE(f.controller.endDate());
    // The fake clock has not moved since the start, so the distance from now to the end is the
    // whole session: 4 * 3600 = 14400 seconds.
    EXPECT_EQ(f.clock.now().secsTo(*f.controller.endDate()), 4 * 3600);

    // The items are built again before each step because their enabled and checked flags describe
    // the controller at the moment of the call.
    runSessionItem(sessionItems(f.controller)[7], f.controller); // Add 1 Hour
    // The hour is added to the existing end, giving 4 + 1 = 5 hours; a new one-hour session would
    // give 3600 seconds.
    EXPECT_EQ(f.clock.now().secsTo(*f.controller.endDate()), 5 * 3600);

    runSessionItem(sessionItems(f.controller)[5], f.controller); // Ctrl+0
    EXPECT_TRUE(f.controller.isActive());
    // Active without an end date is how a session that runs until stopped appears.
    EXPECT_FALSE(f.controller.endDate());

    runSessionItem(sessionItems(f.controller)[8], f.controller); // Stop
    EXPECT_FALSE(f.controller.isActive());
    // One line in all: switching from the timed session to the open-ended one above did not count
    // as a stop.
    EXPECT_EQ(f.record.lines.filter("event stopped").size(), 1);

    // Both switches start checked in a new fixture, as the idle table shows, so running each once
    // turns it off.
    runSessionItem(sessionItems(f.controller)[10], f.controller);
    runSessionItem(sessionItems(f.controller)[11], f.controller);
    EXPECT_FALSE(f.controller.keepScreenOn());
    EXPECT_FALSE(f.controller.heatGuard());
    const std::vector<MenuLine> menu = lines(f.controller);
    EXPECT_FALSE(menu[10].checked);
    EXPECT_FALSE(menu[11].checked);
    // The switch is also written to the settings and does not live in the controller alone.
    EXPECT_FALSE(f.settings.boolValue("keepScreenOn"));
}

// ---- presence

struct PresenceCase {
    const char* name;
    QVariant stored; // invalid: the key is missing
    AppPresence expected;
};

class PresenceTest : public testing::TestWithParam<PresenceCase> {};

TEST_P(PresenceTest, StoredPresenceFallsBackToBoth) {
    ShellFixture f;
    // Skipping the write keeps the key absent, which is the case the Missing row is about.
    if (GetParam().stored.isValid())
        f.settings.setValue("presence", GetParam().stored);
    EXPECT_EQ(storedPresence(f.settings), GetParam().expected);
}

// The match is exact, so "MenuBarOnly" with a capital letter counts as unknown. Unknown text and
// values of another type end in Both, where the tray item and the taskbar entry are both shown.
INSTANTIATE_TEST_SUITE_P(
    Values, PresenceTest,
    testing::Values(PresenceCase{"Missing", {}, AppPresence::Both},
                    PresenceCase{"Both", QString("both"), AppPresence::Both},
                    PresenceCase{"MenuBarOnly", QString("menuBarOnly"), AppPresence::MenuBarOnly},
                    PresenceCase{"DockOnly", QString("dockOnly"), AppPresence::DockOnly},
                    PresenceCase{"CapitalFirstLetter", QString("MenuBarOnly"), AppPresence::Both},
                    PresenceCase{"OtherText", QString("tray"), AppPresence::Both},
                    PresenceCase{"Number", qint64(1), AppPresence::Both},
                    PresenceCase{"Boolean", true, AppPresence::Both}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Presence, RawValuesLabelsAndWhatEachShows) {
    struct Row {
        AppPresence presence;
        const char* raw;
        const char* label;
        bool tray;
        bool taskbar;
    };
    const Row rows[] = {{AppPresence::Both, "both", "Taskbar and tray", true, true},
                        {AppPresence::MenuBarOnly, "menuBarOnly", "Tray only", true, false},
                        {AppPresence::DockOnly, "dockOnly", "Taskbar only", false, true}};
    // Converts each value to its raw text and back, so the text written to the settings is also
    // the text that is read.
    for (const Row& row : rows) {
        EXPECT_EQ(rawValue(row.presence), row.raw);
        EXPECT_EQ(appPresenceFromRaw(row.raw), row.presence);
        EXPECT_EQ(label(row.presence), row.label);
        EXPECT_EQ(showsTrayItem(row.presence), row.tray) << row.raw;
        EXPECT_EQ(showsWindowsInTaskbar(row.presence), row.taskbar) << row.raw;
    }
    // Unknown text gives no value here; the fallback to Both belongs to storedPresence.
    EXPECT_FALSE(appPresenceFromRaw(""));
}

// ---- launch

struct LaunchCase {
    const char* name;
    bool atLogin;
    QVariant openWindowAtLaunch; // invalid: missing
    QVariant didShowWelcome;     // invalid: missing
    QVariant presence;           // invalid: missing
    // Holds the presence, then whether the main window opens, then whether the welcome is shown.
    LaunchPlan expected;
};

class LaunchPlanTest : public testing::TestWithParam<LaunchCase> {};

TEST_P(LaunchPlanTest, DecidesTheWindows) {
    ShellFixture f;
    const LaunchCase& c = GetParam();
    // Each setting is written just when the row has a value for it, so a missing key and a stored
    // false remain separate cases.
    if (c.openWindowAtLaunch.isValid())
        f.settings.setValue("openWindowAtLaunch", c.openWindowAtLaunch);
    if (c.didShowWelcome.isValid())
        f.settings.setValue("didShowWelcome", c.didShowWelcome);
    if (c.presence.isValid())
        f.settings.setValue("presence", c.presence);
    EXPECT_EQ(planLaunch(f.settings, c.atLogin), c.expected);
}

constexpr auto both = AppPresence::Both;
// A default-constructed QVariant is invalid, which makes the isValid checks in the test skip the
// write.
const QVariant missing;

// A login launch keeps the window closed even when openWindowAtLaunch is true, but it does not
// hold back a welcome that has not been shown. Values that are not booleans act like missing ones:
// "no" still opens the window, and the number 1 for didShowWelcome still shows the welcome.
INSTANTIATE_TEST_SUITE_P(
    Matrix, LaunchPlanTest,
    testing::Values(
        LaunchCase{"FirstLaunch", false, missing, missing, missing, {both, true, true}},
        LaunchCase{"LoginLaunch", true, true, true, missing, {both, false, false}},
        LaunchCase{"LoginLaunchFirstTime", true, missing, missing, missing, {both, false, true}},
        LaunchCase{"OpenWindowAtLaunchFalse", false, false, true, missing, {both, false, false}},
        LaunchCase{"OpenWindowAtLaunchTrue", false, true, true, missing, {both, true, false}},
        LaunchCase{"OpenWindowAtLaunchNotABool", false, QString("no"), true, missing, {both, true, false}},
        LaunchCase{"DidShowWelcomeFalse", false, missing, false, missing, {both, true, true}},
        LaunchCase{"DidShowWelcomeNotABool", false, missing, qint64(1), missing, {both, true, true}},
        LaunchCase{"MenuBarOnly",
                   false,
                   missing,
                   true,
                   QString("menuBarOnly"),
                   {AppPresence::MenuBarOnly, true, false}},
        LaunchCase{
            "DockOnly", false, missing, true, QString("dockOnly"), {AppPresence::DockOnly, true, false}},
        LaunchCase{"UnknownPresence", false, missing, true, QString("Dock"), {both, true, false}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- where the panel drops

#include "PanelWindow.h"

TEST(PanelPlacement, NextToThePointAndKeptOnScreen) {
    const QRect screen(0, 0, 1920, 1080);
    const QSize size(320, 480);
    struct Case {
        QPoint point;
        QRect expected;
    };
    // The panel is centred on the point with a gap of 4: x = 1000 - 320 / 2 = 840, y = 10 + 4 =
    // 14. For a point in the lower half it goes above: 1070 - 4 - 480 = 586. Near the right edge
    // 1910 - 160 = 1750 would end at 2070, so x is pulled back to 1920 - 320 = 1600.
    const Case cases[] = {
        {{1000, 10}, QRect(QPoint(840, 14), size)},    // top panel: below, centred
        {{1000, 1070}, QRect(QPoint(840, 586), size)}, // bottom panel: above
        {{1910, 10}, QRect(QPoint(1600, 14), size)},   // right edge: moved in
        {{5, 1075}, QRect(QPoint(0, 591), size)},      // bottom left corner
        {{1000, 500}, QRect(QPoint(840, 504), size)},  // upper half: below
        {{1000, 900}, QRect(QPoint(840, 416), size)},  // lower half: above
    };
    for (const Case& c : cases)
        EXPECT_EQ(PanelWindow::placement(c.point, size, screen), c.expected)
            << c.point.x() << "," << c.point.y();
    // A 320 by 480 panel cannot fit in 300 by 400. Aligning it with the right and bottom edges
    // would give -20 and -80, so the left and top edges must win and keep its start visible.
    const QRect small(0, 0, 300, 400);
    EXPECT_EQ(PanelWindow::placement({150, 10}, size, small).topLeft(), QPoint(0, 0))
        << "larger than the screen";
}

TEST(PanelPlacement, WithoutAPointFromTheHostAtThePointerOrTopRightOnWayland) {
    // The area starts at y = 30, as if a bar took up the top, so results measured from 0 would
    // show up as wrong.
    const QRect available(0, 30, 1280, 770);
    EXPECT_EQ(PanelWindow::pointWithoutHost(false, {400, 300}, available), QPoint(400, 300));
    // QRect::right() is the last column inside, 0 + 1280 - 1 = 1279, so the point still lies
    // within the area.
    EXPECT_EQ(PanelWindow::pointWithoutHost(true, {400, 300}, available), QPoint(1279, 30))
        << "a Wayland session tells no program where the pointer is";
    const QSize size(320, 480);
    // Chains the two steps: 1279 - 160 = 1119 would pass the right edge, so x becomes 1280 - 320 =
    // 960, and y is 30 + 4 = 34. The empty pointer position has no effect on Wayland.
    EXPECT_EQ(PanelWindow::placement(PanelWindow::pointWithoutHost(true, {}, available), size, available),
              QRect(QPoint(960, 34), size));
}

TEST(PanelPlacement, OnlyHostPointsThatArePlacesOnTheScreenAreUsed) {
    // Two screens of different height side by side: x runs from 0 to 1279 on the first and from
    // 1280 to 3199 on the second.
    const QList<QRect> screens{QRect(0, 0, 1280, 800), QRect(1280, 0, 1920, 1080)};
    struct Case {
        const char* what;
        QPoint point;
        std::optional<QPoint> expected;
    };
    // When both coordinates are small the point may be an offset within the icon, so (63, 63) is
    // refused, while one large coordinate is enough for (70, 10) or (20, 790). The point (1000,
    // 900) lies within the outer bounds of the two screens but on neither: the first ends at y =
    // 799 and the second begins at x = 1280.
    const Case cases[] = {
        {"a tray at the top right", {1250, 15}, QPoint(1250, 15)},
        {"on the second screen", {3100, 1070}, QPoint(3100, 1070)},
        {"a tray at the bottom left", {20, 790}, QPoint(20, 790)},
        {"a tray at the top, some way in", {70, 10}, QPoint(70, 10)},
        {"inside the icon (waybar)", {10, 15}, std::nullopt},
        {"the icon's far corner", {63, 63}, std::nullopt},
        {"no point at all", {0, 0}, std::nullopt},
        {"off every screen", {1000, 900}, std::nullopt},
        {"left of every screen", {-200, 400}, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PanelWindow::usableHostPoint(c.point, screens), c.expected) << c.what;
    EXPECT_EQ(PanelWindow::usableHostPoint({500, 500}, {}), std::nullopt) << "no screen";
}

TEST(PanelActivate, OneClickIsOneGesture) {
    using Answer = PanelWindow::ActivateAnswer;
    // No value means that the event has not happened, which differs from an elapsed time of 0.
    const std::optional<qint64> never;
    struct Case {
        const char* what;
        bool open;
        std::optional<qint64> sinceOpened, sinceClosedByFocus;
        Answer expected;
    };
    // An open panel ignores an Activate that comes 90 after it opened and closes on one at 300. A
    // closed panel ignores one that comes up to 800 after it lost the focus, since that is the
    // same click arriving late, and opens again at 1000. Without the second rule a click meant to
    // close the panel would reopen it.
    const Case cases[] = {
        {"a first click opens", false, never, never, Answer::Open},
        {"a later click on the open panel closes it", true, 2000, never, Answer::Close},
        {"the double click that opened it, sent twice", true, 90, never, Answer::Ignore},
        {"just past a double click", true, 300, never, Answer::Close},
        {"the click that took the focus and closed it", false, 2000, 40, Answer::Ignore},
        {"that click's Activate from a busy host", false, 2000, 800, Answer::Ignore},
        {"a click well after the focus went", false, 3000, 1000, Answer::Open},
        {"the next click after the echo closes", true, never, never, Answer::Close},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PanelWindow::answerToActivate(c.open, c.sinceOpened, c.sinceClosedByFocus), c.expected)
            << c.what;
}

TEST(AutomationCommands, NameTheBusTheProgramServes) {
    const AutomationCommands commands = automationCommands();
    // Has to stop the test on failure, because front() on an empty vector is undefined.
    ASSERT_EQ(commands.bus.size(), 1u);
    // Ties the text shown to users to the constants the service registers with, so changing one
    // without the other fails here.
    EXPECT_EQ(commands.bus.front().text, AutomationService::busName);
    EXPECT_TRUE(commands.bus.front().meaning.contains(AutomationService::objectPath));
}
