/*
 * Calls the automation service over a real session bus and checks both the reply and what happened
 * to the controller behind it. A call leaves through the client connection, answered runs the
 * event loop so that the service in the same thread can reply, and the test then looks at the
 * controller and the fakes directly. Status texts, recorded session lines and the number of power
 * reads show which work a call caused. Tables cover the application actions and calls with a wrong
 * shape.
 */
#include "AutomationService.h"
#include "ApplicationProxy.h"
#include "ControlFixture.h"
#include "GlowmereProxy.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QEventLoop>

#include <gtest/gtest.h>

#include <limits>

namespace {

// Runs the event loop, where the service answers, until `call` has its reply.
template <typename Reply> Reply answered(Reply call) {
    // Caller and service share one thread, so a blocking wait would keep the service from ever
    // answering.
    QDBusPendingCallWatcher watcher(call);
    // A call that already has its result skips the loop.
    if (!watcher.isFinished()) {
        QEventLoop loop;
        QObject::connect(&watcher, &QDBusPendingCallWatcher::finished, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return call;
}

// The service on one connection, claiming its bus name as the program does; the generated
// proxies on another, so every call crosses the bus.
class AutomationBus : public testing::Test, public ControllerFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(serviceConnection.isConnected()) << "needs a session bus: run it under dbus-run-session";
        // The object is registered before the name is claimed, so whoever sees the name on the bus
        // also finds the object.
        ASSERT_TRUE(service.registerObject(serviceConnection));
        ASSERT_TRUE(serviceConnection.registerService(AutomationService::busName));
        // The base reading behind the expected status texts: 85%, charging, 31.5°C, normal.
        power.reading = PowerReading{85, true, true, std::nullopt, 31.5, ThermalState::Nominal};
    }
    // connectToBus returns the existing connection when its name is already in use, so the next
    // test gets the same one back; the bus name has to be released for that test to claim it
    // afresh.
    void TearDown() override { serviceConnection.unregisterService(AutomationService::busName); }

    // Builds the message by hand, because the typed proxies would not let a test send a wrong
    // argument type, a wrong count or an unknown method.
    QDBusPendingCall callRaw(const QString& interface, const QString& method, const QVariantList& arguments) {
        QDBusMessage message = QDBusMessage::createMethodCall(
            AutomationService::busName, AutomationService::objectPath, interface, method);
        message.setArguments(arguments);
        return answered(clientConnection.asyncCall(message));
    }

    QDBusConnection serviceConnection =
        QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("glowmere-service"));
    QDBusConnection clientConnection =
        QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("glowmere-client"));
    AutomationService service{controller, windows};
    // Members are initialised in the order of declaration, so clientConnection must stay above the
    // proxies that take it.
    GlowmereProxy glowmere{AutomationService::busName, AutomationService::objectPath, clientConnection};
    ApplicationProxy application{AutomationService::busName, AutomationService::objectPath, clientConnection};
};

TEST_F(AutomationBus, KeepAwakeStartsAndAnswersWithTheStatusLine) {
    const QDBusPendingReply<QString> reply = answered(glowmere.KeepAwake(2));
    ASSERT_FALSE(reply.isError()) << reply.error().message().toStdString();
    EXPECT_EQ(reply.value(), "Awake (2h left) · battery 85% charging · 31.5°C · thermal normal");
    EXPECT_EQ(hoursLeft(), 2.0);
}

TEST_F(AutomationBus, KeepAwakeWhileFollowsTheProcessOrRefusesWithTheReason) {
    // The fake process has to exist before the call, which looks it up by its id.
    processes.launch(4242, "make");
    const QDBusPendingReply<QString> reply = answered(glowmere.KeepAwakeWhile(4242));
    ASSERT_FALSE(reply.isError()) << reply.error().message().toStdString();
    // A session tied to a process has no end time, so the status line calls it indefinite.
    EXPECT_EQ(reply.value(), "Awake (indefinitely) · battery 85% charging · 31.5°C · thermal normal");
    EXPECT_EQ(controller.watch()->name, "make");

    // Replaces the watch with a timed session, so that the loop can tell whether a refused call
    // changed anything.
    answered(glowmere.KeepAwake(2));
    processes.launchForeign(1);
    // Three reasons to refuse: a process of another user, an id that was not launched, and 0.
    for (const uint pid : {1u, 999u, 0u}) {
        SCOPED_TRACE(pid);
        const QDBusPendingReply<QString> refused = answered(glowmere.KeepAwakeWhile(pid));
        ASSERT_TRUE(refused.isError());
        EXPECT_EQ(refused.error().name(), AutomationService::processRefusedError);
        EXPECT_FALSE(refused.error().message().isEmpty());
        EXPECT_EQ(hoursLeft(), 2.0) << "the running session is left as it was";
    }
    EXPECT_EQ(answered(glowmere.KeepAwakeWhile(1)).error().message(), "process 1 belongs to another user");
}

TEST_F(AutomationBus, GetStatusRefreshesTheReadingFirst) {
    answered(glowmere.KeepAwake(2));
    // Leaves 1h 59m 30s, which the status line shows as 1h 59m: it rounds down, whereas the tray
    // label rounds minutes up.
    clock.advance(30);
    // Changed after the session began, so an answer from the earlier reading would still say 85%.
    power.reading.batteryPercent = 86;
    const int readsBefore = power.reads;

    const QDBusPendingReply<QString> reply = answered(glowmere.GetStatus());

    EXPECT_EQ(reply.value(), "Awake (1h 59m left) · battery 86% charging · 31.5°C · thermal normal");
    // Exactly one read: the status line is built from the refreshed reading without asking again.
    EXPECT_EQ(power.reads, readsBefore + 1);
}

TEST_F(AutomationBus, LetSleepStopsAndAnswersWithTheIdleLine) {
    answered(glowmere.KeepAwake(2));
    const QDBusPendingReply<QString> reply = answered(glowmere.LetSleep());
    EXPECT_EQ(reply.value(), "Off · battery 85% charging · 31.5°C · thermal normal");
    EXPECT_FALSE(controller.isActive());
    // Two hours from the fake clock's 9:30 AM.
    EXPECT_EQ(sessionLines(), QStringList({"event started until 11:30 AM", "event stopped"}));
}

TEST_F(AutomationBus, ToggleStartsAndStopsAsTheShortcutDoesAndShowsTheNewState) {
    // Toggle carries no length, so it has to take the default; 3 differs from the 2 used elsewhere
    // and makes that visible.
    controller.setDefaultHours(3);
    const QDBusPendingReply<QString> on = answered(glowmere.Toggle());
    EXPECT_EQ(on.value(), "Awake (3h left) · battery 85% charging · 31.5°C · thermal normal");

    const QDBusPendingReply<QString> off = answered(glowmere.Toggle());
    EXPECT_EQ(off.value(), "Off · battery 85% charging · 31.5°C · thermal normal");
    // Each toggle shows a confirmation with the state after the change, not the one before it.
    EXPECT_EQ(windows.calls, QStringList({"showToggleConfirmation on", "showToggleConfirmation off"}));
    EXPECT_EQ(sessionLines(), QStringList({"event started until 12:30 PM", "event stopped"}));
}

TEST_F(AutomationBus, HoursThatAreNoLengthRunUntilStopped) {
    // The largest double is finite, so a test for infinity and NaN alone would let it through,
    // although no end date can lie that far ahead.
    for (const double hours :
         {0.0, -1.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
          -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::max()}) {
        SCOPED_TRACE(hours);
        const QDBusPendingReply<QString> reply = answered(glowmere.KeepAwake(hours));
        ASSERT_FALSE(reply.isError());
        EXPECT_EQ(reply.value(), "Awake (indefinitely) · battery 85% charging · 31.5°C · thermal normal");
    }
}

TEST_F(AutomationBus, OpenHandlesTheUrlsInOrder) {
    answered(glowmere.KeepAwake(2));
    // Drops the line of the first start, so that just the effects of the URLs are compared.
    record.lines.clear();

    const QDBusPendingReply<> reply =
        answered(application.Open({"glowmere://stop", "glowmere://start?hours=1"}, QVariantMap()));

    ASSERT_FALSE(reply.isError());
    // The order is visible in the result: start followed by stop would leave the controller idle.
    EXPECT_EQ(sessionLines(), QStringList({"event stopped", "event started until 10:30 AM"}));
    EXPECT_EQ(hoursLeft(), 1.0);
}

TEST_F(AutomationBus, OpenTicksForTextsThatNameNoCommand) {
    const int readsBefore = power.reads;
    answered(application.Open({"", "not a url", "glowmere://START", "glowmere://open?pane=activity"},
                              QVariantMap()));
    // Three of the four texts name no command and each causes one reading: the empty one, the one
    // that is no URL, and START, whose case is wrong. The open command adds none.
    EXPECT_EQ(power.reads, readsBefore + 3);
    // The program is brought forward before the requested pane is shown.
    EXPECT_EQ(windows.calls, QStringList({"activate", "showMainWindow activity"}));
    EXPECT_FALSE(controller.isActive());
}

TEST_F(AutomationBus, ActivateBringsTheProgramForward) {
    const QDBusPendingReply<> reply = answered(application.Activate({{"desktop-startup-id", "x"}}));
    ASSERT_FALSE(reply.isError());
    EXPECT_EQ(windows.calls, QStringList{"activate"});
    EXPECT_FALSE(controller.isActive());
}

struct ActionCase {
    const char* name;
    QString action;
    // ActivateAction carries its parameter as a list of variants, empty when there is none.
    QVariantList parameter;
    QString errorName; // empty when the call succeeds
    bool runningAfter;
    // No value both for no session and for one without an end; runningAfter tells the two apart.
    std::optional<double> hoursLeft;
    bool readsPower;
};

// AutomationBus already derives from testing::Test, so the parameter comes from
// WithParamInterface; TestWithParam would bring in a second Test base.
class AutomationActions : public AutomationBus, public testing::WithParamInterface<ActionCase> {};

// Each case starts with a session of 2 hours running.
TEST_P(AutomationActions, RunTheIntent) {
    const ActionCase& c = GetParam();
    answered(glowmere.KeepAwake(2));
    // With a minute gone, a session left alone has 1h 59m, while a newly started one has its full
    // length.
    clock.advance(60);
    const int readsBefore = power.reads;

    const QDBusPendingReply<> reply =
        answered(application.ActivateAction(c.action, c.parameter, QVariantMap()));

    EXPECT_EQ(reply.isError() ? reply.error().name() : QString(), c.errorName);
    EXPECT_EQ(controller.isActive(), c.runningAfter);
    EXPECT_EQ(hoursLeft(), c.hoursLeft);
    // Compares whether a reading took place, not how many, so a row does not depend on the exact
    // count.
    EXPECT_EQ(power.reads > readsBefore, c.readsPower);
}

// The standard D-Bus error name for arguments that do not fit.
const QString invalidArgs = QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs");
constexpr double twoHoursLessAMinute = 2.0 - 1.0 / 60;

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Actions, AutomationActions,
    testing::Values(
        //         name                          action        parameter error        running hours left           reads power
        ActionCase{"KeepAwakeDefaultsTo12Hours", "keep-awake", {},       {},          true,   12.0,                true},
        ActionCase{"KeepAwakeHours",             "keep-awake", {1.5},    {},          true,   1.5,                 true},
        ActionCase{"KeepAwakeIntegerHours",      "keep-awake", {8},      {},          true,   8.0,                 true},
        ActionCase{"KeepAwakeZero",              "keep-awake", {0.0},    {},          true,   std::nullopt,        true},
        ActionCase{"KeepAwakeRefusesText",       "keep-awake", {"8"},    invalidArgs, true,   twoHoursLessAMinute, false},
        ActionCase{"LetSleep",                   "let-sleep",  {},       {},          false,  std::nullopt,        false},
        ActionCase{"Status",                     "status",     {},       {},          true,   twoHoursLessAMinute, true},
        ActionCase{"UnknownActionIsRefused",     "sleep",      {},       invalidArgs, true,   twoHoursLessAMinute, false},
        ActionCase{"NamesAreCaseSensitive",      "Let-Sleep",  {},       invalidArgs, true,   twoHoursLessAMinute, false}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

struct MalformedCall {
    const char* name;
    QString interface;
    QString method;
    QVariantList arguments;
};

// Each row sends one call that does not match the interface while a session of two hours runs.
class AutomationMalformed : public AutomationBus, public testing::WithParamInterface<MalformedCall> {};

TEST_P(AutomationMalformed, IsRefusedAndTheServiceCarriesOn) {
    answered(glowmere.KeepAwake(2));
    // Copied after the start, so any line that the refused call added would show up.
    const QStringList linesBefore = record.lines;

    const QDBusPendingCall reply = callRaw(GetParam().interface, GetParam().method, GetParam().arguments);

    EXPECT_TRUE(reply.isError());
    EXPECT_EQ(record.lines, linesBefore);
    EXPECT_TRUE(windows.calls.isEmpty());
    // The clock does not move in this test, so the session must still have exactly two hours.
    EXPECT_EQ(hoursLeft(), 2.0);
    // A good call after the bad one proves that the service still answers.
    EXPECT_EQ(answered(glowmere.GetStatus()).value(),
              "Awake (2h left) · battery 85% charging · 31.5°C · thermal normal");
}

const QString glowmereInterface = QStringLiteral("org.glowmere.Glowmere");
const QString applicationInterface = QStringLiteral("org.freedesktop.Application");

// D-Bus matches argument types exactly: the integer 2 does not fit a method that takes a double,
// although the keep-awake action accepts 8, because there the number travels inside a variant.
// Open needs a list of texts and the platform data, so a single text or a missing map is refused
// too.
INSTANTIATE_TEST_SUITE_P(
    Calls, AutomationMalformed,
    testing::Values(
        MalformedCall{"KeepAwakeText", glowmereInterface, "KeepAwake", {"two"}},
        MalformedCall{"KeepAwakeInteger", glowmereInterface, "KeepAwake", {2}},
        MalformedCall{"KeepAwakeNoArgument", glowmereInterface, "KeepAwake", {}},
        MalformedCall{"KeepAwakeTwoArguments", glowmereInterface, "KeepAwake", {2.0, 3.0}},
        MalformedCall{"LetSleepWithArgument", glowmereInterface, "LetSleep", {"now"}},
        MalformedCall{"ToggleWithArgument", glowmereInterface, "Toggle", {true}},
        MalformedCall{"UnknownMethod", glowmereInterface, "Explode", {}},
        MalformedCall{"OpenSingleText", applicationInterface, "Open", {"glowmere://stop", QVariantMap()}},
        MalformedCall{
            "OpenWithoutPlatformData", applicationInterface, "Open", {QStringList{"glowmere://stop"}}},
        MalformedCall{
            "ActivateActionMissingArguments", applicationInterface, "ActivateAction", {"let-sleep"}},
        MalformedCall{"UnknownInterface", "org.glowmere.Other", "LetSleep", {}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
