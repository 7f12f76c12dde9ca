#include "SingleInstance.h"

#include "ApplicationProxy.h"
#include "AutomationService.h"

#include <QDBusConnectionInterface>

SingleInstance::SingleInstance(QDBusConnection bus)
    : m_bus(std::move(bus)) {}

SingleInstance::Role SingleInstance::probe() {
    if (!m_bus.isConnected() || !m_bus.interface())
        return Role::Alone;
    const auto owned = m_bus.interface()->isServiceRegistered(AutomationService::busName);
    if (!owned.isValid())
        return Role::Alone;
    return owned.value() ? Role::Secondary : Role::Primary;
}

bool SingleInstance::claim() {
    const auto reply = m_bus.interface()->registerService(AutomationService::busName,
                                                          QDBusConnectionInterface::DontQueueService,
                                                          QDBusConnectionInterface::DontAllowReplacement);
    return reply.isValid() && reply.value() == QDBusConnectionInterface::ServiceRegistered;
}

bool SingleInstance::handOver(const QStringList& urls) {
    ApplicationProxy application(AutomationService::busName, AutomationService::objectPath, m_bus);
    QDBusPendingReply<> reply = urls.isEmpty() ? application.Activate({}) : application.Open(urls, {});
    reply.waitForFinished();
    return !reply.isError();
}
