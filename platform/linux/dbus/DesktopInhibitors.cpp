#include "DesktopInhibitors.h"

#include <QDBusServiceWatcher>

DesktopInhibitors::DesktopInhibitors(const QDBusConnection& sessionBus, const QDBusConnection& systemBus,
                                     QObject* parent)
    : QObject(parent)
    , m_screenSaver(screenSaverService(sessionBus))
    , m_sessionManager(gnomeSessionService(sessionBus))
    , m_powerManagement(powerManagementService(sessionBus))
    , m_logind(logindIdleService(systemBus)) {
    for (InhibitService* service : {m_screenSaver.get(), m_sessionManager.get(), m_powerManagement.get(), m_logind.get()}) {
        auto* watcher = new QDBusServiceWatcher(service->name(), service->bus(),
                                                QDBusServiceWatcher::WatchForOwnerChange, this);
        connect(watcher, &QDBusServiceWatcher::serviceOwnerChanged, this,
                [this, service](const QString&, const QString&, const QString& newOwner) {
                    onOwnerChanged(*service, newOwner);
                });
    }
}

DesktopInhibitors::~DesktopInhibitors() {
    for (auto& [id, holding] : m_held) {
        if (holding.giveBack)
            holding.giveBack();
    }
}

std::optional<PowerAssertions::Id> DesktopInhibitors::create(Kind kind, const QString& name) {
    QStringList errors;
    for (InhibitService* service : servicesFor(kind)) {
        if (auto giveBack = ask(*service, name, errors)) {
            const Id id = m_nextId++;
            m_held.emplace(id, Holding{service, name, std::move(*giveBack)});
            emit inhibitorTaken(id, service->name());
            return id;
        }
    }
    return std::nullopt;
}

void DesktopInhibitors::release(Id id) {
    auto node = m_held.extract(id);
    if (node && node.mapped().giveBack)
        node.mapped().giveBack();
}

std::vector<InhibitService*> DesktopInhibitors::servicesFor(Kind kind) const {
    if (kind == Kind::Display)
        return {m_screenSaver.get(), m_logind.get()};
    return {m_sessionManager.get(), m_powerManagement.get(), m_logind.get()};
}

std::optional<GiveBack> DesktopInhibitors::ask(InhibitService& service, const QString& reason, QStringList& errors) {
    QString error;
    auto giveBack = service.inhibit(reason, error);
    if (giveBack)
        errors.clear();
    else
        errors << service.name() + QStringLiteral(": ") + error;
    m_lastError = errors.join(QStringLiteral("; "));
    return giveBack;
}

void DesktopInhibitors::onOwnerChanged(InhibitService& service, const QString& newOwner) {
    // Whoever owned the name before took our inhibitors with it; never hand its cookies to the
    // new owner, which may have given the same numbers to someone else.
    std::vector<Id> retaken;
    for (auto& [id, holding] : m_held) {
        if (holding.service != &service)
            continue;
        holding.giveBack = nullptr;
        if (newOwner.isEmpty())
            continue;
        QStringList errors;
        if (auto giveBack = ask(service, holding.reason, errors)) {
            holding.giveBack = std::move(*giveBack);
            retaken.push_back(id);
        }
    }
    for (Id id : retaken)
        emit inhibitorTaken(id, service.name());
}
