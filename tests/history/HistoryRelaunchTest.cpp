#include "ActivityRecorder.h"
#include "AwakeController.h"
#include "Fakes.h"
#include "History.h"
#include "HistoryTesting.h"
#include "Log.h"
#include "SettingsStore.h"
#include "StatusFile.h"

#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

// The real engine writes through the real log while one history listens live; a history built from the
// file afterwards must be the same, line for line. The run crosses the night the clocks go back.
class HistoryRelaunch : public testing::Test {
protected:
    void launch() {
        controller =
            std::make_unique<AwakeController>(settings, EnginePorts{clock, power, assertions, notifications,
                                                                    ticker, recorder, processes, fullScreen});
    }

    // Ticks every 30 s for `minutes`, at `tempC`.
    void run(int minutes, double tempC) {
        power.reading.batteryTempC = tempC;
        for (int i = 0; i < minutes * 2; ++i) {
            clock.advance(30);
            ticker.fire();
        }
    }

    QTemporaryDir dir;
    FakeClock clock{QDateTime(QDate(2025, 10, 25), QTime(23, 40), Qt::LocalTime)};
    SettingsStore settings{dir.filePath("settings.json")};
    FakePowerSource power;
    RecordingAssertions assertions;
    RecordingNotifications notifications;
    ManualTicker ticker;
    FakeProcessWatch processes;
    FakeFullScreenWatch fullScreen;
    Log log{dir.filePath("glowmere.log"), clock};
    StatusFile status{dir.filePath("status.json"), clock};
    ActivityRecorder recorder{log, status};
    std::unique_ptr<AwakeController> controller;
};

TEST_F(HistoryRelaunch, HistoryRebuiltFromTheFileEqualsTheLiveOne) {
    History live(log.filePath(), clock);
    QObject::connect(&log, &Log::lineAppended, &live, &History::ingest);
    power.reading = PowerReading{80, true, true, std::nullopt, 33.0, ThermalState::Nominal};

    launch();
    run(30, 33.0);
    controller->start(2);
    run(20, 33.0);
    run(10, 41.0);  // the screen rests
    run(10, 46.0);  // everything is released
    run(100, 34.0); // cooled down, then the time limit
    run(20, 33.0);
    controller->start(0);
    run(30, 33.0);
    controller.reset(); // quit during the session ...
    clock.advance(20 * 60);
    launch(); // ... and come back to it
    run(40, 33.0);
    controller->stop(QStringLiteral("stopped"));
    run(15, 33.0);

    ASSERT_GE(live.sessions().size(), 2);
    ASSERT_GE(live.saves().size(), 1);
    ASSERT_GE(live.samples().size(), 100);
    EXPECT_EQ(live.sessions().first().endReason, History::Session::EndReason::TimeUp);
    EXPECT_EQ(live.sessions().last().endReason, History::Session::EndReason::Stopped);
    EXPECT_EQ(live.saves().first().severity, History::Save::Severity::CooledDown);

    const History rebuilt(log.filePath(), clock);
    EXPECT_EQ(rebuilt.samples(), live.samples());
    EXPECT_EQ(rebuilt.sessions(), live.sessions());
    EXPECT_EQ(rebuilt.saves(), live.saves());
}

// The program's start with a long log: the history reads it in the background while the engine, launched
// beside it, resumes its session and writes more lines. Once read, the history holds every line once, in
// order, like one that listened all along; a window made before then shows the whole history after it.
TEST_F(HistoryRelaunch, HistoryReadInTheBackgroundTakesTheLinesWrittenMeanwhileOnce) {
    History live(log.filePath(), clock);
    QObject::connect(&log, &Log::lineAppended, &live, &History::ingest);
    power.reading = PowerReading{80, true, true, std::nullopt, 33.0, ThermalState::Nominal};
    launch();
    controller->start(0);
    run(60, 33.0);
    run(5, 41.0);       // the screen rests ...
    controller.reset(); // ... when the program quits
    clock.advance(5 * 60);

    History history(log.filePath(), clock, History::Read::InBackground);
    QObject::connect(&log, &Log::lineAppended, &history, &History::ingest);
    QList<History::Session> shown; // what a window made now shows, redrawn on every change
    const auto redraw = [&] { shown = history.visibleSessions(); };
    redraw();
    QObject::connect(&history, &History::changed, redraw);
    QSignalSpy loaded(&history, &History::loaded);
    QSignalSpy appended(&log, &Log::lineAppended);

    launch(); // resumes the session
    run(10, 46.0);
    ASSERT_GE(appended.count(), 6) << "resumed, level, heat guard and samples";
    EXPECT_FALSE(history.isLoaded());
    EXPECT_TRUE(history.samples().isEmpty() && history.sessions().isEmpty() && history.saves().isEmpty());
    EXPECT_TRUE(shown.isEmpty());

    ASSERT_TRUE(loaded.wait(30'000));
    EXPECT_TRUE(history.isLoaded());
    EXPECT_EQ(history.samples(), live.samples());
    EXPECT_EQ(history.sessions(), live.sessions());
    EXPECT_EQ(history.saves(), live.saves());
    EXPECT_EQ(shown, live.visibleSessions());
    ASSERT_EQ(history.sessions().size(), 1) << "resumed, not a second session";
    EXPECT_EQ(history.saves().size(), 1);
    EXPECT_EQ(history.saves().first().severity, History::Save::Severity::CooledDown);

    // From now on lines reach it at once.
    run(2, 33.0);
    EXPECT_EQ(history.samples(), live.samples());
    EXPECT_EQ(shown, live.visibleSessions());
}
