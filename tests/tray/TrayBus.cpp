/*
 * Starts and stops a watcher process on the private bus, and asks the watcher and the tray item
 * questions over the probe connection. Property reads go through await(), which keeps the event
 * loop running so that an item living in this same process can answer. stopWatcher() needs a
 * startWatcher() before it, and the pair can be repeated.
 */
#include "TrayBus.h"
#include "TestData.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QDBusReply>
#include <QTest>

namespace {

constexpr int timeoutMs = 10000;
const QString watcherName = QStringLiteral("org.kde.StatusNotifierWatcher");

// A blocking call would stall the very thread that has to answer it, so the call is sent
// asynchronously and the loop spins until the reply is in. If time runs out, reply() gives an
// invalid message, which the callers treat like an error.
QDBusMessage await(const QDBusConnection& bus, const QDBusMessage& call) {
    QDBusPendingCall pending = bus.asyncCall(call, timeoutMs);
    (void)QTest::qWaitFor([&] { return pending.isFinished(); }, timeoutMs);
    return pending.reply();
}

} // namespace

TrayBus::~TrayBus() {
    if (m_watcher) {
        m_watcher->kill();
        m_watcher->waitForFinished(timeoutMs);
    }
    // Qt keeps connections by name for the whole process, so this name must match the one in
    // probe(), or the connection outlives the bus.
    QDBusConnection::disconnectFromBus(m_bus.address() + QStringLiteral("-probe"));
}

QDBusConnection TrayBus::connection() const {
    return m_bus.connection();
}

// Connecting again under a name already in use returns the existing connection, so repeated calls
// share one. The bus address in the name keeps the probes of different buses apart.
QDBusConnection TrayBus::probe() const {
    return QDBusConnection::connectToBus(m_bus.address(), m_bus.address() + QStringLiteral("-probe"));
}

testing::AssertionResult TrayBus::startWatcher() {
    m_watcher = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Without this the watcher would join the desktop's own session bus.
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_bus.address());
    m_watcher->setProcessEnvironment(environment);
    m_watcher->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_watcher->start(QStringLiteral("/usr/bin/python3"),
                     {testData("status_notifier_watcher.py")});
    const QDBusConnection bus = probe();
    // start() returns before the script has claimed its name, so the name on the bus is the sign
    // that it is ready.
    if (QTest::qWaitFor([&] { return bus.interface()->isServiceRegistered(watcherName).value(); }, timeoutMs))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the watcher never appeared";
}

testing::AssertionResult TrayBus::stopWatcher() {
    m_watcher->kill();
    m_watcher->waitForFinished(timeoutMs);
    // With the pointer empty, the destructor has no process left to kill.
    m_watcher.reset();
    const QDBusConnection bus = probe();
    if (QTest::qWaitFor([&] { return !bus.interface()->isServiceRegistered(watcherName).value(); },
                        timeoutMs))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the watcher never left";
}

// An error or a timeout also gives an empty list, just like a watcher without items.
QStringList TrayBus::registeredItems() const {
    auto call = QDBusMessage::createMethodCall(watcherName, QStringLiteral("/StatusNotifierWatcher"),
                                               QStringLiteral("org.freedesktop.DBus.Properties"),
                                               QStringLiteral("Get"));
    call << watcherName << QStringLiteral("RegisteredStatusNotifierItems");
    const QDBusMessage reply = await(probe(), call);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    // Properties.Get wraps its value in a D-Bus variant, which is unpacked before the conversion.
    return reply.arguments().first().value<QDBusVariant>().variant().toStringList();
}

// The lists must match exactly, in order and number. The last list read is kept for the failure
// message.
testing::AssertionResult TrayBus::eventuallyRegistered(const QStringList& expected) const {
    QStringList seen;
    if (QTest::qWaitFor([&] { return (seen = registeredItems()) == expected; }, timeoutMs))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the watcher holds [" << seen.join(", ").toStdString() << "], not ["
                                       << expected.join(", ").toStdString() << "]";
}

// A failed read gives an invalid QVariant, which callers can tell from a false or empty value.
QVariant TrayBus::itemProperty(const QString& service, const QString& name) const {
    auto call = QDBusMessage::createMethodCall(service, QStringLiteral("/StatusNotifierItem"),
                                               QStringLiteral("org.freedesktop.DBus.Properties"),
                                               QStringLiteral("Get"));
    call << QStringLiteral("org.kde.StatusNotifierItem") << name;
    const QDBusMessage reply = await(probe(), call);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    return reply.arguments().first().value<QDBusVariant>().variant();
}

QDBusPendingCall TrayBus::callItem(const QString& service, const QString& method,
                                   const QVariantList& arguments) const {
    auto call = QDBusMessage::createMethodCall(service, QStringLiteral("/StatusNotifierItem"),
                                               QStringLiteral("org.kde.StatusNotifierItem"), method);
    // The types in the QVariants set the D-Bus signature: two ints make "ii", as Activate expects.
    call.setArguments(arguments);
    return probe().asyncCall(call);
}
