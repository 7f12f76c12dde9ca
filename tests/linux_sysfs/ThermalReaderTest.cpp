/*
 * Checks the way from thermal files to a signalled change of state. readThermalSnapshot gathers
 * the files, ThermalReader turns successive snapshots into a state that rises at once and falls
 * after two clear readings, and ThermalWatcher polls and emits when its poll changes that state.
 * The tests work on copies of a fixture and rewrite files between readings. A watcher and a power
 * source share one state, so the order in which they read matters.
 */
#include "ThermalReader.h"
#include "SysfsPowerSource.h"
#include "SysfsTree.h"
#include "Testing.h"
#include "ThermalWatcher.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The "thermal" fixture: an ACPI zone at 50 °C with trips active 70, passive 90, hot 100,
// critical 110; a package zone with an unused passive trip; processor, fan, powerclamp and LCD
// cooling devices; a coretemp sensor with its alarms.
const QString acpiZoneTemp = QStringLiteral("class/thermal/thermal_zone0/temp");
// Holds millidegrees, like the zone's own temperature, so 90 °C is written as 90000.
const QString acpiPassiveTrip = QStringLiteral("class/thermal/thermal_zone0/trip_point_2_temp");
const QString critAlarm = QStringLiteral("class/hwmon/hwmon0/temp1_crit_alarm");

struct LevelCase {
    const char* name;
    // Laid over the copied fixture, so an empty map tests the fixture as it is.
    std::map<QString, QByteArray> writes;
    ThermalState expected;

    friend void PrintTo(const LevelCase& c, std::ostream* out) { *out << c.name; }
};

class ThermalReaderLevels : public testing::TestWithParam<LevelCase> {};

// A fresh reader rises at once, so its first reading is the level the files show.
TEST_P(ThermalReaderLevels, FirstReading) {
    const SysfsTree tree(QStringLiteral("thermal"));
    tree.write(GetParam().writes);
    ThermalReader reader(tree.root());
    EXPECT_EQ(reader.update(), GetParam().expected);
}

// Temperatures are in millidegrees: 70500 is 70.5 °C, just above the active trip at 70, and gives
// Fair. A temperature that is not a number adds no level. A trip of an unknown kind is passed
// over, whatever its temperature.
INSTANTIATE_TEST_SUITE_P(
    Files, ThermalReaderLevels,
    testing::Values(
        LevelCase{"AsShipped", {}, N}, LevelCase{"AboveActiveTrip", {{acpiZoneTemp, "70500"}}, F},
        LevelCase{"OnPassiveTrip", {{acpiZoneTemp, "90000"}}, S},
        LevelCase{"OnHotTrip", {{acpiZoneTemp, "100000"}}, C},
        LevelCase{"FanRunning", {{QStringLiteral("class/thermal/cooling_device1/cur_state"), "1"}}, F},
        LevelCase{
            "ProcessorThrottled", {{QStringLiteral("class/thermal/cooling_device0/cur_state"), "2"}}, S},
        LevelCase{
            "PowerclampInjecting", {{QStringLiteral("class/thermal/cooling_device2/cur_state"), "50"}}, S},
        LevelCase{"MaxAlarm", {{QStringLiteral("class/hwmon/hwmon0/temp1_max_alarm"), "1"}}, S},
        LevelCase{"CriticalAlarm", {{critAlarm, "1"}}, C},
        LevelCase{"GarbageTemperature", {{acpiZoneTemp, "warm"}}, N},
        LevelCase{"UnknownTripKind",
                  {{QStringLiteral("class/thermal/thermal_zone1/trip_point_0_type"), "tepid"},
                   {QStringLiteral("class/thermal/thermal_zone1/trip_point_0_temp"), "30000"}},
                  N},
        LevelCase{
            "TripWithoutTemperature",
            {{QStringLiteral("class/thermal/thermal_zone0/trip_point_3_temp"), ""}, {acpiZoneTemp, "75000"}},
            N}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ThermalReader, NoThermalDataIsNominal) {
    const SysfsTree tree(QStringLiteral("laptop-charge"));
    ThermalReader reader(tree.root());
    EXPECT_EQ(reader.update(), N);
}

// The package zone's unused trip must leave that zone with no trips, and the LCD cooling device
// must set neither the processor nor the fan flag.
TEST(ThermalReader, SkipsUnusedTripsAndUnrelatedCoolingDevices) {
    const SysfsTree tree(QStringLiteral("thermal"));
    const ThermalSnapshot snapshot = readThermalSnapshot(tree.root());
    // Fatal on purpose, because the lines below index both zones and would read out of bounds if
    // one were missing.
    ASSERT_EQ(snapshot.zones.size(), 2u);
    EXPECT_EQ(snapshot.zones[0].tempC, 50.0);
    EXPECT_EQ(snapshot.zones[0].trips.size(), 4u);
    EXPECT_TRUE(snapshot.zones[1].trips.empty());
    EXPECT_FALSE(snapshot.processorThrottled || snapshot.fanRunning || snapshot.maxAlarm ||
                 snapshot.criticalAlarm);
}

struct Reading {
    // Written to the file as it stands, so it can hold any content; the alarm test passes 1 and 0
    // here.
    QByteArray milliDegrees;
    ThermalState expected;
};

// One reader takes all the readings, so each expected state rests on the ones before it, and their
// order is part of the test.
void expectSequence(const QString& file, const std::vector<Reading>& readings) {
    const SysfsTree tree(QStringLiteral("thermal"));
    ThermalReader reader(tree.root());
    for (const Reading& reading : readings) {
        tree.write(file, reading.milliDegrees);
        EXPECT_EQ(reader.update(), reading.expected)
            << file.toStdString() << " = " << reading.milliDegrees.toStdString();
    }
}

// A level is let go only by two readings in a row that are at least 3 °C below where it starts.
// 96.9 °C is the first clear of the hot trip at 100 and 96 the second, which leaves Serious
// because of the passive trip at 90. In the same way 86 and 80 bring it down to Fair, and 66 and
// 60 to Nominal.
TEST(ThermalReader, ComesDownOneTripAtATimeWithTwoClearReadings) {
    expectSequence(acpiZoneTemp, {{"100000", C},
                                  {"98000", C}, // within 3 °C of the hot trip
                                  {"96900", C},
                                  {"96000", S},
                                  {"88000", S}, // within 3 °C of the passive trip
                                  {"86000", S},
                                  {"80000", F},
                                  {"68000", F}, // within 3 °C of the active trip
                                  {"66000", F},
                                  {"60000", N}});
}

// The readings below 90 °C all stay above 87, so none of them counts as clear and the state never
// starts to fall.
TEST(ThermalReader, SittingOnAPassiveTripDoesNotFlap) {
    expectSequence(acpiZoneTemp,
                   {{"90100", S}, {"89900", S}, {"90000", S}, {"89500", S}, {"89900", S}, {"88000", S}});
}

// The second 1 cancels the clear reading before it, so only the last two zeros count. The zones
// stay cool throughout and add no level of their own.
TEST(ThermalReader, AlarmClearsAfterTwoReadingsWithoutIt) {
    expectSequence(critAlarm, {{"1", C}, {"0", C}, {"1", C}, {"0", C}, {"0", N}});
}

class ThermalWatcherTest : public testing::Test {
protected:
    ThermalWatcherTest() {
        QObject::connect(&watcher, &ThermalWatcher::thermalStateChanged,
                         [this](ThermalState state) { emitted.push_back(state); });
    }

    const SysfsTree tree{QStringLiteral("thermal")};
    SysfsPowerSource source{tree.root()};
    // Works on the power source's own thermal reader, so the two share one state and one count of
    // clear readings. The source has to be declared first, as it is used here.
    ThermalWatcher watcher{source.thermal()};
    std::vector<ThermalState> emitted;
};

// The second poll at 95 °C finds the state unchanged and emits nothing. Back at 50 °C, the first
// poll is only the first clear reading, so Nominal is emitted by the one after it.
TEST_F(ThermalWatcherTest, EmitsWhenItsReadingChangesTheState) {
    watcher.poll();
    EXPECT_TRUE(emitted.empty());
    tree.write(acpiZoneTemp, "95000");
    watcher.poll();
    watcher.poll();
    EXPECT_EQ(emitted, std::vector{S});
    tree.write(acpiZoneTemp, "50000");
    watcher.poll();
    EXPECT_EQ(emitted, std::vector{S});
    watcher.poll();
    EXPECT_EQ(emitted, (std::vector{S, N}));
}

// The watcher emits only changes made by its own poll. When source.read() takes the reading that
// raises or lowers the state, no signal follows, so whoever reads the power source has to act on
// the state in that reading.
TEST_F(ThermalWatcherTest, SharesTheStateWithThePowerSource) {
    tree.write(acpiZoneTemp, "95000");
    EXPECT_EQ(source.read().thermal, S);
    watcher.poll(); // the change was already in the power reading
    EXPECT_TRUE(emitted.empty());
    tree.write(acpiZoneTemp, "50000");
    watcher.poll();
    EXPECT_EQ(source.read().thermal, N); // the second clear reading, whoever takes it
    watcher.poll();
    EXPECT_TRUE(emitted.empty());
}

// Starting sets the interval but does not poll by itself; guarding must be on as well. Ignore
// selects the polling path even on a machine whose kernel does send thermal events.
TEST_F(ThermalWatcherTest, WithoutKernelEventsPollsOnItsOwnOnlyWhileASessionIsGuarded) {
    watcher.start(std::chrono::milliseconds(10), ThermalWatcher::KernelEvents::Ignore);
    EXPECT_FALSE(watcher.polls()) << "an idle machine is left to rest";
    watcher.setGuarding(true);
    EXPECT_TRUE(watcher.polls());
    tree.write(QStringLiteral("class/thermal/cooling_device1/cur_state"), "3");
    // The test makes no poll of its own, so a state can arrive only through the watcher's timer
    // running in the event loop.
    EXPECT_TRUE(processEventsUntil([this] { return !emitted.empty(); }));
    EXPECT_EQ(emitted, std::vector{F});
    watcher.setGuarding(false);
    EXPECT_FALSE(watcher.polls());
}

// Whether events are available depends on the machine running the test, so their absence skips it
// instead of failing it.
TEST_F(ThermalWatcherTest, WithKernelEventsItNeverPolls) {
    watcher.start(std::chrono::milliseconds(10));
    if (!watcher.listensToKernelEvents())
        GTEST_SKIP() << "this kernel sends no thermal events";
    watcher.setGuarding(true);
    EXPECT_FALSE(watcher.polls());
}

// At 85 °C the active trip at 70 gives Fair. Once the passive trip is rewritten to 80 the same
// temperature would be Serious, so a result that stays Fair shows that the remembered trips are in
// use. After forgetTrips() the file is read again and the state rises.
TEST(ThermalReader, ReadsTripPointsOnceUntilToldTheyMayHaveChanged) {
    const SysfsTree tree{QStringLiteral("thermal")};
    ThermalReader reader(tree.root());
    tree.write(acpiZoneTemp, "85000");
    reader.update();
    EXPECT_EQ(reader.update(), F) << "past the active trip, below the passive one";
    // Firmware does not move trip points; a rewritten one is not read back on every update.
    tree.write(acpiPassiveTrip, "80000");
    reader.update();
    EXPECT_EQ(reader.update(), F);
    reader.forgetTrips();
    reader.update();
    EXPECT_EQ(reader.update(), S) << "past the moved trip once it is read again";
}

} // namespace
