/*
 * Runs DesktopInhibitors against mock services on private buses and checks both sides: the ids,
 * errors and signals it gives, and the records the services hold. The fixture's sandbox starts the
 * services, makeInhibitors() connects the object to the same buses, and holdsExactly() compares
 * each listed service with what should have been taken through it. Grants arrive as signals, so a
 * QSignalSpy is attached before the step that causes one, and the waits turn the event loop.
 * Tables repeat the same steps over desktops, late answers, quick changes of mind and restarts.
 */
#include "DesktopInhibitors.h"
#include "DBusSandbox.h"
#include "InhibitorSlot.h"

#include <QCoreApplication>
#include <QDBusServiceWatcher>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

using Kind = PowerAssertions::Kind;
using Id = PowerAssertions::Id;

const QString reason = QStringLiteral("Glowmere is keeping your computer awake");
// An upper bound: a wait ends as soon as its condition holds.
constexpr int settleMs = 5000;
// Short, so that a slow mock is slower than it without making the tests slow.
constexpr std::chrono::milliseconds answerTimeout(300);
// The answer takes more than three times answerTimeout, so the time-out passes well before it.
const QString slowOneSecond = QStringLiteral(R"({"inhibit": "slow", "delay": 1.0})");

// Goes through PrintTo(Mock), which writes the D-Bus name; inhibitorTaken carries the same string
// as its second argument.
QString busName(Mock service) {
    return QString::fromStdString(testing::PrintToString(service));
}

// What a service holds for one of our inhibitors of `kind`, as DBusSandbox::held() shows it.
QString recordOf(Mock service, Kind kind) {
    switch (service) {
    case Mock::ScreenSaver:
    case Mock::MateScreenSaver:
    case Mock::PowerManagement:
        // These records hold only the application and the reason, so a display and a system
        // inhibitor look the same in them.
        return QStringLiteral("Glowmere|") + reason;
    case Mock::SessionManager:
        // Only the last field tells the kinds apart, 8 for Display and 4 for System, so mixing
        // them up fails the comparison.
        return QStringLiteral("Glowmere|0|") + reason +
               (kind == Kind::Display ? QStringLiteral("|8") : QStringLiteral("|4"));
    case Mock::Logind:
        // The record is the same for both kinds. When logind holds one of each, two equal strings
        // are expected, and both have to be there.
        return QStringLiteral("idle|Glowmere|") + reason + QStringLiteral("|block");
    case Mock::NotificationDaemon:
        break;
    }
    // Reached for the notification daemon, from which these tests expect no inhibitor.
    return {};
}

// One inhibitor that should be held: the service it is taken through, and its kind.
struct Taken {
    Mock service;
    Kind kind;
};

// A set of services that run together, and which of them must be chosen for each kind of
// inhibitor.
struct Desktop {
    const char* name;
    std::vector<Mock> services;
    Mock displayVia;
    Mock systemVia;

    std::vector<Taken> both() const { return {{displayVia, Kind::Display}, {systemVia, Kind::System}}; }
};

// Logind runs on each of these desktops, but is expected to take a kind only where no other
// running service does.
const Desktop gnome{"Gnome",
                    {Mock::ScreenSaver, Mock::SessionManager, Mock::Logind},
                    Mock::ScreenSaver,
                    Mock::SessionManager};
const Desktop kdeOrXfce{"KdeOrXfce",
                        {Mock::ScreenSaver, Mock::PowerManagement, Mock::Logind},
                        Mock::ScreenSaver,
                        Mock::PowerManagement};
// With all of them running, ScreenSaver goes before MateScreenSaver and SessionManager for the
// display, and SessionManager before PowerManagement for the system.
const Desktop everyService{
    "EveryService",
    {Mock::ScreenSaver, Mock::MateScreenSaver, Mock::SessionManager, Mock::PowerManagement, Mock::Logind},
    Mock::ScreenSaver,
    Mock::SessionManager};
// The MATE screen saver is expected to take only the display, so the system inhibitor falls to
// logind.
const Desktop mate{
    "MateScreenSaverAlone", {Mock::MateScreenSaver, Mock::Logind}, Mock::MateScreenSaver, Mock::Logind};
// Without a screen saver the session manager takes both kinds, which puts two different records at
// one service.
const Desktop sessionManagerAlone{
    "SessionManagerAlone", {Mock::SessionManager, Mock::Logind}, Mock::SessionManager, Mock::SessionManager};
const Desktop mateAndSessionManager{"MateScreenSaverAndSessionManager",
                                    {Mock::MateScreenSaver, Mock::SessionManager, Mock::Logind},
                                    Mock::MateScreenSaver,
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
        // start() returns only once the mock answers, so an object made afterwards finds the whole
        // desktop running. The first failure ends the loop.
        for (Mock service : services) {
            if (auto started = bus.start(service); !started)
                return started;
        }
        return testing::AssertionSuccess();
    }

    std::unique_ptr<DesktopInhibitors> makeInhibitors() {
        // Tests keep the result in a local variable, so it is destroyed before the fixture's buses
        // and can still give back what it holds.
        return std::make_unique<DesktopInhibitors>(bus.session().connection(), bus.system().connection(),
                                                   answerTimeout);
    }

    // Creates an inhibitor and waits until a service has granted it.
    static std::optional<Id> createHeld(DesktopInhibitors& inhibitors, Kind kind) {
        // Attached before create(), so that no grant can slip past it.
        QSignalSpy taken(&inhibitors, &DesktopInhibitors::inhibitorTaken);
        const auto id = inhibitors.create(kind, reason);
        // An id alone says only that the wish was accepted: create() gives one even while no
        // service can grant it. The signal tells of the grant.
        if (!id || !QTest::qWaitFor([&] { return !taken.isEmpty(); }, settleMs)) {
            // ASSERT macros cannot be used in a function that returns a value, so the failure is
            // recorded here and callers check the empty optional.
            ADD_FAILURE() << "not granted: " << inhibitors.lastError(kind).toStdString();
            return std::nullopt;
        }
        return id;
    }

    // Every service of `services` holds exactly the inhibitors taken through it.
    testing::AssertionResult holdsExactly(const std::vector<Mock>& services,
                                          const std::vector<Taken>& taken) {
        for (Mock service : services) {
            // Stays empty for a service that should have taken nothing, so a stray inhibitor at a
            // listed service fails too.
            QStringList expected;
            for (const auto& [via, kind] : taken) {
                if (via == service)
                    expected << recordOf(service, kind);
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
    auto inhibitors = makeInhibitors();
    QSignalSpy taken(inhibitors.get(), &DesktopInhibitors::inhibitorTaken);

    const auto display = inhibitors->create(Kind::Display, reason);
    const auto system = inhibitors->create(Kind::System, reason);

    ASSERT_TRUE(display && system);
    // The ids differ even where one service grants both.
    EXPECT_NE(*display, *system);
    // create() does not wait for an answer, so both grants are still to come here.
    ASSERT_TRUE(QTest::qWaitFor([&] { return taken.count() >= 2; }, settleMs))
        << inhibitors->lastError(Kind::Display).toStdString()
        << inhibitors->lastError(Kind::System).toStdString();
    EXPECT_TRUE(inhibitors->lastError(Kind::Display).isEmpty());
    EXPECT_TRUE(inhibitors->lastError(Kind::System).isEmpty());
    EXPECT_TRUE(holdsExactly(desktop.services, desktop.both()));
    // Keyed by id because the two grants may arrive in either order.
    std::map<Id, QString> grantedBy;
    for (const auto& arguments : taken)
        grantedBy[arguments.at(0).toUInt()] = arguments.at(1).toString();
    EXPECT_EQ(grantedBy, (std::map<Id, QString>{{*display, busName(desktop.displayVia)},
                                                {*system, busName(desktop.systemVia)}}));
}

TEST_P(DesktopTable, ReleasingTheDisplayOneKeepsTheSystemOneThenGivesEverythingBack) {
    const Desktop& desktop = GetParam();
    ASSERT_TRUE(startAll(desktop.services));
    auto inhibitors = makeInhibitors();
    const auto display = createHeld(*inhibitors, Kind::Display);
    const auto system = createHeld(*inhibitors, Kind::System);
    ASSERT_TRUE(display && system);

    // On the desktop with only the session manager and logind, both records sit at one service,
    // ending in 8 and 4; only the one ending in 4 may be left.
    inhibitors->release(*display);
    EXPECT_TRUE(holdsExactly(desktop.services, {{desktop.systemVia, Kind::System}}));

    inhibitors->release(*system);
    EXPECT_TRUE(holdsExactly(desktop.services, {}));
}

TEST_P(DesktopTable, GivesEverythingBackWhenDestroyed) {
    const Desktop& desktop = GetParam();
    ASSERT_TRUE(startAll(desktop.services));
    auto inhibitors = makeInhibitors();
    ASSERT_TRUE(createHeld(*inhibitors, Kind::Display));
    ASSERT_TRUE(createHeld(*inhibitors, Kind::System));

    // Nothing was released before, so the destructor has to hand both back. The mocks live on and
    // can still be asked.
    inhibitors.reset();

    EXPECT_TRUE(holdsExactly(desktop.services, {}));
}

INSTANTIATE_TEST_SUITE_P(Desktops, DesktopTable,
                         testing::Values(gnome, kdeOrXfce, everyService, mate, sessionManagerAlone,
                                         mateAndSessionManager, logindOnly),
                         desktopName);

TEST_F(DesktopInhibitorsTest, RefusedWhileNoServiceRunsAndTakenOnceOneAppears) {
    auto inhibitors = makeInhibitors();
    QSignalSpy refused(inhibitors.get(), &DesktopInhibitors::inhibitorRefused);
    QSignalSpy taken(inhibitors.get(), &DesktopInhibitors::inhibitorTaken);

    const auto display = inhibitors->create(Kind::Display, reason);
    // With a live bus but no service on it, the wish gets an id and the refusal follows as a
    // signal.
    ASSERT_TRUE(display);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !refused.isEmpty(); }, settleMs));
    const QString displayError = inhibitors->lastError(Kind::Display);
    // The error names the services a display inhibitor may come from. PowerManagement is not
    // looked for, as no desktop above expects the display from it.
    for (const char* service : {"org.freedesktop.ScreenSaver", "org.mate.ScreenSaver",
                                "org.gnome.SessionManager", "org.freedesktop.login1"})
        EXPECT_TRUE(displayError.contains(QLatin1String(service))) << displayError.toStdString();
    // The screen saver started next must not serve this one; it stays open until logind appears.
    const auto system = inhibitors->create(Kind::System, reason);
    ASSERT_TRUE(system);

    ASSERT_TRUE(bus.start(Mock::ScreenSaver));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !taken.isEmpty(); }, settleMs));
    // The refused wish was kept and is granted under the id that create() gave at first.
    EXPECT_EQ(taken.at(0).at(0).toUInt(), *display);
    EXPECT_TRUE(inhibitors->lastError(Kind::Display).isEmpty());
    EXPECT_TRUE(bus.eventuallyHolds(Mock::ScreenSaver, {recordOf(Mock::ScreenSaver, Kind::Display)}));

    ASSERT_TRUE(bus.start(Mock::Logind));
    ASSERT_TRUE(QTest::qWaitFor([&] { return taken.count() == 2; }, settleMs));
    EXPECT_EQ(taken.at(1).at(0).toUInt(), *system);
    EXPECT_TRUE(bus.eventuallyHolds(Mock::Logind, {recordOf(Mock::Logind, Kind::System)}));
    // The arrival of logind must not move the display inhibitor away from the screen saver, which
    // is preferred.
    EXPECT_TRUE(bus.eventuallyHolds(Mock::ScreenSaver, {recordOf(Mock::ScreenSaver, Kind::Display)}));
}

TEST_F(DesktopInhibitorsTest, ALateNoticeOfTheServiceAppearingTakesNothingTwice) {
    auto inhibitors = makeInhibitors();
    QDBusServiceWatcher watcher(QStringLiteral("org.freedesktop.ScreenSaver"), bus.session().connection(),
                                QDBusServiceWatcher::WatchForRegistration);
    // Once this spy has its signal, the bus's notice of the new owner has reached this process,
    // and the object under test has had its chance to react.
    QSignalSpy noticed(&watcher, &QDBusServiceWatcher::serviceRegistered);
    ASSERT_TRUE(bus.start(Mock::ScreenSaver)); // the event loop does not run: the notices wait

    ASSERT_TRUE(createHeld(*inhibitors, Kind::Display));
    ASSERT_TRUE(QTest::qWaitFor([&] { return noticed.count() == 1; }, settleMs));
    // Gives work queued by the notice a turn, so a second request would be sent before the calls
    // are counted.
    QCoreApplication::processEvents();

    EXPECT_EQ(bus.calls(Mock::ScreenSaver, QStringLiteral("Inhibit")).size(), 1);
    EXPECT_TRUE(bus.eventuallyHolds(Mock::ScreenSaver, {recordOf(Mock::ScreenSaver, Kind::Display)}));
}

TEST_F(DesktopInhibitorsTest, AServiceThatRefusesIsPassedOverForTheNext) {
    // This service comes first for Kind::System, so it must be asked and refuse before the next
    // one gets its turn.
    ASSERT_TRUE(bus.start(Mock::SessionManager, QStringLiteral(R"({"inhibit": "refuse"})")));
    ASSERT_TRUE(bus.start(Mock::PowerManagement));
    auto inhibitors = makeInhibitors();

    ASSERT_TRUE(createHeld(*inhibitors, Kind::System));

    // At least one, because a retry may ask the refusing service again.
    EXPECT_GE(bus.calls(Mock::SessionManager, QStringLiteral("Inhibit")).size(), 1);
    EXPECT_TRUE(bus.eventuallyHolds(Mock::SessionManager, {}));
    EXPECT_TRUE(bus.eventuallyHolds(Mock::PowerManagement, {recordOf(Mock::PowerManagement, Kind::System)}));
}

TEST_F(DesktopInhibitorsTest, ASlowServiceIsPassedOverThenReplacesItsStandIn) {
    ASSERT_TRUE(bus.start(Mock::ScreenSaver, slowOneSecond));
    ASSERT_TRUE(bus.start(Mock::Logind));
    auto inhibitors = makeInhibitors();
    QSignalSpy taken(inhibitors.get(), &DesktopInhibitors::inhibitorTaken);

    ASSERT_TRUE(inhibitors->create(Kind::Display, reason));

    // The call to the screen saver times out after 300 ms and logind stands in. After about one
    // second the late grant arrives, the screen saver takes over and logind's inhibitor is given
    // back, which makes two signals for one wish.
    ASSERT_TRUE(QTest::qWaitFor([&] { return taken.count() == 2; }, settleMs));
    EXPECT_EQ(taken.at(0).at(1).toString(), QStringLiteral("org.freedesktop.login1"));
    EXPECT_EQ(taken.at(1).at(1).toString(), QStringLiteral("org.freedesktop.ScreenSaver"));
    EXPECT_TRUE(holdsExactly({Mock::ScreenSaver, Mock::Logind}, {{Mock::ScreenSaver, Kind::Display}}));
    // The late answer to the first call is used, so no second call is needed.
    EXPECT_EQ(bus.calls(Mock::ScreenSaver, QStringLiteral("Inhibit")).size(), 1);
}

TEST_F(DesktopInhibitorsTest, AGrantFromAnInstanceThatLostItsNameMeanwhileIsHandedBack) {
    ASSERT_TRUE(bus.start(Mock::ScreenSaver, slowOneSecond));
    auto inhibitors = makeInhibitors();
    QSignalSpy taken(inhibitors.get(), &DesktopInhibitors::inhibitorTaken);
    ASSERT_TRUE(inhibitors->create(Kind::Display, reason));
    // Turns the event loop long enough to send the call, yet stays far below the 300 ms time-out
    // and the one-second delay.
    QTest::qWait(50); // the call is on its way to the slow instance

    // Passes no parameters, so the new instance does not have the delay of the old one.
    ASSERT_TRUE(bus.takeOver(Mock::ScreenSaver));

    // The slow instance's grant would be held by nobody that can tell us when it ends; the new
    // owner is asked instead.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !taken.isEmpty(); }, settleMs));
    EXPECT_EQ(taken.count(), 1);
    // The question goes to the name's present owner, so this shows what the new instance holds.
    EXPECT_TRUE(bus.eventuallyHolds(Mock::ScreenSaver, {recordOf(Mock::ScreenSaver, Kind::Display)}));
}

// A service that answers only after our time-out: the main thread never waits for it, and its
// list ends as the final wish says, whenever the answer comes.
struct LateAnswer {
    const char* name;
    // If true, the release comes after the time-out but before the service has answered.
    bool releasedBeforeTheAnswer;
};

class LateAnswerTable : public DesktopInhibitorsTest, public testing::WithParamInterface<LateAnswer> {};

TEST_P(LateAnswerTable, TheMainThreadKeepsTurningAndTheServiceEndsWithWhatIsWanted) {
    ASSERT_TRUE(bus.start(Mock::ScreenSaver, slowOneSecond));
    auto inhibitors = makeInhibitors();
    QSignalSpy taken(inhibitors.get(), &DesktopInhibitors::inhibitorTaken);
    QSignalSpy refused(inhibitors.get(), &DesktopInhibitors::inhibitorRefused);
    // Becomes true if the timer fires while no grant has come yet. The timer starts before
    // create(), so a create() that waited for the slow answer would hold it up until after the
    // grant.
    bool firedWhileOutstanding = false;
    QTimer timer;
    timer.setSingleShot(true);
    timer.start(100);
    QObject::connect(&timer, &QTimer::timeout, [&] { firedWhileOutstanding = taken.isEmpty(); });

    const auto display = inhibitors->create(Kind::Display, reason);
    ASSERT_TRUE(display);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !timer.isActive(); }, settleMs));
    EXPECT_TRUE(firedWhileOutstanding);
    // No other service runs, so after 300 ms nobody is left to ask and the refusal is signalled.
    // The slow answer is still about 700 ms away.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !refused.isEmpty(); }, settleMs)) << "the time-out never passed";
    if (GetParam().releasedBeforeTheAnswer)
        inhibitors->release(*display);

    if (GetParam().releasedBeforeTheAnswer) {
        // UnInhibit needs the cookie, which comes only with the grant. The release can therefore
        // reach the service only after the late answer.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return bus.calls(Mock::ScreenSaver, QStringLiteral("UnInhibit")).size() == 1; }, settleMs))
            << "the late grant was not handed back";
        EXPECT_TRUE(bus.eventuallyHolds(Mock::ScreenSaver, {}));
        // A grant that nobody wants any more is not announced.
        EXPECT_TRUE(taken.isEmpty());
    } else {
        ASSERT_TRUE(QTest::qWaitFor([&] { return !taken.isEmpty(); }, settleMs));
        EXPECT_TRUE(bus.eventuallyHolds(Mock::ScreenSaver, {recordOf(Mock::ScreenSaver, Kind::Display)}));
    }
    // Waits 300 ms, longer than the first retry delay of 250 ms, so that a repeated call would
    // show up in the count.
    QTest::qWait(answerTimeout.count());
    EXPECT_EQ(bus.calls(Mock::ScreenSaver, QStringLiteral("Inhibit")).size(), 1)
        << "a second call while the first was on its way";
}

INSTANTIATE_TEST_SUITE_P(Wishes, LateAnswerTable,
                         testing::Values(LateAnswer{"Created", false}, LateAnswer{"ReleasedMeanwhile", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Quick changes of mind while a slow service has not answered yet.
struct Flicker {
    const char* name;
    std::vector<bool> wishes; // create on true, release on false, in turn
};

class FlickerTable : public DesktopInhibitorsTest, public testing::WithParamInterface<Flicker> {};

TEST_P(FlickerTable, TheSlowServiceEndsWithExactlyWhatTheFinalStateWants) {
    ASSERT_TRUE(bus.start(Mock::ScreenSaver, slowOneSecond));
    ASSERT_TRUE(bus.start(Mock::PowerManagement, slowOneSecond));
    auto inhibitors = makeInhibitors();
    std::optional<Id> display;
    std::optional<Id> system;

    // No grant arrives while this loop runs, so each change meets a request that is still open.
    for (bool wanted : GetParam().wishes) {
        if (wanted) {
            display = inhibitors->create(Kind::Display, reason);
            system = inhibitors->create(Kind::System, reason);
            ASSERT_TRUE(display && system);
        } else {
            // The ids are set here because each sequence starts with true and then alternates; a
            // new sequence must do the same.
            inhibitors->release(*display);
            inhibitors->release(*system);
            display.reset();
            system.reset();
        }
        // Four steps of 30 ms take about 120 ms, so the wishes are all made before the 300 ms
        // time-out.
        QTest::qWait(30);
    }

    // Each service answers its one call after a second; a second call would come a second later.
    QTest::qWait(2500);
    // Only the last wish decides the result: StartStopStart must end held, the other two sequences
    // with nothing.
    const bool wanted = GetParam().wishes.back();
    EXPECT_TRUE(holdsExactly(
        {Mock::ScreenSaver, Mock::PowerManagement},
        wanted ? std::vector<Taken>{{Mock::ScreenSaver, Kind::Display}, {Mock::PowerManagement, Kind::System}}
               : std::vector<Taken>{}));
    // In StartStopStart the second create() has to make use of the call already on its way, so
    // even two starts give one Inhibit call.
    EXPECT_EQ(bus.calls(Mock::ScreenSaver, QStringLiteral("Inhibit")).size(), 1);
    EXPECT_EQ(bus.calls(Mock::PowerManagement, QStringLiteral("Inhibit")).size(), 1);
}

INSTANTIATE_TEST_SUITE_P(Sequences, FlickerTable,
                         testing::Values(Flicker{"StartStop", {true, false}},
                                         Flicker{"StartStopStart", {true, false, true}},
                                         Flicker{"StartStopStartStop", {true, false, true, false}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DesktopInhibitorsTest, ARetakeThatIsRefusedIsTriedAgainSoon) {
    ASSERT_TRUE(startAll(gnome.services));
    auto inhibitors = makeInhibitors();
    const auto display = createHeld(*inhibitors, Kind::Display);
    ASSERT_TRUE(display);
    // Attached after the first grant, so it records only what follows the takeover.
    QSignalSpy taken(inhibitors.get(), &DesktopInhibitors::inhibitorTaken);

    ASSERT_TRUE(bus.takeOver(Mock::ScreenSaver, QStringLiteral(R"({"inhibit": "refuseFirst"})")));

    // The session manager stands in until the screen saver grants on the quick retry.
    const QString screenSaver = busName(Mock::ScreenSaver);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return !taken.isEmpty() && taken.last().at(1).toString() == screenSaver; }, settleMs))
        << inhibitors->lastError(Kind::Display).toStdString();
    for (const auto& arguments : taken)
        EXPECT_EQ(arguments.at(0).toUInt(), *display);
    // One refused and one granted. The new instance is asked, and it never saw the call its
    // predecessor granted.
    EXPECT_EQ(bus.calls(Mock::ScreenSaver, QStringLiteral("Inhibit")).size(), 2);
    EXPECT_TRUE(holdsExactly(gnome.services, {{Mock::ScreenSaver, Kind::Display}}));
}

// xfce4-power-manager and others claim their name before they export their object: calls in
// between fail, and the quick retries must catch the object within a second.
TEST_F(DesktopInhibitorsTest, AServiceThatExportsItsObjectLateIsHeldWithinASecond) {
    ASSERT_TRUE(bus.start(Mock::PowerManagement));
    auto inhibitors = makeInhibitors();
    const auto system = createHeld(*inhibitors, Kind::System);
    ASSERT_TRUE(system);
    // With its only service gone the inhibitor is lost, but it stays wanted because it was not
    // released.
    ASSERT_TRUE(bus.stop(Mock::PowerManagement));
    QSignalSpy taken(inhibitors.get(), &DesktopInhibitors::inhibitorTaken);

    ASSERT_TRUE(bus.start(Mock::PowerManagement, QStringLiteral(R"({"exportAfter": 0.3})")));

    // With retry delays of 250 and then 500 ms, a first try at 0 ms is repeated at 250 and 750 ms.
    // An object exported after 300 ms is missed by the first two and caught by the third, within
    // the 1000 ms allowed.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !taken.isEmpty(); }, 1000));
    EXPECT_GE(bus.calls(Mock::PowerManagement, QStringLiteral("Inhibit")).size(), 1);
    EXPECT_TRUE(bus.eventuallyHolds(Mock::PowerManagement, {recordOf(Mock::PowerManagement, Kind::System)}));
}

// How a service comes back: killed and started again, or replaced by a new instance that takes
// its name over while the old one still runs.
enum class Comeback { Respawn, TakeOver };

struct Restart {
    Desktop desktop;
    // Must be among the desktop's services, since stop() and takeOver() fail for a mock that was
    // not started.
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
    auto inhibitors = makeInhibitors();
    const auto display = createHeld(*inhibitors, Kind::Display);
    const auto system = createHeld(*inhibitors, Kind::System);
    ASSERT_TRUE(display && system);
    // The ids whose grant is lost with the restart: both on the desktop that has only logind, one
    // on the others.
    std::set<Id> heldThroughRestarted;
    if (desktop.displayVia == restarted)
        heldThroughRestarted.insert(*display);
    if (desktop.systemVia == restarted)
        heldThroughRestarted.insert(*system);
    QSignalSpy taken(inhibitors.get(), &DesktopInhibitors::inhibitorTaken);

    // A respawn leaves a time with no owner of the name, while a takeover passes the name straight
    // on; losing the grant has to be noticed in both cases.
    if (comeback == Comeback::Respawn) {
        ASSERT_TRUE(bus.stop(restarted));
        ASSERT_TRUE(bus.start(restarted));
    } else {
        ASSERT_TRUE(bus.takeOver(restarted));
    }

    // Meanwhile a lesser service may stand in; in the end the restarted one holds them again.
    const auto lastTakers = [&] {
        std::map<Id, QString> takers;
        for (const auto& arguments : taken)
            takers[arguments.at(0).toUInt()] = arguments.at(1).toString();
        return takers;
    };
    // Holds only the ids that were lost. A signal for an inhibitor at a service that did not
    // restart would make the maps differ and fail the wait.
    std::map<Id, QString> expected;
    for (Id id : heldThroughRestarted)
        expected[id] = busName(restarted);
    ASSERT_TRUE(QTest::qWaitFor([&] { return lastTakers() == expected; }, settleMs));
    EXPECT_TRUE(holdsExactly(desktop.services, desktop.both()));
    // Logind is left out because its inhibitors are file descriptors, which are given back by
    // closing them and not by a call with a cookie.
    if (restarted != Mock::Logind) {
        // The new instance never knew our old cookies, so none went to it.
        EXPECT_TRUE(bus.calls(restarted, QStringLiteral("UnInhibit")).isEmpty());
        // The session manager spells the method this way, so both spellings are looked for.
        EXPECT_TRUE(bus.calls(restarted, QStringLiteral("Uninhibit")).isEmpty());
    }

    // The ids from before the restart must still release what the new instance granted.
    inhibitors->release(*display);
    inhibitors->release(*system);
    EXPECT_TRUE(holdsExactly(desktop.services, {}));
}

std::string restartName(const testing::TestParamInfo<Restart>& info) {
    const std::string service = testing::PrintToString(info.param.restarted);
    const char* comeback = info.param.comeback == Comeback::Respawn ? "Respawns" : "TakesOver";
    // Keeps what follows the last dot, because GoogleTest allows no dots in test names:
    // org.gnome.SessionManager on the first desktop gives GnomeRespawnsSessionManager.
    return info.param.desktop.name + std::string(comeback) + service.substr(service.rfind('.') + 1);
}

INSTANTIATE_TEST_SUITE_P(Services, RestartTable,
                         testing::Values(Restart{gnome, Mock::ScreenSaver, Comeback::Respawn},
                                         Restart{gnome, Mock::SessionManager, Comeback::Respawn},
                                         Restart{kdeOrXfce, Mock::PowerManagement, Comeback::Respawn},
                                         Restart{mate, Mock::MateScreenSaver, Comeback::Respawn},
                                         Restart{logindOnly, Mock::Logind, Comeback::Respawn},
                                         Restart{gnome, Mock::ScreenSaver, Comeback::TakeOver},
                                         Restart{kdeOrXfce, Mock::PowerManagement, Comeback::TakeOver},
                                         Restart{mateAndSessionManager, Mock::MateScreenSaver,
                                                 Comeback::TakeOver},
                                         Restart{logindOnly, Mock::Logind, Comeback::TakeOver}),
                         restartName);

TEST_F(DesktopInhibitorsTest, BusesGoingAwayRefuseQuietly) {
    ASSERT_TRUE(startAll(gnome.services));
    auto inhibitors = makeInhibitors();
    const auto display = createHeld(*inhibitors, Kind::Display);
    ASSERT_TRUE(display);

    ASSERT_TRUE(bus.session().stop());
    // The system bus goes as well, so logind cannot stand in.
    ASSERT_TRUE(bus.system().stop());

    // With no bus to ask, create() returns no id at all, unlike on a live bus without services.
    EXPECT_FALSE(inhibitors->create(Kind::Display, reason));
    EXPECT_FALSE(inhibitors->create(Kind::System, reason));
    EXPECT_FALSE(inhibitors->lastError(Kind::Display).isEmpty());
    EXPECT_FALSE(inhibitors->lastError(Kind::System).isEmpty());
    // Its service and bus are gone, so there is nobody to give it back to; the call must simply
    // return.
    inhibitors->release(*display);
}

TEST(NoDBus, InhibitorsAreRefusedQuietly) {
    // The default buses lead nowhere in these tests (DBusSandbox.cpp).
    DesktopInhibitors inhibitors;

    EXPECT_FALSE(inhibitors.create(Kind::Display, reason));
    EXPECT_FALSE(inhibitors.lastError(Kind::Display).isEmpty());
    EXPECT_FALSE(inhibitors.create(Kind::System, reason));
    // Both requests above gave no id, so this one was never handed out; releasing an unknown id
    // must do no harm.
    inhibitors.release(1);
}

} // namespace

TEST(InhibitorRetries, QuickWhileAServiceStartsThenEverCalmerUpToFiveMinutes) {
    using namespace std::chrono_literals;
    // The index is the number of refused walks: 0 gives 250 ms, 4 gives 10 s and 8 gives 5 min.
    // The last two entries check that the delay grows no further.
    const std::chrono::milliseconds expected[] = {250ms, 500ms, 1s,   2s,   10s, 30s,
                                                  1min,  2min,  5min, 5min, 5min};
    for (size_t walks = 0; walks < std::size(expected); ++walks)
        EXPECT_EQ(InhibitorSlot::retryDelay(walks), expected[walks]) << walks << " walks refused";
}
