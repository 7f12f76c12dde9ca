#include "SingleInstance.h"

#include "ApplicationProxy.h"
#include "AutomationService.h"

#include <QDBusConnectionInterface>

SingleInstance::SingleInstance(QDBusConnection bus)
    : m_bus(std::move(bus)) {}

SingleInstance::Role SingleInstance::claim() {
    if (!m_bus.isConnected() || !m_bus.interface())
        return Role::Alone;
    const auto reply = m_bus.interface()->registerService(AutomationService::busName,
                                                          QDBusConnectionInterface::DontQueueService,
                                                          QDBusConnectionInterface::DontAllowReplacement);
    if (reply.isValid() && reply.value() == QDBusConnectionInterface::ServiceRegistered)
        return Role::Primary;
    return reply.isValid() ? Role::Secondary : Role::Alone;
}

bool SingleInstance::handOver(const QStringList& urls) {
    ApplicationProxy application(AutomationService::busName, AutomationService::objectPath, m_bus);
    QDBusPendingReply<> reply = urls.isEmpty() ? application.Activate({}) : application.Open(urls, {});
    reply.waitForFinished();
    return !reply.isError();
}
