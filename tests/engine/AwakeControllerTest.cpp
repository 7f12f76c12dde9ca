/*
 * Runs one controller on a fake clock, ticker, power reading and assertion recorder, and checks
 * the log lines, stored settings, notifications and held assertions that result. Settings the
 * controller must load are written before make(), because its constructor reads them. A test then
 * changes the clock or the reading and lets a tick act on it, through the ticker, tick() or a
 * setter. The expected clock times all count from a start at 9:30 AM.
 */
#include "ControllerFixture.h"
#include "SettingsKeys.h"
#include "SettingsStore.h"

#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

#include <limits>
#include <memory>

using Kind = PowerAssertions::Kind;
using Call = RecordingAssertions::Call;

class ControllerTest : public ControllerFixture {
protected:
    // Leaves behind what a running controller would have stored, so it has to run before make().
    // The start lies one hour back, and a negative endInSeconds puts the end in the past. An empty
    // endInSeconds stores no end at all.
    void storeSession(std::optional<double> endInSeconds, bool withStart = true) {
        settings.setValue(SettingsKeys::active, true);
        if (withStart)
            settings.setValue(SettingsKeys::startDate, clock.now().addSecs(-3600));
        if (endInSeconds)
            settings.setValue(SettingsKeys::endDate, clock.now().addSecs(static_cast<qint64>(*endInSeconds)));
    }
};

TEST_F(ControllerTest, FirstLaunchUsesTheRegisteredDefaultsAndStaysIdle) {
    AwakeController& c = make();
    EXPECT_TRUE(c.keepScreenOn());
    EXPECT_TRUE(c.heatGuard());
    EXPECT_EQ(c.sensitivity(), HeatSensitivity::Balanced);
    EXPECT_EQ(c.defaultHours(), 8.0);
    EXPECT_EQ(c.batteryFloor(), 20);
    EXPECT_FALSE(c.isActive());
    EXPECT_EQ(c.level(), AwakeLevel::Off);
    EXPECT_EQ(ticker.interval, std::chrono::seconds(300)) << "idle, only the sample is due";
    EXPECT_TRUE(record.lines.isEmpty());
    // Construction already makes one pass with a status write and a sample check, but an unchanged
    // Off level gives no log line.
    EXPECT_EQ(record.statusWrites, 1);
    EXPECT_EQ(record.sampleChecks, 1);
    EXPECT_TRUE(assertions.calls.empty());
    EXPECT_FALSE(QFile::exists(settings.filePath())) << "defaults are never written";
}

TEST_F(ControllerTest, TicksComeEvery30SecondsOnlyWhileSomethingNeedsThem) {
    using std::chrono::seconds;
    AwakeController& c = make();
    struct Step {
        const char* what;
        std::function<void()> change;
        seconds interval;
    };
    // The steps share one controller and each undoes the one before, so their order matters: 300
    // seconds is proved only by coming back from 30.
    const Step steps[] = {
        {"a session", [&] { c.start(1); }, seconds(30)},
        {"its end", [&] { c.stop(QStringLiteral("stopped")); }, seconds(300)},
        {"a window showing the reading", [&] { c.setReadingOnScreen(true); }, seconds(30)},
        {"the window gone", [&] { c.setReadingOnScreen(false); }, seconds(300)},
        {"apps to look for", [&] { c.setKeepAwakeApps({"make"}); }, seconds(30)},
        {"no apps", [&] { c.setKeepAwakeApps({}); }, seconds(300)},
        {"a session that runs out",
         [&] {
             c.start(0.5);
             // Half an hour is 1800 seconds, so the clock stands exactly on the end, and that
             // already counts as run out.
             clock.advance(1800);
             ticker.fire();
         },
         seconds(300)},
    };
    for (const Step& step : steps) {
        step.change();
        EXPECT_EQ(ticker.interval, step.interval) << step.what;
    }
    // The earlier stop logs "event stopped", so this single line comes from the session that ran
    // out.
    EXPECT_EQ(record.lines.count("event time limit reached"), 1);
}

TEST_F(ControllerTest, UnknownStoredSensitivityFallsBackToBalanced) {
    // The stored raw value is "cautious" in lower case, so this spelling matches no level.
    settings.setValue(SettingsKeys::heatSensitivity, QStringLiteral("Cautious"));
    EXPECT_EQ(make().sensitivity(), HeatSensitivity::Balanced);
}

TEST_F(ControllerTest, RelaunchResumesASessionWhoseEndIsAhead) {
    storeSession(600);
    // Read back through the store before the controller exists, so the comparison uses the value
    // the controller will load.
    const QDateTime storedStart = *settings.dateValue(SettingsKeys::startDate);
    AwakeController& c = make();
    EXPECT_TRUE(c.isActive());
    EXPECT_EQ(c.startDate(), storedStart);
    EXPECT_EQ(record.lines, QStringList({"event resumed until 9:40 AM", "event level: screenAndSystem"}));
    EXPECT_TRUE(assertions.held(Kind::Display));
    EXPECT_TRUE(assertions.held(Kind::System));
}

// The end is 9:20, ten minutes ago. Unlike an end that passes while the controller runs, it brings
// neither a log line nor a notification.
TEST_F(ControllerTest, RelaunchDropsASessionThatRanOutSilently) {
    storeSession(-600);
    AwakeController& c = make();
    EXPECT_FALSE(c.isActive());
    EXPECT_FALSE(settings.boolValue(SettingsKeys::active));
    EXPECT_TRUE(settings.dateValue(SettingsKeys::endDate)) << "the stored dates stay";
    EXPECT_TRUE(record.lines.isEmpty());
    EXPECT_TRUE(notifications.posted.empty());
}

TEST_F(ControllerTest, RelaunchWithoutEndResumesIndefinitely) {
    storeSession(std::nullopt, false);
    AwakeController& c = make();
    EXPECT_TRUE(c.isActive());
    EXPECT_EQ(c.startDate(), clock.now()) << "a missing start resumes from now";
    EXPECT_FALSE(c.endDate());
    EXPECT_EQ(record.lines.first(), "event resumed indefinitely");
}

TEST_F(ControllerTest, StoredEndThatIsNotAPointInTimeCountsAsMissing) {
    settings.setValue(SettingsKeys::active, true);
    // Text that can't be read as a date gives an empty end, which resumes the session without a
    // limit instead of dropping it.
    settings.setValue(SettingsKeys::endDate, QStringLiteral("tomorrow"));
    EXPECT_FALSE(make().endDate());
    EXPECT_EQ(record.lines.first(), "event resumed indefinitely");
}

// endInSeconds counts from the moment of the start; empty means that the session must have no end.
struct StartCase {
    double hours;
    std::optional<qint64> endInSeconds;
    const char* line;
};

class StartTest : public ControllerTest, public testing::WithParamInterface<StartCase> {};

TEST_P(StartTest, StartSetsTheEndAndLogsIt) {
    AwakeController& c = make();
    c.start(GetParam().hours);
    EXPECT_TRUE(c.isActive());
    EXPECT_EQ(c.startDate(), clock.now());
    if (GetParam().endInSeconds)
        EXPECT_EQ(c.endDate(), clock.now().addSecs(*GetParam().endInSeconds));
    else
        EXPECT_FALSE(c.endDate());
    // Only the first line is compared, since the change of level is logged after it.
    EXPECT_EQ(record.lines.first(), QString::fromUtf8(GetParam().line));
    EXPECT_EQ(settings.boolValue(SettingsKeys::active), true);
    EXPECT_EQ(settings.dateValue(SettingsKeys::endDate).has_value(), GetParam().endInSeconds.has_value());
}

// From 9:30, 1.5 hours end at 11:00 AM and 8 hours at 5:30 PM. Zero, negative and non-finite
// lengths all mean no end. NaN needs a row of its own because every ordered comparison with it is
// false, so a plain test for hours <= 0 would let it through to the date arithmetic.
INSTANTIATE_TEST_SUITE_P(Lengths, StartTest,
                         testing::Values(StartCase{1.5, 5400, "event started until 11:00 AM"},
                                         StartCase{8, 8 * 3600, "event started until 5:30 PM"},
                                         StartCase{0, std::nullopt, "event started indefinitely"},
                                         StartCase{-2, std::nullopt, "event started indefinitely"},
                                         StartCase{std::numeric_limits<double>::quiet_NaN(), std::nullopt,
                                                   "event started indefinitely"},
                                         StartCase{std::numeric_limits<double>::infinity(), std::nullopt,
                                                   "event started indefinitely"}));

TEST_F(ControllerTest, StartingWhileRunningReplacesTheSessionWithoutAStopLine) {
    AwakeController& c = make();
    c.start(1);
    // 41 degrees is past the Balanced screen limit of 40, so the session being replaced is one in
    // which the heat guard has already acted.
    power.reading.batteryTempC = 41;
    ticker.fire();
    ASSERT_EQ(c.heatBackoff(), HeatBackoff::Screen);
    clock.advance(60);
    takeLines();
    c.start(2);
    EXPECT_EQ(c.startDate(), clock.now());
    EXPECT_FALSE(record.lines.contains("event stopped"));
    // The new session counts from 9:31, so two hours end at 11:31.
    EXPECT_EQ(record.lines.first(), "event started until 11:31 AM");
}

TEST_F(ControllerTest, ExtendAfterAnUntickedEndCountsFromNow) {
    AwakeController& c = make();
    c.start(1);
    // The end was 10:30 and it is now 10:32, with no tick in between to stop the session. One more
    // hour gives 11:32; counted from the old end it would be 11:30.
    clock.advance(3600 + 120);
    takeLines();
    c.extend(1);
    EXPECT_EQ(c.endDate(), clock.now().addSecs(3600));
    EXPECT_EQ(settings.dateValue(SettingsKeys::endDate), clock.now().addSecs(3600));
    EXPECT_EQ(record.lines.first(), "event extended until 11:32 AM");
    EXPECT_TRUE(c.isActive()) << "the tick after extending sees the new end";
}

TEST_F(ControllerTest, ExtendMovesAFutureEndAndLowersProgress) {
    AwakeController& c = make();
    c.start(1);
    clock.advance(1800);
    // Progress is elapsed time over the whole length: 1800 of 3600 seconds is 0.5, and after the
    // extension 1800 of 7200 is 0.25.
    EXPECT_DOUBLE_EQ(*c.progress(), 0.5);
    c.extend(1);
    EXPECT_EQ(c.endDate(), c.startDate()->addSecs(7200));
    EXPECT_DOUBLE_EQ(*c.progress(), 0.25);
}

TEST_F(ControllerTest, ExtendDoesNothingWhileIdleOrWithoutEnd) {
    AwakeController& c = make();
    c.extend(1);
    // Zero hours starts a session without an end, so the second extend finds a running session but
    // nothing to move.
    c.start(0);
    takeLines();
    c.extend(1);
    EXPECT_FALSE(c.endDate());
    EXPECT_TRUE(record.lines.isEmpty());
}

// Two reasons have wording of their own, "stopped" and "timeUp"; the other one tried here is put
// in brackets after "event stopped".
struct StopCase {
    const char* reason;
    const char* line;
};

class StopTest : public ControllerTest, public testing::WithParamInterface<StopCase> {};

TEST_P(StopTest, StopWritesItsReasonThenTheLevel) {
    AwakeController& c = make();
    c.start(2);
    takeLines();
    c.stop(GetParam().reason);
    EXPECT_EQ(record.lines, QStringList({QString::fromUtf8(GetParam().line), "event level: off"}));
    EXPECT_FALSE(c.isActive());
    EXPECT_FALSE(c.startDate());
    EXPECT_FALSE(settings.boolValue(SettingsKeys::active));
    // An invalid value means the key is gone. Stopping removes the dates, whereas dropping an
    // expired session at relaunch keeps them.
    EXPECT_FALSE(settings.value(SettingsKeys::startDate).isValid());
    EXPECT_FALSE(settings.value(SettingsKeys::endDate).isValid());
}

INSTANTIATE_TEST_SUITE_P(Reasons, StopTest,
                         testing::Values(StopCase{"stopped", "event stopped"},
                                         StopCase{"timeUp", "event time limit reached"},
                                         StopCase{"low battery", "event stopped (low battery)"}));

TEST_F(ControllerTest, StopWhileIdleWritesNothingButStillRewritesTheStatus) {
    AwakeController& c = make();
    const int writes = record.statusWrites;
    c.stop("stopped");
    EXPECT_TRUE(record.lines.isEmpty());
    EXPECT_EQ(record.statusWrites, writes + 1);
}

TEST_F(ControllerTest, TimeUpStopsOnTheNextTickWithNotificationAndNoSample) {
    AwakeController& c = make();
    c.start(2);
    takeLines();
    clock.advance(2 * 3600 + 5 * 60); // the end passed during a suspend
    // Taken just before the tick, so the comparison shows that a tick which ends the session
    // returns without a sample check.
    const int samples = record.sampleChecks;
    ticker.fire();
    EXPECT_FALSE(c.isActive());
    EXPECT_EQ(record.lines, QStringList({"event time limit reached", "event level: off"}));
    EXPECT_EQ(record.sampleChecks, samples);
    ASSERT_EQ(notifications.posted.size(), 1u);
    EXPECT_EQ(notifications.posted[0].title, "Your computer can sleep again");
    EXPECT_EQ(notifications.posted[0].body, "Glowmere's 2h session has ended.");
    ticker.fire();
    EXPECT_EQ(record.sampleChecks, samples + 1) << "the next tick samples again";
}

struct FloorCase {
    int floor;
    bool onAC;
    std::optional<int> percent;
    bool stops;
};

class BatteryFloorTest : public ControllerTest, public testing::WithParamInterface<FloorCase> {};

// The reading is in place before the start and no tick is fired afterwards, so start() itself has
// to apply the floor.
TEST_P(BatteryFloorTest, StopsOnlyOnBatteryAtOrBelowTheFloor) {
    const FloorCase& param = GetParam();
    settings.setValue(SettingsKeys::batteryFloor, param.floor);
    power.reading.onACPower = param.onAC;
    power.reading.batteryPercent = param.percent;
    AwakeController& c = make();
    c.start(4);
    EXPECT_EQ(c.isActive(), !param.stops);
    if (param.stops) {
        EXPECT_TRUE(record.lines.contains("event stopped (low battery)"));
        ASSERT_EQ(notifications.posted.size(), 1u);
        EXPECT_EQ(notifications.posted[0].title, "Battery low, so Glowmere stopped");
        // The first percent sign belongs to the placeholder and the last is literal, giving "20%".
        // Rows that stop must carry a percentage, since it is dereferenced here.
        EXPECT_EQ(notifications.posted[0].body,
                  QStringLiteral(
                      "Your battery reached %1%. Glowmere let your computer sleep normally to save power.")
                      .arg(*param.percent));
    } else {
        EXPECT_TRUE(notifications.posted.empty());
    }
}

// With a floor of 20, a charge of 20 stops the session and 21 does not, so the limit is inclusive.
// External power overrides the floor even at 5%. A floor of 0 switches the check off, and an
// unknown charge never counts as low.
INSTANTIATE_TEST_SUITE_P(Cases, BatteryFloorTest,
                         testing::Values(FloorCase{20, false, 20, true}, FloorCase{20, false, 21, false},
                                         FloorCase{20, false, 3, true}, FloorCase{20, true, 5, false},
                                         FloorCase{0, false, 1, false},
                                         FloorCase{20, false, std::nullopt, false}));

TEST_F(ControllerTest, ObserversHearOnlyRealChanges) {
    AwakeController& c = make();
    // The spies are attached after make(), so signals from construction are not counted.
    QSignalSpy readingSpy(&c, &AwakeController::readingChanged);
    QSignalSpy screenSpy(&c, &AwakeController::keepScreenOnChanged);
    QSignalSpy levelSpy(&c, &AwakeController::levelChanged);
    c.tick();
    EXPECT_EQ(readingSpy.count(), 0);
    power.reading.minutesToEmpty = 90;
    c.tick();
    EXPECT_EQ(readingSpy.count(), 1);
    // The setting is already true by default, so there is a write to the store but no signal.
    c.setKeepScreenOn(true);
    EXPECT_EQ(screenSpy.count(), 0);
    EXPECT_EQ(settings.value(SettingsKeys::keepScreenOn), QVariant(true))
        << "the write is stored even when unchanged";
    c.start(1);
    c.tick();
    // The start moves the level from Off to ScreenAndSystem; the tick derives the same level again
    // and stays silent.
    EXPECT_EQ(levelSpy.count(), 1);
}

TEST_F(ControllerTest, StatusLineAndMenuBarTexts) {
    AwakeController& c = make();
    // The first flag picks the wording: true reads "charging" here, while the last reading below
    // has it false and reads "on power".
    power.reading = {85, true, true, std::nullopt, 31.5, ThermalState::Nominal};
    c.tick();
    EXPECT_EQ(c.statusLine(), "Off · battery 85% charging · 31.5°C · thermal normal");
    EXPECT_EQ(c.menuBarSymbol(), "moon.zzz");
    EXPECT_EQ(c.menuBarTime(), "");

    c.start(8);
    clock.advance(60);
    // No tick has run since the clock moved, so the remaining time is worked out when the text is
    // asked for.
    EXPECT_EQ(c.statusLine(), "Awake (7h 59m left) · battery 85% charging · 31.5°C · thermal normal");
    EXPECT_EQ(c.menuBarTime(), "7:59");
    EXPECT_EQ(c.menuBarSymbol(), "flame.fill");

    // An empty reading has neither charge nor temperature, and both parts drop out of the line
    // instead of showing a placeholder.
    power.reading = {};
    c.setKeepScreenOn(false);
    c.start(0);
    EXPECT_EQ(c.statusLine(), "Awake (indefinitely) · screen may sleep · thermal normal");
    EXPECT_EQ(c.menuBarSymbol(), "flame");

    power.reading = {64, false, true, std::nullopt, 29.0, ThermalState::Fair};
    c.stop("stopped");
    c.tick();
    EXPECT_EQ(c.statusLine(), "Off · battery 64% on power · 29.0°C · thermal warm");
}

TEST_F(ControllerTest, MenuBarTimeRoundsUpToWholeMinutes) {
    AwakeController& c = make();
    c.start(8);
    EXPECT_EQ(c.menuBarTime(), "8:00");
    // 30 seconds are left, which rounds up to 0:01, so a running session doesn't show 0:00 before
    // its end. Exactly eight hours stays 8:00.
    clock.advance(8 * 3600 - 30);
    EXPECT_EQ(c.menuBarTime(), "0:01");
    EXPECT_EQ(c.remaining(), 30.0);
}

TEST_F(ControllerTest, ApplyTakesDisplayBeforeSystemAndReleasesInTheSameOrder) {
    AwakeController& c = make();
    c.start(1);
    c.stop("stopped");
    ASSERT_EQ(assertions.calls.size(), 4u);
    // The last field is the id handed out on creation, and each release must name the id of its
    // own kind.
    EXPECT_EQ(assertions.calls[0], (Call{Call::What::Create, Kind::Display, 1}));
    EXPECT_EQ(assertions.calls[1], (Call{Call::What::Create, Kind::System, 2}));
    EXPECT_EQ(assertions.calls[2], (Call{Call::What::Release, Kind::Display, 1}));
    EXPECT_EQ(assertions.calls[3], (Call{Call::What::Release, Kind::System, 2}));
    EXPECT_EQ(assertions.names, QStringList({"Glowmere is keeping your computer awake",
                                             "Glowmere is keeping your computer awake"}));
}

TEST_F(ControllerTest, IdleApplyMakesNoPlatformCallsAndNoLevelLine) {
    AwakeController& c = make();
    const int writes = record.statusWrites;
    c.tick();
    c.tick();
    EXPECT_TRUE(assertions.calls.empty());
    EXPECT_TRUE(record.lines.isEmpty());
    EXPECT_EQ(record.statusWrites, writes + 2);
}

TEST_F(ControllerTest, ScreenSettingOffReleasesOnlyTheDisplayAssertion) {
    AwakeController& c = make();
    c.start(1);
    takeLines();
    // Clears the recording only; both assertions stay held, so the release of id 1 still refers to
    // the display assertion from the start.
    assertions.calls.clear();
    c.setKeepScreenOn(false);
    EXPECT_EQ(assertions.calls, std::vector<Call>({{Call::What::Release, Kind::Display, 1}}));
    EXPECT_TRUE(assertions.held(Kind::System));
    EXPECT_EQ(record.lines, QStringList({"event level: systemOnly"}));
}

TEST_F(ControllerTest, RefusedCreateKeepsTheDerivedLevelAndIsRetriedOnTheNextTick) {
    AwakeController& c = make();
    assertions.refuse = true;
    c.start(1);
    EXPECT_EQ(c.level(), AwakeLevel::ScreenAndSystem);
    EXPECT_EQ(assertions.heldCount(), 0);
    ticker.fire();
    // The level is derived from the session and settings, not from what the platform granted, so
    // the retry finds it unchanged and logs nothing more.
    EXPECT_EQ(record.lines.count("event level: screenAndSystem"), 1);
    assertions.refuse = false;
    ticker.fire();
    EXPECT_EQ(assertions.heldCount(), 2);
    ticker.fire();
    // The two entries are the creates that succeeded; refused attempts are not recorded.
    EXPECT_EQ(assertions.calls.size(), 2u) << "a held assertion is never re-created";
}

// An empty tempC stands for a machine that reports no battery temperature, leaving only the
// thermal state to judge by.
struct HeatStep {
    std::optional<double> tempC;
    ThermalState thermal;
    HeatBackoff expected;
};

// Steps through one session; each row is one tick.
struct HeatScenario {
    const char* name;
    HeatSensitivity sensitivity;
    std::vector<HeatStep> steps;
};

class HeatGuardTest : public ControllerTest, public testing::WithParamInterface<HeatScenario> {};

TEST_P(HeatGuardTest, FollowsTheHysteresis) {
    // Stored before make(), so the limits are loaded with the controller and no setter runs a tick
    // ahead of the first row.
    settings.setValue(SettingsKeys::heatSensitivity, rawValue(GetParam().sensitivity));
    AwakeController& c = make();
    // No end, so no time limit can stop the session between rows.
    c.start(0);
    int row = 0;
    for (const HeatStep& step : GetParam().steps) {
        power.reading.batteryTempC = step.tempC;
        power.reading.thermal = step.thermal;
        ticker.fire();
        EXPECT_EQ(c.heatBackoff(), step.expected) << "row " << row;
        ++row;
    }
}

constexpr auto N = ThermalState::Nominal;
constexpr auto F = ThermalState::Fair;
constexpr auto S = ThermalState::Serious;
constexpr auto C = ThermalState::Critical;
constexpr auto none = HeatBackoff::None;
constexpr auto screen = HeatBackoff::Screen;
constexpr auto all = HeatBackoff::All;

// Backing off and resuming have separate limits. Balanced rests the screen at 40, releases
// everything at 45 and resumes at 36, so 37 still holds after 45, and 41 does not step down from
// All to Screen. Relaxed acts at 42 and 47 and has resumed by 38; Cautious acts at 38 and 43 and
// resumes at 34 but not at 34.5. A Serious state rests the screen even at 30 degrees, and Critical
// releases everything without a temperature. The last argument names the cases; GoogleTest needs
// unique names of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Scenarios, HeatGuardTest,
    testing::Values(HeatScenario{"BalancedUpAndDown",
                                 HeatSensitivity::Balanced,
                                 {{39.9, N, none},
                                  {40.0, N, screen},
                                  {44.9, N, screen},
                                  {45.0, N, all},
                                  {37, N, all},
                                  {36.0, N, none}}},
                    HeatScenario{"ScreenHoldsAboveResume",
                                 HeatSensitivity::Balanced,
                                 {{41, F, screen}, {38, N, screen}, {36.5, N, screen}, {36, N, none}}},
                    HeatScenario{"AllNeverStepsDownToScreen",
                                 HeatSensitivity::Balanced,
                                 {{46, N, all}, {41, N, all}, {38, N, all}, {35, N, none}}},
                    HeatScenario{"SeriousAtThirtyDegrees",
                                 HeatSensitivity::Balanced,
                                 {{30, S, screen}, {30, S, screen}, {30, F, none}}},
                    HeatScenario{"SeriousHoldsUntilCooled",
                                 HeatSensitivity::Balanced,
                                 {{30, S, screen}, {38, N, screen}, {36, N, none}}},
                    HeatScenario{"CriticalWithoutTemperature",
                                 HeatSensitivity::Balanced,
                                 {{std::nullopt, C, all}, {std::nullopt, C, all}, {std::nullopt, N, none}}},
                    HeatScenario{"RelaxedWaitsLonger",
                                 HeatSensitivity::Relaxed,
                                 {{41, N, none}, {42, N, screen}, {47, N, all}, {38, N, none}}},
                    HeatScenario{"CautiousActsEarlier",
                                 HeatSensitivity::Cautious,
                                 {{38, N, screen}, {43, N, all}, {34.5, N, all}, {34, N, none}}}),
    [](const testing::TestParamInfo<HeatScenario>& info) { return info.param.name; });

TEST_F(ControllerTest, HeatGuardLogsBeforeTheLevelAndNotifiesWithTheTemperature) {
    AwakeController& c = make();
    c.start(0);
    takeLines();
    // Notifications round to whole degrees, so 40.6 appears as 41 and 45.2 as 45, while the status
    // line keeps one decimal.
    power.reading.batteryTempC = 40.6;
    ticker.fire();
    EXPECT_EQ(record.lines, QStringList({"event heat guard: none -> screen", "event level: systemOnly"}));
    power.reading.batteryTempC = 45.2;
    ticker.fire();
    // 30 is below the resume limit of 36, so the guard goes from All straight to None and posts
    // the third message.
    power.reading.batteryTempC = 30;
    ticker.fire();
    EXPECT_EQ(c.level(), AwakeLevel::ScreenAndSystem);

    ASSERT_EQ(notifications.posted.size(), 3u);
    EXPECT_EQ(notifications.posted[0].title, "Your computer is running warm");
    EXPECT_EQ(notifications.posted[0].body,
              "Glowmere is letting the screen rest (41°C). Your computer stays awake.");
    EXPECT_EQ(notifications.posted[1].title, "Letting your computer cool down");
    EXPECT_EQ(
        notifications.posted[1].body,
        "Your computer got too hot (45°C). Glowmere let it sleep and will pick up again once it cools.");
    EXPECT_EQ(notifications.posted[2].title, "Back to normal");
    EXPECT_EQ(notifications.posted[2].body,
              "Your computer has cooled down. Glowmere is keeping it awake again.");
}

TEST_F(ControllerTest, CriticalWithoutTemperatureLeavesTheTemperatureOutOfTheText) {
    AwakeController& c = make();
    c.start(0);
    // The reading has no temperature, so the bracketed degrees vanish from the message and the
    // status line has no such part either.
    power.reading.thermal = ThermalState::Critical;
    ticker.fire();
    EXPECT_EQ(c.level(), AwakeLevel::Cooling);
    EXPECT_EQ(c.menuBarSymbol(), "snowflake");
    EXPECT_EQ(c.statusLine(), "Awake (indefinitely) · released everything to cool down · thermal critical");
    ASSERT_EQ(notifications.posted.size(), 1u);
    EXPECT_EQ(notifications.posted[0].body,
              "Your computer got too hot. Glowmere let it sleep and will pick up again once it cools.");
    EXPECT_EQ(assertions.heldCount(), 0);
}

TEST_F(ControllerTest, SwitchingTheGuardOffAtAllRetakesTheAssertionsSilently) {
    AwakeController& c = make();
    c.start(0);
    power.reading.batteryTempC = 46;
    ticker.fire();
    ASSERT_EQ(c.level(), AwakeLevel::Cooling);
    takeLines();
    // The step to Cooling posted a message of its own, which must go before the check that
    // switching off posts none.
    notifications.posted.clear();

    // The reading is still 46 degrees, so the backoff ends because of the setting and not because
    // anything cooled.
    c.setHeatGuard(false);
    EXPECT_EQ(c.heatBackoff(), HeatBackoff::None);
    EXPECT_EQ(c.level(), AwakeLevel::ScreenAndSystem);
    EXPECT_EQ(record.lines, QStringList({"event level: screenAndSystem"}));
    EXPECT_TRUE(notifications.posted.empty());
    EXPECT_EQ(assertions.heldCount(), 2);
}

TEST_F(ControllerTest, ScreenOnWhileTheGuardRestsTheScreenChangesNothingButIsStored) {
    AwakeController& c = make();
    c.start(0);
    power.reading.batteryTempC = 41;
    ticker.fire();
    takeLines();
    const int writes = record.statusWrites;
    // The setting was already on and the guard's backoff outranks it, so the level stays
    // SystemOnly; the pass behind the setter still rewrites the status once.
    c.setKeepScreenOn(true);
    EXPECT_EQ(c.level(), AwakeLevel::SystemOnly);
    EXPECT_EQ(c.menuBarSymbol(), "thermometer.sun");
    EXPECT_EQ(c.statusLine(),
              "Awake (indefinitely) · screen released to cool down · 41.0°C · thermal normal");
    EXPECT_TRUE(record.lines.isEmpty());
    EXPECT_EQ(record.statusWrites, writes + 1);
}

TEST_F(ControllerTest, NotificationsSettingOffSilencesTheGuardButNotItsLog) {
    // Must be stored before the start, because permission is expected not to be asked for while
    // notifications are off.
    settings.setValue(SettingsKeys::notifications, false);
    AwakeController& c = make();
    c.start(0);
    EXPECT_EQ(notifications.permissionRequests, 0);
    power.reading.batteryTempC = 41;
    ticker.fire();
    EXPECT_TRUE(record.lines.contains("event heat guard: none -> screen"));
    EXPECT_TRUE(notifications.posted.empty());
}

TEST_F(ControllerTest, SensitivitySetterStoresTheRawValueAndTicks) {
    AwakeController& c = make();
    c.start(0);
    // 39 lies below the Balanced limit of 40 but above the Cautious one of 38. The backoff changes
    // with no further ticker.fire(), so the setter runs a tick itself.
    power.reading.batteryTempC = 39;
    ticker.fire();
    ASSERT_EQ(c.heatBackoff(), HeatBackoff::None);
    c.setSensitivity(HeatSensitivity::Cautious);
    EXPECT_EQ(settings.textValue(SettingsKeys::heatSensitivity), "cautious");
    EXPECT_EQ(c.heatBackoff(), HeatBackoff::Screen);
}
