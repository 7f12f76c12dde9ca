#pragma once

#include <QDBusConnection>
#include <QProcess>
#include <QString>

#include <gtest/gtest.h>

// A dbus-daemon of the test's own (private-bus.conf: no service is started on demand). Gone,
// with its connection, when the object is.
class PrivateBus {
public:
    PrivateBus();
    ~PrivateBus();
    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;

    QString address() const { return m_address; }
    QDBusConnection connection() const;
    // Waits a bounded time until `name` is owned on this bus, or until it is not. The event loop
    // does not run meanwhile, so the code under test hears of the change only later, as it may
    // in a busy program.
    testing::AssertionResult waitForName(const QString& name, bool owned) const;
    // Ends the daemon, as when the desktop session goes away, and waits until the connection
    // has noticed.
    testing::AssertionResult stop();

private:
    QProcess m_daemon;
    QString m_address;
};
