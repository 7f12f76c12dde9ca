#include "InhibitorSlot.h"

#include <algorithm>
#include <array>

namespace {

// Quick at first, for a service that has its name but is still starting; then ever calmer, up to
// five minutes, for one that keeps refusing. A service that comes onto the bus is asked at once.
constexpr std::array retryDelays{
    std::chrono::milliseconds(250),   std::chrono::milliseconds(500),    std::chrono::milliseconds(1000),
    std::chrono::milliseconds(2000),  std::chrono::milliseconds(10000),  std::chrono::milliseconds(30000),
    std::chrono::milliseconds(60000), std::chrono::milliseconds(120000), std::chrono::milliseconds(300000)};

} // namespace

InhibitorSlot::InhibitorSlot(std::vector<std::unique_ptr<InhibitService>> services,
                             std::chrono::milliseconds answerTimeout, QObject* parent)
    : QObject(parent) {
    for (auto& service : services)
        m_routes.push_back(Route{std::move(service), nullptr, std::nullopt});
    m_answerTimeout.setSingleShot(true);
    m_answerTimeout.setInterval(answerTimeout);
    connect(&m_answerTimeout, &QTimer::timeout, this, [this] {
        const size_t index = m_walkAt.value();
        m_walkErrors << m_routes[index].service->name() +
                            QStringLiteral(": no answer within %1 ms").arg(m_answerTimeout.interval());
        m_walkMetRefusal = true;
        walkFrom(index + 1);
    });
    m_retry.setSingleShot(true);
    connect(&m_retry, &QTimer::timeout, this, &InhibitorSlot::startWalk);
}

InhibitorSlot::~InhibitorSlot() {
    if (m_grant.giveBack)
        m_grant.giveBack();
    for (Route& route : m_routes) {
        if (route.pending)
            route.pending->abandon();
    }
}

std::vector<const InhibitService*> InhibitorSlot::services() const {
    std::vector<const InhibitService*> services;
    for (const Route& route : m_routes)
        services.push_back(route.service.get());
    return services;
}

bool InhibitorSlot::reachable() const {
    return std::any_of(m_routes.begin(), m_routes.end(),
                       [](const Route& route) { return route.service->bus().isConnected(); });
}

void InhibitorSlot::want(const QString& reason) {
    if (wanted())
        return;
    m_reason = reason;
    m_failedWalks = 0;
    startWalk();
}

void InhibitorSlot::letGo() {
    m_reason.reset();
    m_walkAt.reset();
    m_answerTimeout.stop();
    m_retry.stop();
    m_grantedBy.reset();
    // Calls still on their way stay so: what they bring is handed back when it comes.
    if (auto grant = std::exchange(m_grant, {}); grant.giveBack)
        grant.giveBack();
}

void InhibitorSlot::onOwnerChanged(const QString& service, const QString& oldOwner, const QString& newOwner) {
    const auto found = std::find_if(m_routes.begin(), m_routes.end(),
                                    [&](const Route& route) { return route.service->name() == service; });
    if (found == m_routes.end())
        return;
    const size_t index = found - m_routes.begin();
    found->knownOwner = newOwner;
    // Only the owner that granted the inhibitor takes it along; a late notice about an owner we
    // never dealt with changes nothing. The old cookie is forgotten, not handed to the new owner,
    // which may have given the same number to someone else.
    bool lost = false;
    if (m_grantedBy == index && !oldOwner.isEmpty() && m_grant.owner == oldOwner) {
        m_grant = {};
        m_grantedBy.reset();
        lost = true;
    }
    const bool preferredAppeared = !newOwner.isEmpty() && (!m_grantedBy || index < *m_grantedBy);
    if (wanted() && (lost || preferredAppeared)) {
        m_failedWalks = 0;
        startWalk();
    }
}

void InhibitorSlot::startWalk() {
    if (!wanted())
        return;
    m_retry.stop();
    m_walkErrors.clear();
    m_walkMetRefusal = false;
    walkFrom(0);
}

void InhibitorSlot::walkFrom(size_t index) {
    m_answerTimeout.stop();
    // Only a service preferred over the one that granted is worth asking.
    const size_t end = m_grantedBy.value_or(m_routes.size());
    if (index < end) {
        Route& route = m_routes[index];
        if (!route.pending) {
            route.pending = route.service->inhibit(
                *m_reason, [this, index](InhibitAnswer answer) { answered(index, std::move(answer)); }, this);
        }
        m_walkAt = index;
        m_answerTimeout.start();
        return;
    }
    finishWalk();
}

void InhibitorSlot::finishWalk() {
    m_walkAt.reset();
    m_answerTimeout.stop();
    if (!m_grantedBy) {
        scheduleRetry();
        emit refused(m_walkErrors.join(QStringLiteral("; ")));
    } else if (m_walkMetRefusal) {
        // A preferred service is there but refused or was slow: ask it again later. One that is
        // absent is asked when it appears.
        scheduleRetry();
    }
}

void InhibitorSlot::answered(size_t index, InhibitAnswer answer) {
    Route& route = m_routes[index];
    route.pending = nullptr;
    if (answer.grant && route.knownOwner && *route.knownOwner != answer.grant->owner) {
        // Granted by an instance that has since given up the name: no notice will ever tell us
        // when it drops the grant. The name's new owner is asked instead.
        answer.grant->giveBack();
        if (m_walkAt == index)
            walkFrom(index);
        return;
    }
    if (answer.grant) {
        if (wanted() && (!m_grantedBy || index < *m_grantedBy))
            adopt(index, std::move(*answer.grant));
        else
            answer.grant->giveBack();
        return;
    }
    if (m_walkAt == index) {
        m_walkErrors << m_routes[index].service->name() + QStringLiteral(": ") + answer.error;
        m_walkMetRefusal = m_walkMetRefusal || !answer.absent;
        walkFrom(index + 1);
    }
}

void InhibitorSlot::adopt(size_t index, Grant grant) {
    const Grant replaced = std::exchange(m_grant, std::move(grant));
    m_grantedBy = index;
    if (replaced.giveBack)
        replaced.giveBack();
    m_retry.stop();
    // A walk still waiting on a preferred service goes on; one at this service or past it is done.
    if (m_walkAt && *m_walkAt >= index)
        finishWalk();
    emit taken(m_routes[index].service->name());
}

std::chrono::milliseconds InhibitorSlot::retryDelay(size_t failedWalks) {
    return retryDelays[std::min<size_t>(failedWalks, retryDelays.size() - 1)];
}

void InhibitorSlot::scheduleRetry() {
    m_retry.start(retryDelay(m_failedWalks++));
}
