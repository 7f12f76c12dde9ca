#pragma once

#include "PrivateBus.h"

#include <QDBusConnection>
#include <QProcess>
#include <QStringList>
#include <QVariantList>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

// The desktop services the tests stand in for with python-dbusmock: templates of our own
// (mocks/) and dbusmock's logind and notification_daemon.
enum class Mock { ScreenSaver, MateScreenSaver, SessionManager, PowerManagement, Logind, NotificationDaemon };

// A private session bus, a private stand-in for the system bus, and mocks of desktop services on
// them. Each test makes its own, so tests can run in parallel.
class DBusSandbox {
public:
    DBusSandbox() = default;
    ~DBusSandbox();
    DBusSandbox(const DBusSandbox&) = delete;
    DBusSandbox& operator=(const DBusSandbox&) = delete;

    PrivateBus& session() { return m_session; }
    PrivateBus& system() { return m_system; }

    // Spawns the mock and waits until its name is on its bus and it answers calls. `parameters`
    // is JSON for the template (mocks/cookie_inhibitors.py lists ours).
    testing::AssertionResult start(Mock mock, const QString& parameters = {});
    // Kills the mock and waits until its name has left its bus.
    testing::AssertionResult stop(Mock mock);
    // Starts a second instance of a running mock, which takes the name over at once (as a
    // replacing service does); the first one keeps running, nameless.
    testing::AssertionResult takeOver(Mock mock, const QString& parameters = {});

    // Stops the mock's process, or lets it go on: a frozen service answers nothing meanwhile.
    void freeze(Mock mock, bool frozen);

    // The inhibitors a mock holds now, each as the arguments it was asked with, joined by "|".
    QStringList held(Mock mock) const;
    // Waits a bounded time until the mock holds exactly `expected` (in any order).
    testing::AssertionResult eventuallyHolds(Mock mock, QStringList expected) const;
    // The argument lists of the calls of `method` the mock has received, oldest first.
    QList<QVariantList> calls(Mock mock, const QString& method) const;

private:
    std::unique_ptr<QProcess> spawn(Mock mock, const QString& parameters) const;
    testing::AssertionResult answers(Mock mock) const;
    PrivateBus& busOf(Mock mock);
    const PrivateBus& busOf(Mock mock) const;

    PrivateBus m_session;
    PrivateBus m_system;
    std::map<Mock, std::unique_ptr<QProcess>> m_mocks;
    std::vector<std::unique_ptr<QProcess>> m_overtaken;
};

void PrintTo(Mock mock, std::ostream* os);
