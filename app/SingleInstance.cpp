/*
 * Settles which process serves the session through ownership of two D-Bus names. probe() tries to
 * take the instance name and, while another process holds it, sleeps in a local event loop until a
 * name changes hands or time runs out, then decides again. A Primary goes on to claim(), a
 * Secondary to handOver(). The static functions ask the same ownership questions for callers that
 * compete for no name.
 */
#include "SingleInstance.h"

#include "ApplicationProxy.h"
#include "AutomationService.h"

#include <QDBusConnectionInterface>
#include <QDBusServiceWatcher>
#include <QEventLoop>
#include <QTimer>

#include <optional>

namespace {

bool isOwned(const QDBusConnection& bus, const QString& name) {
    return bus.interface()->isServiceRegistered(name).value();
}

enum class Take { Taken, Held, Failed };

Take take(QDBusConnection& bus, const QString& name) {
    // Without queueing the bus answers at once, rather than handing over the name at some later
    // moment; without replacement no later start can take it from its holder.
    const auto reply = bus.interface()->registerService(name, QDBusConnectionInterface::DontQueueService,
                                                        QDBusConnectionInterface::DontAllowReplacement);
    if (!reply.isValid())
        return Take::Failed;
    return reply.value() == QDBusConnectionInterface::ServiceRegistered ? Take::Taken : Take::Held;
}

// Returns when the service name appears, `released` (when given) goes, or `deadline` passes.
void waitForService(QDBusConnection& bus, const QString& released, QDeadlineTimer deadline) {
    QEventLoop loop;
    QDBusServiceWatcher serving(AutomationService::busName, bus, QDBusServiceWatcher::WatchForRegistration);
    QObject::connect(&serving, &QDBusServiceWatcher::serviceRegistered, &loop, &QEventLoop::quit);
    std::optional<QDBusServiceWatcher> holder;
    // awaitServing() passes an empty name, so only the service name and the deadline end its wait.
    if (!released.isEmpty()) {
        holder.emplace(released, bus, QDBusServiceWatcher::WatchForUnregistration);
        QObject::connect(&*holder, &QDBusServiceWatcher::serviceUnregistered, &loop, &QEventLoop::quit);
    }
    // Rounded up, so that 0.4 ms left waits 1 ms instead of making a zero timer. With the loop as
    // context, an early return below drops the timer too.
    QTimer::singleShot(std::chrono::ceil<std::chrono::milliseconds>(deadline.remainingTimeAsDuration()), &loop,
                       &QEventLoop::quit);
    // Checked once the watchers are in place, so that a change in between is not missed.
    if (isOwned(bus, AutomationService::busName) || (holder && !isOwned(bus, released)))
        return;
    loop.exec();
}

} // namespace

SingleInstance::SingleInstance(QDBusConnection bus)
    : m_bus(std::move(bus)) {}

SingleInstance::Role SingleInstance::probe(QDeadlineTimer deadline) {
    if (!m_bus.isConnected() || !m_bus.interface())
        return Role::Alone;
    // A deadline that has already passed gives Secondary without trying for the name.
    while (!deadline.hasExpired()) {
        switch (take(m_bus, instanceName)) {
        case Take::Failed:
            return Role::Alone;
        case Take::Taken:
            return Role::Primary;
        case Take::Held:
            if (isOwned(m_bus, AutomationService::busName))
                return Role::Secondary;
            // If the holder ends before it serves, the loop tries the name again: of two waiting
            // starts one then gets Taken, the other Held, and that one waits on the new holder.
            waitForService(m_bus, instanceName, deadline);
            if (isOwned(m_bus, AutomationService::busName))
                return Role::Secondary;
        }
    }
    return Role::Secondary;
}

bool SingleInstance::claim() {
    return take(m_bus, AutomationService::busName) == Take::Taken;
}

bool SingleInstance::handOver(const QStringList& urls) {
    ApplicationProxy application(AutomationService::busName, AutomationService::objectPath, m_bus);
    QDBusPendingReply<> reply = urls.isEmpty() ? application.Activate({}) : application.Open(urls, {});
    // Blocks until the answer comes; an error reply or a timeout counts as not reached.
    reply.waitForFinished();
    return !reply.isError();
}

bool SingleInstance::isServing(const QDBusConnection& bus) {
    return isOwned(bus, AutomationService::busName);
}

bool SingleInstance::isStarting(const QDBusConnection& bus) {
    return isOwned(bus, instanceName);
}

bool SingleInstance::awaitServing(QDBusConnection& bus, QDeadlineTimer deadline) {
    waitForService(bus, {}, deadline);
    return isServing(bus);
}
