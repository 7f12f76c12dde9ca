#pragma once

#include "PrivateBus.h"

#include <QDBusConnection>
#include <QDBusPendingCall>
#include <QDBusVariant>
#include <QProcess>
#include <QString>

#include <gtest/gtest.h>

#include <memory>

// A private session bus for one test (no service starts on demand), a second connection to it
// for looking at the tray item as a host would, and the StatusNotifierWatcher stand-in, started
// and stopped at will. The program's side keeps the event loop running while it waits.
class TrayBus {
public:
    TrayBus() = default;
    ~TrayBus();
    TrayBus(const TrayBus&) = delete;
    TrayBus& operator=(const TrayBus&) = delete;

    // What the program under test connects to.
    QDBusConnection connection() const;
    // What the test looks through.
    QDBusConnection probe() const;

    testing::AssertionResult startWatcher();
    testing::AssertionResult stopWatcher();

    // The watcher's RegisteredStatusNotifierItems ("service/path").
    QStringList registeredItems() const;
    testing::AssertionResult eventuallyRegistered(const QStringList& expected) const;

    // A property of the item under `service`, read over the probe while the event loop runs.
    QVariant itemProperty(const QString& service, const QString& name) const;
    // Calls a method of the item over the probe without waiting for the answer.
    QDBusPendingCall callItem(const QString& service, const QString& method,
                              const QVariantList& arguments) const;

private:
    PrivateBus m_bus;
    std::unique_ptr<QProcess> m_watcher;
};
