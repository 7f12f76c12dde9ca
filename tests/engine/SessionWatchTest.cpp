#include "ControllerFixture.h"
#include "SettingsKeys.h"
#include "SettingsStore.h"

#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

// Sessions that last as long as a process runs: asked for by pid, or started by a listed app.
class SessionWatchTest : public ControllerFixture {
protected:
    bool watchStored() const { return settings.value(SettingsKeys::watchPid).isValid(); }
};

TEST_F(SessionWatchTest, RunsWithoutEndUntilItsProcessEnds) {
    AwakeController& c = make();
    processes.launch(4242, "make");
    takeLines();
    EXPECT_EQ(c.keepAwakeWhile(4242), std::nullopt);
    EXPECT_TRUE(c.isActive());
    EXPECT_FALSE(c.endDate());
    EXPECT_EQ(c.watch(), (SessionWatch{SessionWatch::Kind::Process, "make", 4242}));
    EXPECT_EQ(takeLines(), QStringList({"event started indefinitely", "event watching make (process 4242)",
                                        "event level: screenAndSystem"}));
    EXPECT_TRUE(watchStored());

    QSignalSpy watchChanged(&c, &AwakeController::watchChanged);
    processes.end(4242);
    EXPECT_FALSE(c.isActive());
    EXPECT_FALSE(c.watch());
    EXPECT_EQ(watchChanged.count(), 1);
    EXPECT_EQ(takeLines(), QStringList({"event stopped (process ended)", "event level: off"}));
    EXPECT_FALSE(watchStored());
    EXPECT_FALSE(settings.boolValue(SettingsKeys::active));
}

struct RefusalCase {
    const char* name;
    qint64 pid;
    const char* reason;
};

class WatchRefusalTest : public SessionWatchTest, public testing::WithParamInterface<RefusalCase> {};

TEST_P(WatchRefusalTest, ARefusedProcessLeavesTheRunningSessionAlone) {
    AwakeController& c = make();
    processes.launchForeign(1);
    processes.launch(300, "make");
    processes.end(300);
    c.start(2);
    const std::optional<QDateTime> end = c.endDate();
    takeLines();
    EXPECT_EQ(c.keepAwakeWhile(GetParam().pid), QString::fromUtf8(GetParam().reason));
    EXPECT_TRUE(c.isActive());
    EXPECT_EQ(c.endDate(), end);
    EXPECT_FALSE(c.watch());
    EXPECT_TRUE(record.lines.isEmpty());
    EXPECT_EQ(processes.followerCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Processes, WatchRefusalTest,
                         testing::Values(RefusalCase{"missing", 999, "no process 999 is running"},
                                         RefusalCase{"ended", 300, "no process 300 is running"},
                                         RefusalCase{"foreign", 1, "process 1 belongs to another user"}),
                         [](const testing::TestParamInfo<RefusalCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(SessionWatchTest, ATimedStartDropsTheWatchAndOutlivesTheProcess) {
    AwakeController& c = make();
    processes.launch(50, "rsync");
    c.keepAwakeWhile(50);
    c.start(1);
    EXPECT_FALSE(c.watch());
    EXPECT_EQ(processes.followerCount(), 0);
    EXPECT_FALSE(watchStored());
    takeLines();
    processes.end(50);
    EXPECT_TRUE(c.isActive()) << "only the session the watch started ends with its process";
    EXPECT_TRUE(record.lines.isEmpty());
}

TEST_F(SessionWatchTest, AnotherWatchReplacesTheFirst) {
    AwakeController& c = make();
    processes.launch(50, "rsync");
    processes.launch(60, "ffmpeg");
    c.keepAwakeWhile(50);
    c.keepAwakeWhile(60);
    EXPECT_EQ(c.watch()->name, "ffmpeg");
    processes.end(50);
    EXPECT_TRUE(c.isActive());
    processes.end(60);
    EXPECT_FALSE(c.isActive());
}

TEST_F(SessionWatchTest, StoppingDropsTheWatch) {
    AwakeController& c = make();
    processes.launch(50, "rsync");
    c.keepAwakeWhile(50);
    c.stop("stopped");
    EXPECT_FALSE(c.watch());
    EXPECT_EQ(processes.followerCount(), 0);
    EXPECT_FALSE(watchStored());
}

TEST_F(SessionWatchTest, HeatGuardAndBatteryFloorActOnAWatchedSession) {
    AwakeController& c = make();
    processes.launch(50, "make");
    c.keepAwakeWhile(50);
    power.reading.batteryTempC = 46;
    ticker.fire();
    EXPECT_EQ(c.level(), AwakeLevel::Cooling);
    EXPECT_TRUE(c.watch()) << "the heat guard backs off; the session goes on";

    power.reading.batteryTempC = 30;
    power.reading.onACPower = false;
    power.reading.batteryPercent = 15;
    takeLines();
    ticker.fire();
    EXPECT_FALSE(c.isActive());
    EXPECT_EQ(record.lines.first(), "event stopped (low battery)");
    EXPECT_EQ(processes.followerCount(), 0);
}

struct ResumeCase {
    const char* name;
    bool stillRuns;
    bool sameIdentity;
    bool resumes;
};

class WatchResumeTest : public SessionWatchTest, public testing::WithParamInterface<ResumeCase> {};

TEST_P(WatchResumeTest, ARestartFollowsTheProcessAgainOnlyWhileItRuns) {
    processes.launch(77, "make");
    make().keepAwakeWhile(77);
    controller.reset();
    if (!GetParam().stillRuns)
        processes.end(77);
    if (!GetParam().sameIdentity) {
        processes.end(77);
        processes.launch(77, "bash"); // the id reused by another process
    }
    record.lines.clear();

    AwakeController& c = make();
    EXPECT_EQ(c.isActive(), GetParam().resumes);
    if (GetParam().resumes) {
        EXPECT_EQ(record.lines.mid(0, 2),
                  QStringList({"event resumed indefinitely", "event watching make (process 77)"}));
        processes.end(77);
        EXPECT_FALSE(c.isActive());
        EXPECT_EQ(record.lines.at(record.lines.size() - 2), "event stopped (process ended)");
    } else {
        EXPECT_TRUE(record.lines.isEmpty()) << "dropped quietly, as a session that ran out";
        EXPECT_FALSE(settings.boolValue(SettingsKeys::active));
        EXPECT_FALSE(watchStored());
    }
}

INSTANTIATE_TEST_SUITE_P(Restarts, WatchResumeTest,
                         testing::Values(ResumeCase{"running", true, true, true},
                                         ResumeCase{"ended", false, true, false},
                                         ResumeCase{"idReused", true, false, false}),
                         [](const testing::TestParamInfo<ResumeCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(SessionWatchTest, AListedAppStartsASessionAtTheTickAndEndsItWhenClosed) {
    AwakeController& c = make();
    c.setKeepAwakeApps({" firefox ", "vlc", "", "vlc"});
    EXPECT_EQ(c.keepAwakeApps(), QStringList({"firefox", "vlc"}));
    EXPECT_EQ(settings.textValue(SettingsKeys::keepAwakeApps), "firefox\nvlc");
    EXPECT_FALSE(c.isActive());

    processes.launch(7, "firefox");
    takeLines();
    ticker.fire();
    EXPECT_TRUE(c.isActive());
    EXPECT_EQ(c.watch(), (SessionWatch{SessionWatch::Kind::App, "firefox", 7}));
    EXPECT_EQ(record.lines.mid(0, 2),
              QStringList({"event started indefinitely", "event watching app firefox (process 7)"}));

    takeLines();
    processes.end(7);
    EXPECT_FALSE(c.isActive());
    EXPECT_EQ(record.lines.first(), "event stopped (app closed)");
    ticker.fire();
    EXPECT_FALSE(c.isActive());
}

TEST_F(SessionWatchTest, AnotherListedAppCarriesTheSessionOn) {
    AwakeController& c = make();
    c.setKeepAwakeApps({"firefox", "vlc"});
    processes.launch(7, "firefox");
    processes.launch(8, "vlc");
    ticker.fire();
    const std::optional<QDateTime> start = c.startDate();
    processes.end(c.watch()->pid);
    EXPECT_TRUE(c.isActive());
    EXPECT_EQ(c.startDate(), start);
    EXPECT_EQ(c.watch()->kind, SessionWatch::Kind::App);
    processes.end(c.watch()->pid);
    EXPECT_FALSE(c.isActive());
}

TEST_F(SessionWatchTest, AListedAppNeverReplacesAnotherSession) {
    AwakeController& c = make();
    c.setKeepAwakeApps({"firefox"});
    c.start(1);
    processes.launch(7, "firefox");
    ticker.fire();
    EXPECT_FALSE(c.watch());
    EXPECT_TRUE(c.endDate());
}

TEST_F(SessionWatchTest, AnAppSessionTheUserStoppedStaysStoppedUntilTheAppStartsAgain) {
    AwakeController& c = make();
    c.setKeepAwakeApps({"firefox"});
    processes.launch(7, "firefox");
    ticker.fire();
    c.stop("stopped");
    ticker.fire();
    EXPECT_FALSE(c.isActive());

    processes.end(7);
    ticker.fire();
    processes.launch(9, "firefox");
    ticker.fire();
    EXPECT_TRUE(c.isActive());
}

TEST_F(SessionWatchTest, NoAppSessionStartsAtTheBatteryFloor) {
    AwakeController& c = make();
    power.reading.onACPower = false;
    power.reading.batteryPercent = 10;
    processes.launch(7, "firefox");
    c.setKeepAwakeApps({"firefox"});
    ticker.fire();
    EXPECT_FALSE(c.isActive());
    EXPECT_TRUE(record.lines.isEmpty());
}
