#include "DesktopInhibitors.h"
#include "DBusSandbox.h"

#include <QCoreApplication>
#include <QDBusServiceWatcher>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace {

using Kind = PowerAssertions::Kind;

const QString reason = QStringLiteral("Glowmere is keeping your Mac awake");
constexpr std::chrono::milliseconds retryInterval(100);

// What each service holds for one of our inhibitors, as DBusSandbox::held() shows it.
QString recordOf(Mock service) {
    switch (service) {
    case Mock::ScreenSaver:
    case Mock::PowerManagement:
        return QStringLiteral("Glowmere|") + reason;
    case Mock::SessionManager:
        return QStringLiteral("Glowmere|0|") + reason + QStringLiteral("|4");
    case Mock::Logind:
        return QStringLiteral("idle|Glowmere|") + reason + QStringLiteral("|block");
    case Mock::NotificationDaemon:
        break;
    }
    return {};
}

struct Desktop {
    const char* name;
    std::vector<Mock> services;
    Mock displayVia;
    Mock systemVia;
};

const Desktop gnome{"Gnome",
                    {Mock::ScreenSaver, Mock::SessionManager, Mock::Logind},
                    Mock::ScreenSaver,
                    Mock::SessionManager};
const Desktop kdeOrXfce{"KdeOrXfce",
                        {Mock::ScreenSaver, Mock::PowerManagement, Mock::Logind},
                        Mock::ScreenSaver,
                        Mock::PowerManagement};
const Desktop everyService{"EveryService",
                           {Mock::ScreenSaver, Mock::SessionManager, Mock::PowerManagement, Mock::Logind},
                           Mock::ScreenSaver,
                           Mock::SessionManager};
const Desktop logindOnly{"LogindOnly", {Mock::Logind}, Mock::Logind, Mock::Logind};

void PrintTo(const Desktop& desktop, std::ostream* os) {
    *os << desktop.name;
}

std::string desktopName(const testing::TestParamInfo<Desktop>& info) {
    return info.param.name;
}

class DesktopInhibitorsTest : public testing::Test {
protected:
    testing::AssertionResult startAll(const std::vector<Mock>& services) {
        for (Mock service : services) {
            if (auto started = bus.start(service); !started)
                return started;
        }
        return testing::AssertionSuccess();
    }

    // Every service of the desktop holds exactly the inhibitors taken through it by `via`.
    testing::AssertionResult holdsExactly(const Desktop& desktop, const std::vector<Mock>& via) {
        for (Mock service : desktop.services) {
            QStringList expected;
            for (Mock taker : via) {
                if (taker == service)
                    expected << recordOf(service);
            }
            if (auto holds = bus.eventuallyHolds(service, expected); !holds)
                return holds << " at " << testing::PrintToString(service);
        }
        return testing::AssertionSuccess();
    }

    DBusSandbox bus;
};

class DesktopTable : public DesktopInhibitorsTest, public testing::WithParamInterface<Desktop> {};

TEST_P(DesktopTable, TakesEachInhibitorFromThePreferredService) {
    const Desktop& desktop = GetParam();
    ASSERT_TRUE(startAll(desktop.services));
    DesktopInhibitors inhibitors(bus.session().connection(), bus.system().connection(), retryInterval);
    QSignalSpy taken(&inhibitors, &DesktopInhibitors::inhibitorTaken);

    const auto display = inhibitors.create(Kind::Display, reason);
    const auto system = inhibitors.create(Kind::System, reason);

    ASSERT_TRUE(display && system) << inhibitors.lastError().toStdString();
    EXPECT_NE(*display, *system);
    EXPECT_TRUE(inhibitors.lastError().isEmpty());
    EXPECT_TRUE(holdsExactly(desktop, {desktop.displayVia, desktop.systemVia}));
    ASSERT_EQ(taken.count(), 2);
    EXPECT_EQ(taken.at(0).at(0).toUInt(), *display);
    EXPECT_EQ(taken.at(1).at(0).toUInt(), *system);
}

TEST_P(DesktopTable, ReleasingTheDisplayOneKeepsTheSystemOneThenGivesEverythingBack) {
    const Desktop& desktop = GetParam();
    ASSERT_TRUE(startAll(desktop.services));
    DesktopInhibitors inhibitors(bus.session().connection(), bus.system().connection(), retryInterval);
    const auto display = inhibitors.create(Kind::Display, reason);
    const auto system = inhibitors.create(Kind::System, reason);
    ASSERT_TRUE(display && system) << inhibitors.lastError().toStdString();

    inhibitors.release(*display);
    EXPECT_TRUE(holdsExactly(desktop, {desktop.systemVia}));

    inhibitors.release(*system);
    EXPECT_TRUE(holdsExactly(desktop, {}));
}

TEST_P(DesktopTable, GivesEverythingBackWhenDestroyed) {
    const Desktop& desktop = GetParam();
    ASSERT_TRUE(startAll(desktop.services));
    {
        DesktopInhibitors inhibitors(bus.session().connection(), bus.system().connection(), retryInterval);
        ASSERT_TRUE(inhibitors.create(Kind::Display, reason));
        ASSERT_TRUE(inhibitors.create(Kind::System, reason));
    }
    EXPECT_TRUE(holdsExactly(desktop, {}));
}

INSTANTIATE_TEST_SUITE_P(Desktops, DesktopTable, testing::Values(gnome, kdeOrXfce, everyService, logindOnly),
                         desktopName);

TEST_F(DesktopInhibitorsTest, RefusedWhileNoServiceRunsAndGrantedOnceOneAppears) {
    DesktopInhibitors inhibitors(bus.session().connection(), bus.system().connection(), retryInterval);

    EXPECT_FALSE(inhibitors.create(Kind::Display, reason));
    const QString displayError = inhibitors.lastError();
    EXPECT_TRUE(displayError.contains(QStringLiteral("org.freedesktop.ScreenSaver")))
        << displayError.toStdString();
    EXPECT_TRUE(displayError.contains(QStringLiteral("org.freedesktop.login1")))
        << displayError.toStdString();
    EXPECT_FALSE(inhibitors.create(Kind::System, reason));

    ASSERT_TRUE(bus.start(Mock::ScreenSaver));
    const auto display = inhibitors.create(Kind::Display, reason);
    ASSERT_TRUE(display) << inhibitors.lastError().toStdString();
    EXPECT_TRUE(inhibitors.lastError().isEmpty());
    EXPECT_TRUE(bus.eventuallyHolds(Mock::ScreenSaver, {recordOf(Mock::ScreenSaver)}));

    ASSERT_TRUE(bus.start(Mock::Logind));
    const auto system = inhibitors.create(Kind::System, reason);
    ASSERT_TRUE(system) << inhibitors.lastError().toStdString();
    EXPECT_TRUE(bus.eventuallyHolds(Mock::Logind, {recordOf(Mock::Logind)}));
    EXPECT_TRUE(bus.eventuallyHolds(Mock::ScreenSaver, {recordOf(Mock::ScreenSaver)}));
}

TEST_F(DesktopInhibitorsTest, ALateNoticeOfTheServiceAppearingTakesNothingTwice) {
    DesktopInhibitors inhibitors(bus.session().connection(), bus.system().connection(), retryInterval);
    QDBusServiceWatcher watcher(QStringLiteral("org.freedesktop.ScreenSaver"), bus.session().connection(),
                                QDBusServiceWatcher::WatchForRegistration);
    QSignalSpy noticed(&watcher, &QDBusServiceWatcher::serviceRegistered);
    ASSERT_TRUE(bus.start(Mock::ScreenSaver)); // the event loop does not run: the notices wait

    ASSERT_TRUE(inhibitors.create(Kind::Display, reason)) << inhibitors.lastError().toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return noticed.count() == 1; }, 5000));
    QCoreApplication::processEvents();

    EXPECT_EQ(bus.calls(Mock::ScreenSaver, QStringLiteral("Inhibit")).size(), 1);
    EXPECT_TRUE(bus.eventuallyHolds(Mock::ScreenSaver, {recordOf(Mock::ScreenSaver)}));
}

TEST_F(DesktopInhibitorsTest, AServiceThatRefusesIsPassedOverForTheNext) {
    ASSERT_TRUE(bus.start(Mock::SessionManager, QStringLiteral(R"({"inhibit": "refuse"})")));
    ASSERT_TRUE(bus.start(Mock::PowerManagement));
    DesktopInhibitors inhibitors(bus.session().connection(), bus.system().connection(), retryInterval);

    ASSERT_TRUE(inhibitors.create(Kind::System, reason)) << inhibitors.lastError().toStdString();

    EXPECT_EQ(bus.calls(Mock::SessionManager, QStringLiteral("Inhibit")).size(), 1);
    EXPECT_TRUE(bus.eventuallyHolds(Mock::SessionManager, {}));
    EXPECT_TRUE(bus.eventuallyHolds(Mock::PowerManagement, {recordOf(Mock::PowerManagement)}));
}

TEST_F(DesktopInhibitorsTest, AServiceThatHangsIsGivenUpForTheNext) {
    ASSERT_TRUE(bus.start(Mock::ScreenSaver, QStringLiteral(R"({"inhibit": "hang"})")));
    ASSERT_TRUE(bus.start(Mock::Logind));
    DesktopInhibitors inhibitors(bus.session().connection(), bus.system().connection(), retryInterval);
    QSignalSpy taken(&inhibitors, &DesktopInhibitors::inhibitorTaken);

    ASSERT_TRUE(inhibitors.create(Kind::Display, reason)) << inhibitors.lastError().toStdString();

    ASSERT_EQ(taken.count(), 1);
    EXPECT_EQ(taken.at(0).at(1).toString(), QStringLiteral("org.freedesktop.login1"));
    EXPECT_TRUE(bus.eventuallyHolds(Mock::Logind, {recordOf(Mock::Logind)}));
}

TEST_F(DesktopInhibitorsTest, ARetakeThatIsRefusedIsTriedAgain) {
    ASSERT_TRUE(startAll(gnome.services));
    DesktopInhibitors inhibitors(bus.session().connection(), bus.system().connection(), retryInterval);
    const auto display = inhibitors.create(Kind::Display, reason);
    ASSERT_TRUE(display) << inhibitors.lastError().toStdString();
    QSignalSpy taken(&inhibitors, &DesktopInhibitors::inhibitorTaken);

    ASSERT_TRUE(bus.takeOver(Mock::ScreenSaver, QStringLiteral(R"({"inhibit": "refuseFirst"})")));

    ASSERT_TRUE(QTest::qWaitFor([&] { return taken.count() == 1; }, 5000))
        << inhibitors.lastError().toStdString();
    EXPECT_EQ(taken.at(0).at(0).toUInt(), *display);
    EXPECT_EQ(bus.calls(Mock::ScreenSaver, QStringLiteral("Inhibit")).size(), 2);
    EXPECT_TRUE(holdsExactly(gnome, {Mock::ScreenSaver}));
}

// How a service comes back: killed and started again, or replaced by a new instance that takes
// its name over while the old one still runs.
enum class Comeback { Respawn, TakeOver };

struct Restart {
    Desktop desktop;
    Mock restarted;
    Comeback comeback;
};

void PrintTo(const Restart& restart, std::ostream* os) {
    *os << restart.desktop.name << (restart.comeback == Comeback::Respawn ? " respawns " : " takes over ")
        << testing::PrintToString(restart.restarted);
}

class RestartTable : public DesktopInhibitorsTest, public testing::WithParamInterface<Restart> {};

TEST_P(RestartTable, AServiceThatRestartsGetsOurInhibitorsAgainUnderTheSameIds) {
    const auto& [desktop, restarted, comeback] = GetParam();
    ASSERT_TRUE(startAll(desktop.services));
    DesktopInhibitors inhibitors(bus.session().connection(), bus.system().connection(), retryInterval);
    const auto display = inhibitors.create(Kind::Display, reason);
    const auto system = inhibitors.create(Kind::System, reason);
    ASSERT_TRUE(display && system) << inhibitors.lastError().toStdString();
    std::vector<PowerAssertions::Id> heldThroughRestarted;
    if (desktop.displayVia == restarted)
        heldThroughRestarted.push_back(*display);
    if (desktop.systemVia == restarted)
        heldThroughRestarted.push_back(*system);
    QSignalSpy taken(&inhibitors, &DesktopInhibitors::inhibitorTaken);

    if (comeback == Comeback::Respawn) {
        ASSERT_TRUE(bus.stop(restarted));
        ASSERT_TRUE(bus.start(restarted));
    } else {
        ASSERT_TRUE(bus.takeOver(restarted));
    }

    ASSERT_TRUE(QTest::qWaitFor([&] { return taken.count() >= int(heldThroughRestarted.size()); }, 5000));
    std::vector<PowerAssertions::Id> retaken;
    for (const auto& arguments : taken)
        retaken.push_back(arguments.at(0).toUInt());
    EXPECT_EQ(retaken, heldThroughRestarted);
    EXPECT_TRUE(holdsExactly(desktop, {desktop.displayVia, desktop.systemVia}));
    if (restarted != Mock::Logind) {
        // The new instance never knew our old cookies, so none went to it.
        EXPECT_TRUE(bus.calls(restarted, QStringLiteral("UnInhibit")).isEmpty());
        EXPECT_TRUE(bus.calls(restarted, QStringLiteral("Uninhibit")).isEmpty());
    }

    inhibitors.release(*display);
    inhibitors.release(*system);
    EXPECT_TRUE(holdsExactly(desktop, {}));
}

std::string restartName(const testing::TestParamInfo<Restart>& info) {
    const std::string service = testing::PrintToString(info.param.restarted);
    const char* comeback = info.param.comeback == Comeback::Respawn ? "Respawns" : "TakesOver";
    return info.param.desktop.name + std::string(comeback) + service.substr(service.rfind('.') + 1);
}

INSTANTIATE_TEST_SUITE_P(Services, RestartTable,
                         testing::Values(Restart{gnome, Mock::ScreenSaver, Comeback::Respawn},
                                         Restart{gnome, Mock::SessionManager, Comeback::Respawn},
                                         Restart{kdeOrXfce, Mock::PowerManagement, Comeback::Respawn},
                                         Restart{logindOnly, Mock::Logind, Comeback::Respawn},
                                         Restart{gnome, Mock::ScreenSaver, Comeback::TakeOver},
                                         Restart{kdeOrXfce, Mock::PowerManagement, Comeback::TakeOver},
                                         Restart{logindOnly, Mock::Logind, Comeback::TakeOver}),
                         restartName);

TEST_F(DesktopInhibitorsTest, BusesGoingAwayRefuseQuietly) {
    ASSERT_TRUE(startAll(gnome.services));
    DesktopInhibitors inhibitors(bus.session().connection(), bus.system().connection(), retryInterval);
    const auto display = inhibitors.create(Kind::Display, reason);
    ASSERT_TRUE(display) << inhibitors.lastError().toStdString();

    ASSERT_TRUE(bus.session().stop());
    ASSERT_TRUE(bus.system().stop());

    EXPECT_FALSE(inhibitors.create(Kind::Display, reason));
    EXPECT_FALSE(inhibitors.create(Kind::System, reason));
    EXPECT_FALSE(inhibitors.lastError().isEmpty());
    inhibitors.release(*display);
}

TEST(NoDBus, InhibitorsAreRefusedQuietly) {
    // The default buses lead nowhere in these tests (DBusSandbox.cpp).
    DesktopInhibitors inhibitors;

    EXPECT_FALSE(inhibitors.create(Kind::Display, reason));
    EXPECT_FALSE(inhibitors.lastError().isEmpty());
    EXPECT_FALSE(inhibitors.create(Kind::System, reason));
    inhibitors.release(1);
}

} // namespace
