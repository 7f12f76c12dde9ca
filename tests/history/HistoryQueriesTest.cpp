/*
 * Checks what a history answers about given log lines: which sessions and saves it shows, which
 * samples it returns and what its statistics add up to. Each test feeds its lines through
 * historyOf, which ingests them in order, and then queries at a time set by a FakeClock. The
 * history reads that clock when it is queried, so a test can move the time without ingesting
 * anything again. HistoryDay and StatsForPeriod share one day of lines; the cut-offs at 120 s and
 * 600 s have small logs of their own.
 */
#include "Fakes.h"
#include "History.h"
#include "HistoryTesting.h"

#include <gtest/gtest.h>

using Stats = History::Stats;

namespace {

// Takes sessions and saves alike, since both have a start. Comparing starts alone still checks
// which items came back and in what order.
QList<QDateTime> startsOf(const auto& items) {
    QList<QDateTime> starts;
    for (const auto& item : items)
        starts << item.start;
    return starts;
}

// Sessions A (08:00-09:00), B (09:30-10:30), C (11:00-11:01, too short to show) and D (12:00, open and
// still logging at 12:30). Saves: in B at 09:45 (all) and 10:10 (screen); at B's very end, 10:30 (screen);
// in C at 11:00:30; outside every session at 11:30; in D at 12:10 (all, open).
const QStringList dayLines = {
    "08:00:00 event started indefinitely",
    "08:30:00 sample Awake (indefinitely) · 45.0°C · thermal critical",
    "09:00:00 event stopped",
    "09:30:00 event started until 10:30 AM",
    "09:45:00 event heat guard: none -> all",
    "09:50:00 event heat guard: all -> none",
    "10:05:00 sample Awake (25m left) · 38.2°C · thermal warm",
    "10:10:00 event heat guard: none -> screen",
    "10:15:00 event heat guard: screen -> none",
    "10:30:00 event time limit reached",
    "10:30:00 event heat guard: none -> screen",
    "10:31:00 event heat guard: screen -> none",
    "11:00:00 event started indefinitely",
    "11:00:30 event heat guard: none -> screen",
    "11:01:00 event stopped",
    "11:30:00 event heat guard: none -> screen",
    "11:35:00 event heat guard: screen -> none",
    "12:00:00 event started indefinitely",
    "12:10:00 event heat guard: none -> all",
    "12:20:00 sample Awake (indefinitely) · released everything to cool down · thermal hot",
    "12:29:00 event level: cooling",
};

} // namespace

class HistoryDay : public testing::Test {
protected:
    // Must stay above history, whose initializer uses it: members are built in this order and
    // destroyed in reverse, so the clock outlives the history that reads it.
    FakeClock clock{at("12:30:00")};
    std::unique_ptr<History> history = historyOf(dayLines, clock);
};

TEST_F(HistoryDay, VisibleSessionsLeaveOutClosedOnesUnderTwoMinutes) {
    // C lasted 60 s and drops out; D stays because it is still open.
    EXPECT_EQ(startsOf(history->visibleSessions()), QList({at("08:00:00"), at("09:30:00"), at("12:00:00")}));
}

TEST_F(HistoryDay, VisibleSavesAreThoseStartingWithinAVisibleSessionEndsIncluded) {
    // Left out are 11:00:30, whose session C is hidden, and 11:30:00, which no session covers.
    // 10:30:00 equals B's end and still counts.
    EXPECT_EQ(startsOf(history->visibleSaves()),
              QList({at("09:45:00"), at("10:10:00"), at("10:30:00"), at("12:10:00")}));
}

TEST_F(HistoryDay, SamplesSinceIncludeTheStartingInstant) {
    // The samples are at 08:30:00, 10:05:00 and 12:20:00. Asking one second after the middle one
    // drops it, and asking from before the first returns all three.
    EXPECT_EQ(history->samples(at("10:05:00")).size(), 2);
    EXPECT_EQ(history->samples(at("10:05:01")).size(), 1);
    EXPECT_EQ(history->samples(at("07:00:00")), history->samples());
}

struct StatsCase {
    const char* name;
    std::optional<QString> since; // time of day
    Stats expected;
};

// GoogleTest finds this through the argument's type and so reports a case by its name instead of
// its raw bytes.
void PrintTo(const StatsCase& c, std::ostream* out) {
    *out << c.name;
}

class StatsForPeriod : public HistoryDay, public testing::WithParamInterface<StatsCase> {};

TEST_P(StatsForPeriod, CountWhatReachesIntoIt) {
    // An empty start stays empty and asks for all time; a filled one becomes that time on the
    // fixtures' day.
    const std::optional<QDateTime> since =
        GetParam().since ? std::optional(at(*GetParam().since)) : std::nullopt;
    const Stats stats = history->stats(since);
    const Stats& expected = GetParam().expected;
    // EXPECT rather than ASSERT, so one run reports each figure that differs.
    EXPECT_EQ(stats.keptAwake, expected.keptAwake);
    EXPECT_EQ(stats.sessionCount, expected.sessionCount);
    EXPECT_EQ(stats.saveCount, expected.saveCount);
    EXPECT_EQ(stats.coolDownCount, expected.coolDownCount);
    EXPECT_EQ(stats.peakTempC, expected.peakTempC);
    EXPECT_EQ(stats.peakThermal, expected.peakThermal);
    EXPECT_EQ(stats.longestSession, expected.longestSession);
}

// All time is A 3600 s + B 3600 s + D 1800 s up to the clock's 12:30 = 9000 s, with the saves at
// 09:45 and 12:10 as the two cool-downs. From 10:30:00 on, B adds 0 s but still counts as a
// session and still gives the longest one; the only sample left, at 12:20, has no temperature, so
// that peak is empty while the thermal peak is 2.
INSTANTIATE_TEST_SUITE_P(Periods, StatsForPeriod,
                         testing::Values(
                             // keptAwake, sessions, saves, cool-downs, peak °C, peak thermal, longest
                             StatsCase{"AllTime", std::nullopt, {9000, 3, 4, 2, 45.0, 3, 3600}},
                             // A ended before; B straddles and adds its last 30 min but its full hour as
                             // longest; the 09:45 save started before and is left out although B reaches in.
                             StatsCase{"FromTen", "10:00:00", {3600, 2, 3, 1, 38.2, 2, 3600}},
                             StatsCase{"FromTheEndOfB", "10:30:00", {1800, 2, 2, 1, std::nullopt, 2, 3600}},
                             StatsCase{"AfterEverything", "13:00:00", {0, 0, 0, 0, std::nullopt, 0, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

// A stopped session is shown from 120 s on; an open one however short.
class ShortSessions : public testing::TestWithParam<std::pair<const char*, bool>> {};

TEST_P(ShortSessions, AreHidden) {
    const auto [stopTime, visible] = GetParam();
    FakeClock clock{at("10:00:00")};
    // The save at 09:00:30 lies within the session in both cases, so whether it is shown depends
    // on the session alone.
    const auto history =
        historyOf({"09:00:00 event started indefinitely", "09:00:30 event heat guard: none -> screen",
                   QString::fromLatin1(stopTime) + " event stopped"},
                  clock);
    EXPECT_EQ(history->visibleSessions().size(), visible ? 1 : 0);
    EXPECT_EQ(history->visibleSaves().size(), visible ? 1 : 0);
    EXPECT_EQ(history->stats(std::nullopt).sessionCount, visible ? 1 : 0);
}

// These are 119 s and 120 s, the last hidden length and the first shown one.
INSTANTIATE_TEST_SUITE_P(Edges, ShortSessions,
                         testing::Values(std::pair("09:01:59", false), std::pair("09:02:00", true)));

// Only 10 s old, far below the limit for stopped sessions. A plain TEST can reuse the suite name
// because the parameterized suite is registered as Edges/ShortSessions.
TEST(ShortSessions, OpenSessionIsVisibleAtOnce) {
    FakeClock clock{at("09:00:10")};
    const auto history = historyOf({"09:00:00 event started indefinitely"}, clock);
    EXPECT_EQ(history->visibleSessions().size(), 1);
}

// An open session counts up to now while its last line is under 600 s old, else up to that line.
class OpenSessionEnd : public testing::TestWithParam<std::pair<int, double>> {};

TEST_P(OpenSessionEnd, FollowsTheClockWhileTheLogGrows) {
    const auto [secondsSinceLastLine, expectedDuration] = GetParam();
    FakeClock clock{at("09:10:00").addSecs(secondsSinceLastLine)};
    const auto history =
        historyOf({"09:00:00 event started indefinitely", "09:10:00 event level: screenAndSystem"}, clock);

    const History::Session& session = history->sessions().first();
    EXPECT_EQ(session.duration(clock.now()), expectedDuration);
    EXPECT_EQ(session.effectiveEnd(clock.now()),
              at("09:00:00").addSecs(static_cast<qint64>(expectedDuration)));
    EXPECT_EQ(history->stats(std::nullopt).keptAwake, expectedDuration);
}

// The session is 600 s old at its last line. At 599 s after that line it counts 600 + 599 = 1199
// s; one second later it falls back to 600 s and stays there, even a day on.
INSTANTIATE_TEST_SUITE_P(Edges, OpenSessionEnd,
                         testing::Values(std::pair(0, 600.0), std::pair(599, 1199.0), std::pair(600, 600.0),
                                         std::pair(86400, 600.0)));

TEST(HistoryQueries, StatsWithoutSamplesHaveNoPeaks) {
    FakeClock clock{at("10:00:00")};
    const auto history = historyOf({"09:00:00 event started indefinitely", "09:30:00 event stopped"}, clock);
    const Stats stats = history->stats(std::nullopt);
    // The temperature peak is empty without samples, but the thermal peak falls back to 0.
    EXPECT_EQ(stats.peakTempC, std::nullopt);
    EXPECT_EQ(stats.peakThermal, 0);
    EXPECT_EQ(stats.keptAwake, 1800);
}

TEST(HistoryQueries, QueriesFollowTheClock) {
    FakeClock clock{at("09:05:00")};
    const auto history = historyOf({"09:00:00 event started indefinitely"}, clock);
    EXPECT_EQ(history->stats(std::nullopt).keptAwake, 300);
    // No line arrives in between, so the growth from 300 s to 420 s comes from the clock alone.
    // Both times are within 600 s of the only line.
    clock.advance(120);
    EXPECT_EQ(history->stats(std::nullopt).keptAwake, 420);
}
