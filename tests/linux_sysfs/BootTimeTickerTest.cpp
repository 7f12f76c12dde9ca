/*
 * Checks a repeating timer in real time. Its callback runs only from the Qt event loop, so tests
 * that need ticks pump the loop with processEventsUntil, while tests about missed time block the
 * thread with a sleep so that no tick can be delivered.
 */
#include "BootTimeTicker.h"
#include "Testing.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

using namespace std::chrono_literals;

TEST(BootTimeTicker, TicksRepeatedly) {
    BootTimeTicker ticker;
    int ticks = 0;
    ticker.startEvery(20ms, [&] { ++ticks; });
    EXPECT_TRUE(ticker.isRunning());
    EXPECT_TRUE(processEventsUntil([&] { return ticks >= 3; }));
}

TEST(BootTimeTicker, NothingBeforeTheEventLoopRuns) {
    BootTimeTicker ticker;
    int ticks = 0;
    ticker.startEvery(10ms, [&] { ++ticks; });
    std::this_thread::sleep_for(30ms);
    EXPECT_EQ(ticks, 0);
}

// Like a resume from suspend: however many intervals passed unseen, one tick comes.
TEST(BootTimeTicker, MissedIntervalsGiveOneTick) {
    BootTimeTicker ticker;
    int ticks = 0;
    ticker.startEvery(100ms, [&] { ++ticks; });
    // The sleep covers four whole intervals of 100 ms, so a ticker that queued every expiry would
    // give 4 ticks instead of 1.
    std::this_thread::sleep_for(450ms);
    QCoreApplication::processEvents();
    EXPECT_EQ(ticks, 1);
}

TEST(BootTimeTicker, StartingAgainReplacesTheCallback) {
    BootTimeTicker ticker;
    int first = 0;
    int second = 0;
    // An hour cannot pass within the test, so the first callback is never due.
    ticker.startEvery(1h, [&] { ++first; });
    ticker.startEvery(10ms, [&] { ++second; });
    EXPECT_TRUE(processEventsUntil([&] { return second >= 2; }));
    EXPECT_EQ(first, 0);
}

TEST(BootTimeTicker, NotRunningUntilStarted) {
    const BootTimeTicker ticker;
    EXPECT_FALSE(ticker.isRunning());
}

} // namespace
