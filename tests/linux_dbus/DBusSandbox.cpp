/*
 * Runs python-dbusmock processes on a private session bus and a private system bus, and asks them
 * what they have recorded. serviceOf() maps a Mock to its template, name, object path and bus,
 * which the waits and calls build on. start() must come first: it keeps the process that stop(),
 * freeze() and takeOver() act on later. held() and calls() query the mock over its bus, and
 * eventuallyHolds() repeats held() until the answer fits or time runs out.
 */
#include "DBusSandbox.h"
#include "TestData.h"

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDeadlineTimer>
#include <QTest>
#include <QThread>

#include <algorithm>

#include <signal.h>

namespace {

// Also bounds the wait for a killed process to end.
constexpr int startupTimeoutMs = 10000;
// Bounds a single call as well as the whole of eventuallyHolds(), so one call to a frozen mock can
// use up the full wait.
constexpr int settleTimeoutMs = 5000;

// Debian's interpreter: the one that has dbusmock.
const QString python = QStringLiteral("/usr/bin/python3");

struct MockService {
    QString dbusmockTemplate; // a dbusmock template name, or the path of one of ours
    QString name;
    QString path;
    // Must agree with the bus the template itself chooses: spawn() hands the process both
    // addresses, while waits and calls go to the bus named here.
    bool onSystemBus;
};

QString ownTemplate(const char* file) {
    return testData(QLatin1String("mocks/") + QLatin1String(file));
}

MockService serviceOf(Mock mock) {
    switch (mock) {
    case Mock::ScreenSaver:
        return {ownTemplate("screensaver.py"), QStringLiteral("org.freedesktop.ScreenSaver"),
                QStringLiteral("/org/freedesktop/ScreenSaver"), false};
    case Mock::MateScreenSaver:
        return {ownTemplate("mate_screensaver.py"), QStringLiteral("org.mate.ScreenSaver"),
                QStringLiteral("/org/mate/ScreenSaver"), false};
    case Mock::SessionManager:
        return {ownTemplate("gnome_session_manager.py"), QStringLiteral("org.gnome.SessionManager"),
                QStringLiteral("/org/gnome/SessionManager"), false};
    case Mock::PowerManagement:
        return {ownTemplate("power_management.py"), QStringLiteral("org.freedesktop.PowerManagement"),
                QStringLiteral("/org/freedesktop/PowerManagement/Inhibit"), false};
    case Mock::Logind:
        return {QStringLiteral("logind"), QStringLiteral("org.freedesktop.login1"),
                QStringLiteral("/org/freedesktop/login1"), true};
    case Mock::NotificationDaemon:
        return {QStringLiteral("notification_daemon"), QStringLiteral("org.freedesktop.Notifications"),
                QStringLiteral("/org/freedesktop/Notifications"), false};
    }
    // Each Mock has a case that returns. A new one needs its own case, since control must not get
    // here.
    Q_UNREACHABLE();
}

QDBusMessage callMock(const QDBusConnection& bus, const MockService& service, const QString& interface,
                      const QString& method, const QVariantList& arguments = {}) {
    // A blocking call does not wait for the event loop. An error or time-out comes back as a
    // message of another type than ReplyMessage, which the caller has to tell apart.
    auto call = QDBusMessage::createMethodCall(service.name, service.path, interface, method);
    call.setArguments(arguments);
    return bus.call(call, QDBus::Block, settleTimeoutMs);
}

// No test may reach the buses of the user who runs it: the default connections lead nowhere.
class NoUserBuses : public testing::Environment {
public:
    void SetUp() override {
        // Qt reads these variables when a default connection is first opened, so they must be set
        // before a test touches one.
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/glowmere-test-bus");
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/glowmere-test-bus");
    }
};
// GoogleTest owns the environment; the variable is there only to have it registered during static
// initialisation.
[[maybe_unused]] const auto* const noUserBuses = testing::AddGlobalTestEnvironment(new NoUserBuses);

} // namespace

DBusSandbox::~DBusSandbox() {
    // Current and replaced processes end up in one list, so the loop below ends both sorts.
    for (auto& [mock, process] : m_mocks)
        m_overtaken.push_back(std::move(process));
    for (auto& process : m_overtaken) {
        // SIGKILL also ends a process that freeze() left stopped, where SIGTERM would stay
        // pending.
        process->kill();
        process->waitForFinished(startupTimeoutMs);
    }
}

PrivateBus& DBusSandbox::busOf(Mock mock) {
    return serviceOf(mock).onSystemBus ? m_system : m_session;
}

const PrivateBus& DBusSandbox::busOf(Mock mock) const {
    return serviceOf(mock).onSystemBus ? m_system : m_session;
}

// Returns without waiting for the process to start; callers learn of success from the name on the
// bus.
std::unique_ptr<QProcess> DBusSandbox::spawn(Mock mock, const QString& parameters) const {
    auto process = std::make_unique<QProcess>();
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_session.address());
    environment.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), m_system.address());
    process->setProcessEnvironment(environment);
    // Lets the mock's Python errors show up in the test's own error output.
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QStringList arguments{QStringLiteral("-m"), QStringLiteral("dbusmock"), QStringLiteral("--template"),
                          serviceOf(mock).dbusmockTemplate};
    // dbusmock parses this option as JSON, and an empty string is not valid JSON, so it is left
    // out.
    if (!parameters.isEmpty())
        arguments << QStringLiteral("--parameters") << parameters;
    process->start(python, arguments);
    return process;
}

testing::AssertionResult DBusSandbox::start(Mock mock, const QString& parameters) {
    // Kept before the wait, so a mock that never gets its name is still killed by stop() or the
    // destructor.
    m_mocks[mock] = spawn(mock, parameters);
    if (auto appeared = busOf(mock).waitForName(serviceOf(mock).name, true); !appeared)
        return appeared;
    return answers(mock);
}

// dbusmock takes its name before it has loaded its template; its first answer comes after.
testing::AssertionResult DBusSandbox::answers(Mock mock) const {
    // GetCalls belongs to dbusmock's own interface, so the question suits templates of both
    // origins.
    const auto reply = callMock(busOf(mock).connection(), serviceOf(mock),
                                QStringLiteral("org.freedesktop.DBus.Mock"), QStringLiteral("GetCalls"));
    if (reply.type() == QDBusMessage::ReplyMessage)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the mock does not answer: " << reply.errorMessage().toStdString();
}

testing::AssertionResult DBusSandbox::takeOver(Mock mock, const QString& parameters) {
    const auto found = m_mocks.find(mock);
    if (found == m_mocks.end())
        return testing::AssertionFailure() << "the mock was not started";
    const QString name = serviceOf(mock).name;
    const auto bus = busOf(mock).connection();
    // The name need not leave the bus during a takeover, so waiting for it would succeed at once
    // on the old instance. Only the owner's unique name shows the change, say from :1.4 to :1.7.
    const QString firstOwner = bus.interface()->serviceOwner(name);
    // The old process runs on here until the destructor, while stop() and freeze() act on the new
    // one from now on.
    m_overtaken.push_back(std::move(found->second));
    found->second = spawn(mock, parameters);
    for (QDeadlineTimer deadline(startupTimeoutMs); !deadline.hasExpired(); QThread::msleep(20)) {
        const QString owner = bus.interface()->serviceOwner(name);
        if (!owner.isEmpty() && owner != firstOwner)
            return answers(mock);
    }
    return testing::AssertionFailure() << name.toStdString() << " was not taken over";
}

testing::AssertionResult DBusSandbox::stop(Mock mock) {
    const auto found = m_mocks.find(mock);
    if (found == m_mocks.end())
        return testing::AssertionFailure() << "the mock was not started";
    // The bus drops the name once the killed process's connection closes, which the last line
    // waits for.
    found->second->kill();
    found->second->waitForFinished(startupTimeoutMs);
    m_mocks.erase(found);
    return busOf(mock).waitForName(serviceOf(mock).name, false);
}

// The name stays on the bus while the process is stopped, so calls run into their time-out and do
// not fail at once. at() throws for a mock that was not started.
void DBusSandbox::freeze(Mock mock, bool frozen) {
    ::kill(pid_t(m_mocks.at(mock)->processId()), frozen ? SIGSTOP : SIGCONT);
}

QStringList DBusSandbox::held(Mock mock) const {
    const auto service = serviceOf(mock);
    const auto bus = busOf(mock).connection();
    if (mock != Mock::Logind) {
        const QDBusReply<QStringList> reply =
            callMock(bus, service, QStringLiteral("org.glowmere.test.Inhibitors"), QStringLiteral("Held"));
        // On an error this is an empty list, so a mock that does not answer looks like one that
        // holds nothing; the logind branch does the same.
        return reply.value();
    }
    // logind lists (what, who, why, mode, uid, pid).
    const auto reply = callMock(bus, service, QStringLiteral("org.freedesktop.login1.Manager"),
                                QStringLiteral("ListInhibitors"));
    QStringList held;
    if (reply.type() != QDBusMessage::ReplyMessage)
        return held;
    const auto list = reply.arguments().value(0).value<QDBusArgument>();
    list.beginArray();
    while (!list.atEnd()) {
        QString what, who, why, mode;
        uint uid = 0, pid = 0;
        list.beginStructure();
        // The reads must follow the a(ssssuu) signature in order and type; uid and pid are read
        // only to get past them.
        list >> what >> who >> why >> mode >> uid >> pid;
        list.endStructure();
        held << QStringList{what, who, why, mode}.join(u'|');
    }
    list.endArray();
    return held;
}

// Takes its own copy to sort. Duplicates count: two equal records are not met by one.
testing::AssertionResult DBusSandbox::eventuallyHolds(Mock mock, QStringList expected) const {
    std::sort(expected.begin(), expected.end());
    QStringList actual;
    // qWaitFor() runs the event loop between tries, so an object living in this thread can handle
    // its replies and send calls meanwhile.
    const bool settled = QTest::qWaitFor(
        [&] {
            // Kept outside the lambda so that the failure message can show the last list seen.
            actual = held(mock);
            std::sort(actual.begin(), actual.end());
            return actual == expected;
        },
        settleTimeoutMs);
    if (settled)
        return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << "holds [" << actual.join(QStringLiteral(", ")).toStdString() << "], expected ["
           << expected.join(QStringLiteral(", ")).toStdString() << "]";
}

QList<QVariantList> DBusSandbox::calls(Mock mock, const QString& method) const {
    const auto reply =
        callMock(busOf(mock).connection(), serviceOf(mock), QStringLiteral("org.freedesktop.DBus.Mock"),
                 QStringLiteral("GetMethodCalls"), {method});
    QList<QVariantList> calls;
    // An error gives an empty list, the same as no calls.
    if (reply.type() != QDBusMessage::ReplyMessage)
        return calls;
    // a(tav): a time stamp and the arguments of each call
    const auto list = reply.arguments().value(0).value<QDBusArgument>();
    list.beginArray();
    while (!list.atEnd()) {
        qulonglong stamp = 0;
        QVariantList arguments;
        list.beginStructure();
        list >> stamp >> arguments;
        list.endStructure();
        calls << arguments;
    }
    list.endArray();
    return calls;
}

void PrintTo(Mock mock, std::ostream* os) {
    *os << serviceOf(mock).name.toStdString();
}
