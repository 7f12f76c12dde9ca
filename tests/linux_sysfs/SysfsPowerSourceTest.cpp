/*
 * Checks how power-supply files are turned into a PowerReading. Each table row names a fixture or
 * lists files; a SysfsTree lays them out in a temporary folder, a SysfsPowerSource reads that
 * folder, and the result is compared as a whole with the row's expected reading. Expect builds
 * those readings through chained calls, so a field that a row does not mention is expected at its
 * default. Two single tests cover a missing root and a tree that changes between reads.
 */
#include "SysfsPowerSource.h"
#include "SysfsTree.h"
#include "Testing.h"

#include <gtest/gtest.h>

namespace {

// Expected readings, starting on mains or on battery power and filled in field by field.
class Expect {
public:
    static Expect onMains() { return Expect(true); }
    static Expect onBattery() { return Expect(false); }

    // Leaving this call out means that no percentage is expected, which is not the same as
    // percent(0), because the field can be empty.
    Expect percent(int value) const {
        return with([&](PowerReading& r) { r.batteryPercent = value; });
    }
    Expect charging() const {
        return with([](PowerReading& r) { r.isCharging = true; });
    }
    Expect minutes(int value) const {
        return with([&](PowerReading& r) { r.minutesToEmpty = value; });
    }
    // Takes degrees Celsius, whereas the battery's temp file counts tenths of a degree: a file
    // holding 305 is expected as 30.5.
    Expect tempC(double value) const {
        return with([&](PowerReading& r) { r.batteryTempC = value; });
    }

    // Implicit, so that a finished chain can stand directly as the `expected` field of a table
    // row.
    operator PowerReading() const { return m_reading; }

private:
    // Private, so a chain has to begin with onMains() or onBattery() and the power state is always
    // chosen openly.
    explicit Expect(bool onACPower) { m_reading.onACPower = onACPower; }

    // Changes a copy and leaves the original alone, which lets the setters be const and chain on
    // temporaries. onBattery().percent(50).minutes(90) passes through three Expect objects, and
    // the last one holds all the values set along the way.
    template <typename Change> Expect with(Change change) const {
        Expect copy = *this;
        change(copy.m_reading);
        return copy;
    }

    PowerReading m_reading;
};

// Gives the path relative to the tree's root, the form that SysfsTree::write and the `files` maps
// take.
QString bat0(const char* attribute) {
    return QStringLiteral("class/power_supply/BAT0/") + QLatin1String(attribute);
}
QString bat1(const char* attribute) {
    return QStringLiteral("class/power_supply/BAT1/") + QLatin1String(attribute);
}

struct FixtureCase {
    const char* name;
    const char* fixture;
    PowerReading expected;

    // GoogleTest finds this by argument-dependent lookup, so a failure shows the row's name
    // instead of the struct's raw bytes.
    friend void PrintTo(const FixtureCase& c, std::ostream* out) { *out << c.name; }
};

// Holds nothing itself. A parameterized suite has one parameter type, so rows that name a fixture
// and rows that list files need a class each.
class SysfsPowerSourceFixture : public testing::TestWithParam<FixtureCase> {};

TEST_P(SysfsPowerSourceFixture, ReadsTheMachine) {
    // The tree owns the temporary folder and removes it when destroyed, so it is declared before
    // the source that reads from it.
    const SysfsTree tree(QLatin1String(GetParam().fixture));
    SysfsPowerSource source(tree.root());
    EXPECT_EQ(source.read(), GetParam().expected);
}

// The lambda at the end turns each row's name into part of the test's name, so names must be
// unique and may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Machines, SysfsPowerSourceFixture,
    testing::Values(
        // 41 of 50 Wh while drawing 8.2 W: five hours. The now/full pair wins over capacity.
        FixtureCase{"LaptopOnBatteryEnergy", "laptop-energy", Expect::onBattery().percent(82).minutes(300)},
        // Charge counters; the gauge reports the drain as a negative current; temp in tenths.
        FixtureCase{"LaptopOnBatteryCharge", "laptop-charge",
                    Expect::onBattery().percent(50).minutes(120).tempC(31.2)},
        // No estimate while charging; the temperature comes from the zone named after the battery.
        FixtureCase{"LaptopCharging", "laptop-charging",
                    Expect::onMains().percent(90).charging().tempC(33.5)},
        FixtureCase{"DesktopWithoutBattery", "desktop", Expect::onMains()},
        // The mouse's battery comes later in name order and still does not count; USB offline.
        FixtureCase{"PeripheralBesideInternal", "peripheral-battery",
                    Expect::onBattery().percent(77).minutes(120)},
        // A full charge of 0 makes the pair unusable, so capacity gives the percentage; the hwmon
        // sensor named after the battery gives the temperature, not the processor's.
        FixtureCase{"FullChargeZero", "battery-full-zero", Expect::onBattery().percent(64).tempC(29.5)}),
    [](const auto& info) { return std::string(info.param.name); });

// A row's files are the whole tree, so anything not listed is a missing attribute as far as the
// reader can tell.
struct EdgeCase {
    const char* name;
    // Maps paths to contents. If a row repeats a path, std::map keeps the first entry and drops
    // the later one.
    std::map<QString, QByteArray> files;
    PowerReading expected;

    friend void PrintTo(const EdgeCase& c, std::ostream* out) { *out << c.name; }
};

class SysfsPowerSourceEdge : public testing::TestWithParam<EdgeCase> {};

// A battery that counts, with no supply online, is expected to read as battery power. When the
// only battery does not count, because `present` is 0 or its scope is Unknown, the machine is
// expected to read as on mains with no percentage. An unreadable `present` such as "yes" does not
// rule the battery out.
TEST_P(SysfsPowerSourceEdge, Reads) {
    const SysfsTree tree;
    tree.write(GetParam().files);
    SysfsPowerSource source(tree.root());
    // With two batteries, the later one replaces only the fields it has files for: BAT1's 60
    // percent takes the place of BAT0's 40, while charging and 30.0 °C remain from BAT0.
    EXPECT_EQ(source.read(), GetParam().expected);
}

// Ends in a newline, as sysfs attributes do, so the rows using it also need the reader to
// recognise the type despite trailing white space.
const QByteArray battery = "Battery\n";

// Percentages are the now/full ratio rounded to the nearest whole number, without a cap: 1001/2000
// is 50.05 and gives 50, 1/8 is 12.5 and gives 13, 1001/1000 gives 100 and 1010/1000 gives 101.
// Minutes come from time_to_empty_now when it is positive, in seconds rounded up to the minute:
// 3630 s is 60.5 minutes and gives 61. At zero the estimate is the energy left over the drain:
// 30000000/20000000 is 1.5 hours, or 90 minutes. A result too large for an int is dropped, not
// clamped.
INSTANTIATE_TEST_SUITE_P(
    Batteries, SysfsPowerSourceEdge,
    testing::Values(
        EdgeCase{"RoundsDown",
                 {{bat0("type"), battery}, {bat0("energy_now"), "1001"}, {bat0("energy_full"), "2000"}},
                 Expect::onBattery().percent(50)},
        EdgeCase{"OverFullGivesHundred",
                 {{bat0("type"), battery}, {bat0("energy_now"), "1001"}, {bat0("energy_full"), "1000"}},
                 Expect::onBattery().percent(100)},
        EdgeCase{"AboveHundredPassesThrough",
                 {{bat0("type"), battery}, {bat0("charge_now"), "1010"}, {bat0("charge_full"), "1000"}},
                 Expect::onBattery().percent(101)},
        EdgeCase{"HalfRoundsAwayFromZero",
                 {{bat0("type"), battery}, {bat0("charge_now"), "1"}, {bat0("charge_full"), "8"}},
                 Expect::onBattery().percent(13)},
        EdgeCase{"FullZeroWithoutCapacityGivesNoPercentButTheRest",
                 {{bat0("type"), battery},
                  {bat0("energy_now"), "1000"},
                  {bat0("energy_full"), "0"},
                  {bat0("status"), "Charging"},
                  {bat0("temp"), "305"}},
                 Expect::onBattery().charging().tempC(30.5)},
        EdgeCase{
            "TimeToEmptyNegativeGivesNoMinutes",
            {{bat0("type"), battery}, {bat0("status"), "Discharging"}, {bat0("time_to_empty_now"), "-1"}},
            Expect::onBattery()},
        EdgeCase{"TimeToEmptyZeroFallsBackToTheDrain",
                 {{bat0("type"), battery},
                  {bat0("status"), "Discharging"},
                  {bat0("time_to_empty_now"), "0"},
                  {bat0("energy_now"), "30000000"},
                  {bat0("energy_full"), "60000000"},
                  {bat0("power_now"), "20000000"}},
                 Expect::onBattery().percent(50).minutes(90)},
        EdgeCase{"TimeToEmptyWinsOverTheDrain",
                 {{bat0("type"), battery},
                  {bat0("status"), "Discharging"},
                  {bat0("time_to_empty_now"), "3630"},
                  {bat0("energy_now"), "30000000"},
                  {bat0("power_now"), "20000000"}},
                 Expect::onBattery().minutes(61)},
        EdgeCase{"NoDrainGivesNoMinutes",
                 {{bat0("type"), battery},
                  {bat0("status"), "Discharging"},
                  {bat0("energy_now"), "30000000"},
                  {bat0("power_now"), "0"}},
                 Expect::onBattery()},
        EdgeCase{
            "TemperatureZeroIsNone", {{bat0("type"), battery}, {bat0("temp"), "0"}}, Expect::onBattery()},
        EdgeCase{"NotPresentIsNoBattery",
                 {{bat0("type"), battery}, {bat0("present"), "0"}, {bat0("capacity"), "50"}},
                 Expect::onMains()},
        EdgeCase{"UnknownScopeIsNotInternal",
                 {{bat0("type"), battery}, {bat0("scope"), "Unknown"}, {bat0("capacity"), "50"}},
                 Expect::onMains()},
        EdgeCase{"GarbageReadsAsMissing",
                 {{bat0("type"), battery},
                  {bat0("present"), "yes"},
                  {bat0("energy_now"), "12x"},
                  {bat0("energy_full"), "\xff\xfe\x00\x01"},
                  {bat0("capacity"), QByteArray(10000, '7')},
                  {bat0("status"), "\x01\x02"},
                  {bat0("time_to_empty_now"), "99999999999999999999999"},
                  {bat0("temp"), "hot"}},
                 Expect::onBattery()},
        EdgeCase{"RatioBeyondIntIsNoPercent",
                 {{bat0("type"), battery},
                  {bat0("energy_now"), "9223372036854775807"},
                  {bat0("energy_full"), "1"},
                  {bat0("status"), "Discharging"},
                  {bat0("power_now"), "1"}},
                 Expect::onBattery()},
        EdgeCase{"NegativeChargeIsNoPercent",
                 {{bat0("type"), battery}, {bat0("charge_now"), "-5"}, {bat0("charge_full"), "100"}},
                 Expect::onBattery()},
        EdgeCase{"LaterBatteryOverwritesWhatItSupplies",
                 {{bat0("type"), battery},
                  {bat0("capacity"), "40"},
                  {bat0("status"), "Charging"},
                  {bat0("temp"), "300"},
                  {bat1("type"), battery},
                  {bat1("capacity"), "60"}},
                 Expect::onBattery().percent(60).charging().tempC(30.0)},
        EdgeCase{"UsbSupplyOnlineIsMainsPower",
                 {{bat0("type"), battery},
                  {bat0("capacity"), "70"},
                  {QStringLiteral("class/power_supply/ucsi-source-psy-USBC000:001/type"), "USB"},
                  {QStringLiteral("class/power_supply/ucsi-source-psy-USBC000:001/online"), "1"}},
                 Expect::onMains().percent(70)},
        EdgeCase{"MalformedOnlineIsOffline",
                 {{bat0("type"), battery},
                  {QStringLiteral("class/power_supply/AC/type"), "Mains"},
                  {QStringLiteral("class/power_supply/AC/online"), "on"}},
                 Expect::onBattery()},
        EdgeCase{"DirectoryInPlaceOfAFile",
                 {{bat0("type"), battery}, {bat0("capacity/nested"), "50"}},
                 Expect::onBattery()}),
    [](const auto& info) { return std::string(info.param.name); });

// A missing tree is not an error to the caller: the reading has to equal a default-built
// PowerReading.
TEST(SysfsPowerSource, MissingRootReadsAsMainsPowerAndNominal) {
    SysfsPowerSource source(QStringLiteral("/nonexistent/sys"));
    EXPECT_EQ(source.read(), PowerReading{});
}

// Reads twice through one source with the files changed in between, so a value kept from the first
// read would show up.
TEST(SysfsPowerSource, EachReadIsFresh) {
    const SysfsTree tree(QStringLiteral("laptop-energy"));
    SysfsPowerSource source(tree.root());
    // Pins the starting value, so that the 40 below can only come from the rewritten file.
    ASSERT_EQ(source.read().batteryPercent, 82);
    // The fixture's full energy is 50 Wh and sysfs counts in millionths, so this is 20 of 50 Wh,
    // or 40 percent.
    tree.write(QStringLiteral("class/power_supply/BAT0/energy_now"), "20000000");
    tree.write(QStringLiteral("class/power_supply/AC/online"), "1");
    const PowerReading reading = source.read();
    EXPECT_EQ(reading.batteryPercent, 40);
    EXPECT_TRUE(reading.onACPower);
}

} // namespace
