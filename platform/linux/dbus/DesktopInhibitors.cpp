#include "DesktopInhibitors.h"

#include <QDBusServiceWatcher>

DesktopInhibitors::DesktopInhibitors(const QDBusConnection& sessionBus, const QDBusConnection& systemBus,
                                     std::chrono::milliseconds retryInterval, QObject* parent)
    : QObject(parent)
    , m_screenSaver(screenSaverService(sessionBus))
    , m_sessionManager(gnomeSessionService(sessionBus))
    , m_powerManagement(powerManagementService(sessionBus))
    , m_logind(logindIdleService(systemBus)) {
    for (InhibitService* service :
         {m_screenSaver.get(), m_sessionManager.get(), m_powerManagement.get(), m_logind.get()}) {
        auto* watcher = new QDBusServiceWatcher(service->name(), service->bus(),
                                                QDBusServiceWatcher::WatchForOwnerChange, this);
        connect(watcher, &QDBusServiceWatcher::serviceOwnerChanged, this,
                [this, service](const QString&, const QString& oldOwner, const QString& newOwner) {
                    onOwnerChanged(*service, oldOwner, newOwner);
                });
    }
    m_retry.setSingleShot(true);
    m_retry.setInterval(retryInterval);
    connect(&m_retry, &QTimer::timeout, this, &DesktopInhibitors::retakeLost);
}

DesktopInhibitors::~DesktopInhibitors() {
    for (auto& [id, holding] : m_held) {
        if (holding.grant.giveBack)
            holding.grant.giveBack();
    }
}

std::optional<PowerAssertions::Id> DesktopInhibitors::create(Kind kind, const QString& name) {
    QStringList errors;
    for (InhibitService* service : servicesFor(kind)) {
        if (auto grant = ask(*service, name, errors)) {
            const Id id = m_nextId++;
            m_held.emplace(id, Holding{service, name, std::move(*grant)});
            emit inhibitorTaken(id, service->name());
            return id;
        }
    }
    return std::nullopt;
}

void DesktopInhibitors::release(Id id) {
    auto node = m_held.extract(id);
    if (node && node.mapped().grant.giveBack)
        node.mapped().grant.giveBack();
}

std::vector<InhibitService*> DesktopInhibitors::servicesFor(Kind kind) const {
    if (kind == Kind::Display)
        return {m_screenSaver.get(), m_logind.get()};
    return {m_sessionManager.get(), m_powerManagement.get(), m_logind.get()};
}

std::optional<Grant> DesktopInhibitors::ask(InhibitService& service, const QString& reason,
                                            QStringList& errors) {
    QString error;
    auto grant = service.inhibit(reason, error);
    if (grant)
        errors.clear();
    else
        errors << service.name() + QStringLiteral(": ") + error;
    m_lastError = errors.join(QStringLiteral("; "));
    return grant;
}

void DesktopInhibitors::onOwnerChanged(const InhibitService& service, const QString& oldOwner,
                                       const QString& newOwner) {
    // Only the owner that granted an inhibitor takes it along when it leaves; a late notice about
    // an owner we never dealt with changes nothing. The old cookies are forgotten, not handed to
    // the new owner, which may have given the same numbers to someone else.
    for (auto& [id, holding] : m_held) {
        if (holding.service == &service && holding.grant.giveBack && holding.grant.owner == oldOwner)
            holding.grant = {};
    }
    if (!newOwner.isEmpty())
        retakeLost();
}

void DesktopInhibitors::retakeLost() {
    std::vector<std::pair<Id, QString>> retaken;
    for (auto& [id, holding] : m_held) {
        if (holding.grant.giveBack)
            continue;
        QStringList errors;
        if (auto grant = ask(*holding.service, holding.reason, errors)) {
            holding.grant = std::move(*grant);
            retaken.emplace_back(id, holding.service->name());
        } else {
            m_retry.start();
        }
    }
    for (const auto& [id, service] : retaken)
        emit inhibitorTaken(id, service);
}
