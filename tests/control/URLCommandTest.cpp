#include "URLCommand.h"
#include "ControlFixture.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>

using namespace URLCommand;

namespace URLCommand {

void PrintTo(const Command& command, std::ostream* out) {
    const auto flag = [](const std::optional<bool>& value) {
        return value ? (*value ? "true" : "false") : "-";
    };
    std::visit(
        [&](const auto& c) {
            using C = std::decay_t<decltype(c)>;
            if constexpr (std::is_same_v<C, Start>)
                *out << "Start{" << c.hours << "}";
            else if constexpr (std::is_same_v<C, StartWhile>)
                *out << "StartWhile{" << c.pid << "}";
            else if constexpr (std::is_same_v<C, Stop>)
                *out << "Stop";
            else if constexpr (std::is_same_v<C, Toggle>)
                *out << "Toggle";
            else if constexpr (std::is_same_v<C, Welcome>)
                *out << "Welcome";
            else if constexpr (std::is_same_v<C, Preferences>)
                *out << "Preferences";
            else if constexpr (std::is_same_v<C, Open>)
                *out << "Open{" << (c.pane ? '"' + c.pane->toStdString() + '"' : std::string("-")) << "}";
            else if constexpr (std::is_same_v<C, Settings>)
                *out << "Settings{screen " << flag(c.keepScreenOn) << ", heatguard " << flag(c.heatGuard)
                     << "}";
            else
                *out << "Tick";
        },
        command);
}

} // namespace URLCommand

namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();

struct ParseCase {
    const char16_t* url;
    Command expected;
};

void PrintTo(const ParseCase& c, std::ostream* out) {
    *out << QString::fromUtf16(c.url).toStdString();
}

class URLParse : public testing::TestWithParam<ParseCase> {};

TEST_P(URLParse, GivesTheCommand) {
    EXPECT_EQ(parse(GetParam().url), GetParam().expected);
}

// The hours value: a locale-independent decimal number using all of the text, else 12.
const ParseCase hoursCases[] = {
    {u"glowmere://start?hours=8", Start{8}},
    {u"glowmere://start?hours=0", Start{0}},
    {u"glowmere://start?hours=-1", Start{-1}},
    {u"glowmere://start?hours=2.5", Start{2.5}},
    {u"glowmere://start?hours=1e1", Start{10}},
    {u"glowmere://start?hours=25E-1", Start{2.5}},
    {u"glowmere://start?hours=+3", Start{3}},
    {u"glowmere://start?hours=.5", Start{0.5}},
    {u"glowmere://start?hours=5.", Start{5}},
    {u"glowmere://start?hours=%32", Start{2}},
    {u"glowmere://start?hours=1e999", Start{infinity}},
    {u"glowmere://start?hours=-1e999", Start{-infinity}},
    {u"glowmere://start", Start{12}},
    {u"glowmere://start?hours", Start{12}},
    {u"glowmere://start?hours=", Start{12}},
    {u"glowmere://start?hours=abc", Start{12}},
    {u"glowmere://start?hours=%202", Start{12}},
    {u"glowmere://start?hours=%092", Start{12}},
    {u"glowmere://start?hours=2%20", Start{12}},
    {u"glowmere://start?hours=2,5", Start{12}},
    {u"glowmere://start?hours=2h", Start{12}},
    {u"glowmere://start?hours=1e", Start{12}},
    {u"glowmere://start?hours=.", Start{12}},
    {u"glowmere://start?hours=--1", Start{12}},
    {u"glowmere://start?hours=0x10", Start{12}},
    {u"glowmere://start?hours=inf", Start{12}},
    {u"glowmere://start?hours=nan", Start{12}},
    {u"glowmere://start?hours=%EF%BC%92", Start{12}}, // a full-width digit
    {u"glowmere://start?hours=1&hours=4", Start{1}},
    {u"glowmere://start?hours&hours=4", Start{12}},
    {u"glowmere://start?Hours=4", Start{12}},
    {u"glowmere://start?h%6Furs=4", Start{4}},
    {u"glowmere://start?x=1&&hours=3&", Start{3}},
};
INSTANTIATE_TEST_SUITE_P(Hours, URLParse, testing::ValuesIn(hoursCases));

// The command is the host as written: exact, case-sensitive, escapes kept; the scheme, user,
// port, path and fragment do not matter.
const ParseCase commandsCases[] = {
    {u"glowmere://stop", Stop{}},
    {u"glowmere://toggle", Toggle{}},
    {u"glowmere://welcome", Welcome{}},
    {u"glowmere://preferences", Preferences{}},
    {u"glowmere://open", Open{}},
    {u"glowmere://START", Tick{}},
    {u"glowmere://Stop", Tick{}},
    {u"glowmere://st%61rt", Tick{}},
    {u"glowmere://sleep", Tick{}},
    {u"glowmere://", Tick{}},
    {u"glowmere:///stop", Tick{}},
    {u"glowmere:stop", Tick{}},
    {u"glowmere:/stop", Tick{}},
    {u"stop", Tick{}},
    {u"", Tick{}},
    {u"//stop", Stop{}},
    {u"GLOWMERE://stop", Stop{}},
    {u"other+scheme.x://stop", Stop{}},
    {u"glowmere://me:secret@start:8080/a/b?hours=3#top", Start{3}},
    {u"glowmere://stop:", Stop{}},
    {u"glowmere://stop/", Stop{}},
    {u"glowmere://stop#", Stop{}},
    {u"glowmere://stop?", Stop{}},
    {u"glowmere://[::1]", Tick{}},
};
INSTANTIATE_TEST_SUITE_P(Commands, URLParse, testing::ValuesIn(commandsCases));

// Texts that are not URLs have neither command nor parameters.
const ParseCase notAURLCases[] = {
    {u"glowmere://stop ", Tick{}},
    {u" glowmere://stop", Tick{}},
    {u"glowmere://stop\n", Tick{}},
    {u"glowmere://st op", Tick{}},
    {u"glowmere://stop%", Tick{}},
    {u"glowmere://stop%4", Tick{}},
    {u"glowmere://stop?x=%zz", Tick{}},
    {u"glowmere://stop#a#b", Tick{}},
    {u"glowmere://stop:80x", Tick{}},
    {u"glowmere://a@b@stop", Tick{}},
    {u"glowmere://[::1", Tick{}},
    {u"glowmere://st\u00f6p", Tick{}},
    {u"glow mere://stop", Tick{}},
    {u"1glowmere://stop", Tick{}},
    {u"://stop", Tick{}},
    {u"glowmere://start?hours=2 ", Tick{}},
};
INSTANTIATE_TEST_SUITE_P(NotAURL, URLParse, testing::ValuesIn(notAURLCases));

// Values are percent-decoded; '+' is not a space.
const ParseCase paneCases[] = {
    {u"glowmere://open?pane=activity", Open{QStringLiteral("activity")}},
    {u"glowmere://open?pane=", Open{QString()}},
    {u"glowmere://open?pane", Open{}},
    {u"glowmere://open?pane=a%20b", Open{QStringLiteral("a b")}},
    {u"glowmere://open?pane=a+b", Open{QStringLiteral("a+b")}},
    {u"glowmere://open?pane=a=b?c/d", Open{QStringLiteral("a=b?c/d")}},
    {u"glowmere://open?pane=%C3%BCber", Open{QStringLiteral("über")}},
    {u"glowmere://open?pane=%25s%25n", Open{QStringLiteral("%s%n")}},
    {u"glowmere://open?pane=overview&pane=activity", Open{QStringLiteral("overview")}},
};
INSTANTIATE_TEST_SUITE_P(Pane, URLParse, testing::ValuesIn(paneCases));

// "pid" asks for a session while that process runs and wins over "hours"; anything but a process
// id leaves the session alone (a tick).
const ParseCase pidCases[] = {
    {u"glowmere://start?pid=4242", StartWhile{4242}},
    {u"glowmere://start?hours=2&pid=4242", StartWhile{4242}},
    {u"glowmere://start?pid=1&pid=2", StartWhile{1}},
    {u"glowmere://start?pid=2147483647", StartWhile{2147483647}},
    {u"glowmere://start?pid=2147483648", Tick{}},
    {u"glowmere://start?pid=0", Tick{}},
    {u"glowmere://start?pid=-1", Tick{}},
    {u"glowmere://start?pid=+1", Tick{}},
    {u"glowmere://start?pid=abc", Tick{}},
    {u"glowmere://start?pid=12abc", Tick{}},
    {u"glowmere://start?pid=%2012", Tick{}},
    {u"glowmere://start?pid=", Tick{}},
    {u"glowmere://start?pid", Tick{}},
    {u"glowmere://start?pid&hours=2", Tick{}},
    {u"glowmere://start?PID=12", Start{12}},
};
INSTANTIATE_TEST_SUITE_P(Pid, URLParse, testing::ValuesIn(pidCases));

// Truth is exactly "on", "1" or "true"; a setting without a value stays as it is.
const ParseCase settingsCases[] = {
    {u"glowmere://settings", Settings{}},
    {u"glowmere://settings?screen=true", Settings{true, {}}},
    {u"glowmere://settings?screen=on", Settings{true, {}}},
    {u"glowmere://settings?screen=1", Settings{true, {}}},
    {u"glowmere://settings?heatguard=no", Settings{{}, false}},
    {u"glowmere://settings?screen=off&heatguard=1", Settings{false, true}},
    {u"glowmere://settings?heatguard=on&screen=on", Settings{true, true}},
    {u"glowmere://settings?screen=On", Settings{false, {}}},
    {u"glowmere://settings?screen=TRUE", Settings{false, {}}},
    {u"glowmere://settings?screen=yes", Settings{false, {}}},
    {u"glowmere://settings?screen=", Settings{false, {}}},
    {u"glowmere://settings?screen=%20on", Settings{false, {}}},
    {u"glowmere://settings?screen", Settings{}},
    {u"glowmere://settings?Screen=on&HeatGuard=on", Settings{}},
};
INSTANTIATE_TEST_SUITE_P(Settings, URLParse, testing::ValuesIn(settingsCases));

class URLExecute : public testing::Test, public ControllerFixture {};

// What a command does to the session.
struct SessionCase {
    const char* name;
    bool runningBefore;
    Command command;
    bool runningAfter;
    std::optional<double> hoursLeft;
    QStringList sessionLines;
};

class URLSession : public URLExecute, public testing::WithParamInterface<SessionCase> {};

TEST_P(URLSession, ChangesTheSession) {
    const SessionCase& c = GetParam();
    if (c.runningBefore)
        controller.start(2);
    record.lines.clear();

    execute(c.command, controller, windows);

    EXPECT_EQ(controller.isActive(), c.runningAfter);
    EXPECT_EQ(hoursLeft(), c.hoursLeft);
    EXPECT_EQ(sessionLines(), c.sessionLines);
    EXPECT_TRUE(windows.calls.isEmpty());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Commands, URLSession,
    testing::Values(
        //          name                             running  command          running  hours left    lines
        SessionCase{"StartHours",                    false,   Start{8},         true,    8.0,          {"event started until 5:30 PM"}},
        SessionCase{"StartReplacesARunningSession",  true,    Start{1},         true,    1.0,          {"event started until 10:30 AM"}},
        SessionCase{"StartZeroRunsUntilStopped",     false,   Start{0},         true,    std::nullopt, {"event started indefinitely"}},
        SessionCase{"StartNegativeRunsUntilStopped", false,   Start{-1},        true,    std::nullopt, {"event started indefinitely"}},
        SessionCase{"StartInfinite",                 false,   Start{infinity},  true,    std::nullopt, {"event started indefinitely"}},
        SessionCase{"StopEndsTheSession",            true,    Stop{},           false,   std::nullopt, {"event stopped"}},
        SessionCase{"StopWhileIdleLogsNothing",      false,   Stop{},           false,   std::nullopt, {}},
        SessionCase{"TickKeepsTheSession",           true,    Tick{},           true,    2.0,          {}}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(URLExecute, StartWhileFollowsTheProcessAndARefusalLeavesTheSession) {
    processes.launch(4242, "make");
    execute(StartWhile{4242}, controller, windows);
    ASSERT_TRUE(controller.watch());
    EXPECT_EQ(controller.watch()->pid, 4242);

    controller.start(2);
    record.lines.clear();
    execute(StartWhile{999}, controller, windows);
    EXPECT_EQ(hoursLeft(), 2.0);
    EXPECT_FALSE(controller.watch());
    EXPECT_TRUE(record.lines.isEmpty());
}

TEST_F(URLExecute, TickRefreshesTheReading) {
    const int readsBefore = power.reads;
    power.reading.batteryPercent = 64;
    execute(Tick{}, controller, windows);
    EXPECT_EQ(power.reads, readsBefore + 1);
    EXPECT_EQ(controller.reading().batteryPercent, 64);
}

TEST_F(URLExecute, ToggleStartsForTheDefaultDurationAndConfirms) {
    execute(Toggle{}, controller, windows);
    EXPECT_EQ(hoursLeft(), 8.0);
    EXPECT_EQ(windows.calls, QStringList{"showToggleConfirmation on"});
}

// The window commands, in the order the windows receive them; the session is left alone.
struct WindowCase {
    const char* name;
    Command command;
    QStringList calls;
};

class URLWindows : public URLExecute, public testing::WithParamInterface<WindowCase> {};

TEST_P(URLWindows, AskTheWindowsInOrder) {
    const int readsBefore = power.reads;
    execute(GetParam().command, controller, windows);
    EXPECT_EQ(windows.calls, GetParam().calls);
    EXPECT_FALSE(controller.isActive());
    EXPECT_EQ(power.reads, readsBefore) << "no tick";
}

INSTANTIATE_TEST_SUITE_P(
    Commands, URLWindows,
    testing::Values(
        WindowCase{"Welcome", Welcome{}, {"showWelcome", "activate"}},
        WindowCase{"Preferences", Preferences{}, {"activate", "openSettings"}},
        WindowCase{"Open", Open{}, {"activate", "showMainWindow"}},
        WindowCase{"OpenPane", Open{QStringLiteral("activity")}, {"activate", "showMainWindow activity"}},
        WindowCase{"OpenEmptyPane", Open{QString()}, {"activate", "showMainWindow "}}),
    [](const auto& info) { return std::string(info.param.name); });

// The settings changed, in order; the store holds each one written.
struct SettingsCase {
    const char* name;
    Settings command;
    QStringList changed;
    bool keepScreenOn;
    bool heatGuard;
};

class URLSettings : public URLExecute, public testing::WithParamInterface<SettingsCase> {};

TEST_P(URLSettings, WriteOnlyTheGivenSettingsScreenFirst) {
    controller.setKeepScreenOn(false);
    controller.setHeatGuard(false);
    QStringList changed;
    QObject::connect(&controller, &AwakeController::keepScreenOnChanged, [&] { changed << "keepScreenOn"; });
    QObject::connect(&controller, &AwakeController::heatGuardChanged, [&] { changed << "heatGuard"; });
    QStringList written;
    QObject::connect(&settings, &SettingsStore::changed, [&](const QString& key) { written << key; });

    execute(GetParam().command, controller, windows);

    EXPECT_EQ(changed, GetParam().changed);
    EXPECT_EQ(written, GetParam().changed);
    EXPECT_EQ(controller.keepScreenOn(), GetParam().keepScreenOn);
    EXPECT_EQ(controller.heatGuard(), GetParam().heatGuard);
    EXPECT_EQ(settings.boolValue(QStringLiteral("keepScreenOn")), GetParam().keepScreenOn);
    EXPECT_EQ(settings.boolValue(QStringLiteral("heatGuard")), GetParam().heatGuard);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, URLSettings,
    testing::Values(SettingsCase{"Both", Settings{true, true}, {"keepScreenOn", "heatGuard"}, true, true},
                    SettingsCase{"ScreenOnly", Settings{true, {}}, {"keepScreenOn"}, true, false},
                    SettingsCase{"HeatGuardOnly", Settings{{}, true}, {"heatGuard"}, false, true},
                    SettingsCase{"None", Settings{}, {}, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(URLExecute, ScreenOffDuringASessionReleasesTheDisplayAtOnce) {
    controller.start(1);
    ASSERT_TRUE(assertions.held(PowerAssertions::Kind::Display));
    execute(Settings{false, {}}, controller, windows);
    EXPECT_FALSE(assertions.held(PowerAssertions::Kind::Display));
    EXPECT_TRUE(assertions.held(PowerAssertions::Kind::System));
}

class URLHandle : public testing::Test, public ControllerFixture {};

TEST_F(URLHandle, UrlsAreHandledInTheOrderGiven) {
    URLCommand::handle(u"glowmere://start?hours=2", controller, windows);
    clock.advance(600);
    record.lines.clear();

    for (const char16_t* url : {u"glowmere://stop", u"glowmere://start?hours=1"})
        URLCommand::handle(url, controller, windows);

    EXPECT_EQ(sessionLines(), QStringList({"event stopped", "event started until 10:40 AM"}));
    EXPECT_EQ(hoursLeft(), 1.0);
}

TEST_F(URLHandle, ToggleTwiceStartsAndStops) {
    URLCommand::handle(u"glowmere://toggle", controller, windows);
    EXPECT_TRUE(controller.isActive());
    URLCommand::handle(u"glowmere://toggle", controller, windows);
    EXPECT_FALSE(controller.isActive());
    EXPECT_EQ(windows.calls, QStringList({"showToggleConfirmation on", "showToggleConfirmation off"}));
    EXPECT_EQ(sessionLines(), QStringList({"event started until 5:30 PM", "event stopped"}));
}

} // namespace
