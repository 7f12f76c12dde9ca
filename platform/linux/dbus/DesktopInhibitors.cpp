/*
 * Hands out ids for two kinds of inhibitor, each kind backed by one InhibitorSlot with its own
 * list of services. create() records an id and tells the slot what is wanted; release() lets the
 * slot go with the last id of its kind. Answers come back as the slots' taken and refused signals,
 * which are repeated here once for each id held. Changes of a service's owner on the bus are
 * passed to both slots.
 */
#include "DesktopInhibitors.h"

#include <QDBusServiceWatcher>

#include <set>

namespace {

// The order is the order of preference, with logind's idle lock as the last resort.
std::vector<std::unique_ptr<InhibitService>> displayServices(const QDBusConnection& sessionBus,
                                                             const QDBusConnection& systemBus) {
    std::vector<std::unique_ptr<InhibitService>> services;
    services.push_back(screenSaverService(sessionBus));
    services.push_back(mateScreenSaverService(sessionBus));
    services.push_back(sessionManagerIdleService(sessionBus));
    services.push_back(logindIdleService(systemBus));
    return services;
}

std::vector<std::unique_ptr<InhibitService>> systemServices(const QDBusConnection& sessionBus,
                                                            const QDBusConnection& systemBus) {
    std::vector<std::unique_ptr<InhibitService>> services;
    services.push_back(sessionManagerSuspendService(sessionBus));
    services.push_back(powerManagementService(sessionBus));
    services.push_back(logindIdleService(systemBus));
    return services;
}

} // namespace

DesktopInhibitors::DesktopInhibitors(const QDBusConnection& sessionBus, const QDBusConnection& systemBus,
                                     std::chrono::milliseconds answerTimeout, QObject* parent)
    : QObject(parent)
    , m_display(displayServices(sessionBus, systemBus), answerTimeout)
    , m_system(systemServices(sessionBus, systemBus), answerTimeout) {
    // One watcher per bus name, telling both kinds: the session manager and logind serve both.
    std::set<QString> watched;
    for (const InhibitorSlot* slot : {&m_display, &m_system}) {
        for (const InhibitService* service : slot->services()) {
            // insert() reports false for a name already seen. org.gnome.SessionManager, for one,
            // is in both lists, and a second watcher would report each of its restarts twice to
            // both slots.
            if (!watched.insert(service->name()).second)
                continue;
            auto* watcher = new QDBusServiceWatcher(service->name(), service->bus(),
                                                    QDBusServiceWatcher::WatchForOwnerChange, this);
            connect(watcher, &QDBusServiceWatcher::serviceOwnerChanged, this,
                    [this](const QString& name, const QString& oldOwner, const QString& newOwner) {
                        m_display.onOwnerChanged(name, oldOwner, newOwner);
                        m_system.onOwnerChanged(name, oldOwner, newOwner);
                    });
        }
    }
    for (Kind kind : {Kind::Display, Kind::System}) {
        connect(&slotOf(kind), &InhibitorSlot::taken, this, [this, kind](const QString& service) {
            // The error is updated before the signals go out, so a receiver that calls lastError()
            // sees the new state; the refused handler below keeps the same order.
            errorOf(kind).clear();
            for (Id id : idsOf(kind))
                emit inhibitorTaken(id, service);
        });
        connect(&slotOf(kind), &InhibitorSlot::refused, this, [this, kind](const QString& errors) {
            errorOf(kind) = errors;
            for (Id id : idsOf(kind))
                emit inhibitorRefused(id, errors);
        });
    }
}

DesktopInhibitors::~DesktopInhibitors() = default;

std::optional<PowerAssertions::Id> DesktopInhibitors::create(Kind kind, const QString& name) {
    InhibitorSlot& slot = slotOf(kind);
    if (!slot.reachable()) {
        errorOf(kind) = QStringLiteral("not connected to the session or the system bus");
        return std::nullopt;
    }
    const Id id = m_nextId++;
    // Recorded before want(), so that a signal from the slot finds the new id among those it is
    // repeated for.
    m_held.emplace(id, kind);
    slot.want(name);
    return id;
}

void DesktopInhibitors::release(Id id) {
    // extract() takes the id out before the rest are counted, and gives an empty node for an
    // unknown id, which is then ignored. With ids 1 and 2 both Display, release(1) still finds 2
    // and keeps the inhibitor; release(2) finds none and lets it go.
    const auto node = m_held.extract(id);
    if (node && idsOf(node.mapped()).empty())
        slotOf(node.mapped()).letGo();
}

// A copy: a receiver of the signals may create or release ids.
std::vector<PowerAssertions::Id> DesktopInhibitors::idsOf(Kind kind) const {
    std::vector<Id> ids;
    // The map is ordered by id, so signals go out in the order the ids were created.
    for (const auto& [id, heldKind] : m_held) {
        if (heldKind == kind)
            ids.push_back(id);
    }
    return ids;
}
