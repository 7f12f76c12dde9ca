#include "AwakeController.h"
#include "Fakes.h"
#include "SettingsStore.h"
#include "SysfsPowerSource.h"
#include "SysfsTree.h"
#include "Testing.h"
#include "ThermalEventSocket.h"
#include "ThermalWatcher.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <linux/genetlink.h>
#include <linux/netlink.h>
#include <linux/thermal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>

namespace {

// What the kernel multicasts when thermal zone `zone` rises past its trip point `trip`.
struct TripUpEvent {
    nlmsghdr message{sizeof(TripUpEvent), 0x1d, 0, 0, 0};
    genlmsghdr generic{THERMAL_GENL_EVENT_TZ_TRIP_UP, THERMAL_GENL_VERSION, 0};
    nlattr zoneHeader{NLA_HDRLEN + sizeof(quint32), THERMAL_GENL_ATTR_TZ_ID};
    quint32 zone = 0;
    nlattr tripHeader{NLA_HDRLEN + sizeof(quint32), THERMAL_GENL_ATTR_TZ_TRIP_ID};
    quint32 trip = 0;
};

struct TripCase {
    const char* name;
    QByteArray zoneTemp; // millidegrees, on the "thermal" fixture's ACPI zone
    int trip;
    HeatBackoff backoff;
    bool displayHeld;
    bool systemHeld;

    friend void PrintTo(const TripCase& c, std::ostream* out) { *out << c.name; }
};

// The program's wiring of the heat guard, on the "thermal" fixture's tree, with the kernel's event
// socket stood in for by one end of a socket pair. Nothing polls: the watcher's interval is an hour
// and the controller's ticker fires only when told.
class HeatGuardOnThermalEvents : public testing::TestWithParam<TripCase>, protected FakePorts {
protected:
    HeatGuardOnThermalEvents() {
        EXPECT_EQ(socketpair(AF_UNIX, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, sockets), 0);
        QObject::connect(&watcher, &ThermalWatcher::thermalStateChanged, &controller, &AwakeController::tick);
        watcher.start(std::chrono::hours(1), std::make_unique<ThermalEventSocket>(sockets[0]));
        watcher.setGuarding(true);
    }
    ~HeatGuardOnThermalEvents() override { close(sockets[1]); }

    void kernelSends(const TripUpEvent& event) const {
        ASSERT_EQ(send(sockets[1], &event, sizeof event, 0), ssize_t(sizeof event));
    }

    const SysfsTree tree{QStringLiteral("thermal")};
    SysfsPowerSource sysfs{tree.root()};
    QTemporaryDir dir;
    SettingsStore settings{dir.path() + "/settings.json"};
    AwakeController controller{
        settings, {clock, sysfs, assertions, notifications, ticker, record, processes, fullScreen}};
    int sockets[2] = {-1, -1};
    ThermalWatcher watcher{sysfs.thermal()};
};

TEST_P(HeatGuardOnThermalEvents, StepsInOnTheKernelsEventWithoutPolling) {
    controller.start(1);
    ASSERT_TRUE(assertions.held(PowerAssertions::Kind::Display));
    ASSERT_TRUE(watcher.listensToKernelEvents());
    ASSERT_FALSE(watcher.polls());

    tree.write(QStringLiteral("class/thermal/thermal_zone0/temp"), GetParam().zoneTemp);
    QCoreApplication::processEvents();
    ASSERT_EQ(controller.heatBackoff(), HeatBackoff::None)
        << "nothing reads the zone until the kernel speaks";

    TripUpEvent event;
    event.trip = quint32(GetParam().trip);
    kernelSends(event);
    EXPECT_TRUE(processEventsUntil([this] { return controller.heatBackoff() == GetParam().backoff; }));
    EXPECT_EQ(assertions.held(PowerAssertions::Kind::Display), GetParam().displayHeld);
    EXPECT_EQ(assertions.held(PowerAssertions::Kind::System), GetParam().systemHeld);
}

// The fixture's ACPI zone has its passive trip (2) at 90 °C and its hot trip (3) at 100 °C.
INSTANTIATE_TEST_SUITE_P(Trips, HeatGuardOnThermalEvents,
                         testing::Values(TripCase{"Passive", "95000", 2, HeatBackoff::Screen, false, true},
                                         TripCase{"Hot", "105000", 3, HeatBackoff::All, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
