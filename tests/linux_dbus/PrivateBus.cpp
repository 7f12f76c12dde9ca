/*
 * Runs a dbus-daemon as a child process, learns its address from the first line it prints, and
 * connects to it there. The address doubles as the Qt connection name, so each call to
 * connection() gets the same shared connection until the destructor disconnects it by that name.
 */
#include "PrivateBus.h"
#include "TestData.h"

#include <QDBusConnectionInterface>
#include <QDeadlineTimer>
#include <QTest>
#include <QThread>

namespace {

constexpr int startupTimeoutMs = 10000;
constexpr int settleTimeoutMs = 5000;

} // namespace

PrivateBus::PrivateBus() {
    m_daemon.start(QStringLiteral("dbus-daemon"),
                   {QStringLiteral("--config-file=") + sourcePath("tests/linux_dbus/private-bus.conf"), QStringLiteral("--nofork"),
                    QStringLiteral("--print-address")});
    if (m_daemon.waitForStarted(startupTimeoutMs)) {
        // One wait may deliver only part of a line, so this repeats until a full one is there. The
        // time limit applies to each wait, and a failed wait ends the loop.
        while (!m_daemon.canReadLine() && m_daemon.waitForReadyRead(startupTimeoutMs)) {
        }
        m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
    }
    if (m_address.isEmpty())
        ADD_FAILURE() << "dbus-daemon gave no address: " << m_daemon.readAllStandardError().toStdString();
}

PrivateBus::~PrivateBus() {
    QDBusConnection::disconnectFromBus(m_address);
    m_daemon.terminate();
    m_daemon.waitForFinished(startupTimeoutMs);
}

QDBusConnection PrivateBus::connection() const {
    return QDBusConnection::connectToBus(m_address, m_address);
}

testing::AssertionResult PrivateBus::waitForName(const QString& name, bool owned) const {
    const auto bus = connection();
    for (QDeadlineTimer deadline(startupTimeoutMs); !deadline.hasExpired(); QThread::msleep(20)) {
        if (bus.interface()->isServiceRegistered(name).value() == owned)
            return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << name.toStdString() << (owned ? " never appeared" : " never left");
}

testing::AssertionResult PrivateBus::stop() {
    const auto bus = connection();
    m_daemon.kill();
    m_daemon.waitForFinished(startupTimeoutMs);
    // qWaitFor processes events while it waits, unlike the sleeping loop in waitForName().
    if (QTest::qWaitFor([&] { return !bus.isConnected(); }, settleTimeoutMs))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the connection did not notice its bus going away";
}
