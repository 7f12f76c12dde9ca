#pragma once

#include "InhibitServices.h"

#include <QObject>
#include <QStringList>
#include <QTimer>

#include <chrono>
#include <memory>
#include <optional>
#include <vector>

// Holds at most one inhibitor of one kind while it is wanted, from the first service in order of
// preference that grants one. Nothing here waits on the bus:
//
// - A walk asks the services in order, one at a time, giving each `answerTimeout` before moving on
//   to the next. A walk that ends without a grant, or with one from a lesser service while a
//   preferred one that is there refused or was slow, is tried again after 0.25, 0.5, 1 and 2 s,
//   so a service that is still starting is covered within about a second, then after 10 s, 30 s,
//   1, 2 and then every 5 minutes, so that a service that keeps refusing costs next to nothing.
// - Each service has at most one call on its way; a walk that reaches a service already asked
//   waits on that call instead of sending another.
// - An answer counts whenever it comes. A grant from a service preferred over the one held
//   replaces it (the old one is handed back); any other grant, or one that comes while nothing is
//   wanted, is handed back at once.
// - When the service that granted the inhibitor leaves the bus or changes hands, the inhibitor is
//   forgotten (the service dropped it) and a walk starts at once; a preferred service that appears
//   is asked at once too. A grant from an instance that gave up the name while the call was on
//   its way is handed back to it, and the name's new owner is asked.
//
// Destroying the slot hands back its inhibitor; calls still on their way hand back whatever they
// bring. Main thread only.
class InhibitorSlot final : public QObject {
    Q_OBJECT

public:
    // `services` in order of preference.
    InhibitorSlot(std::vector<std::unique_ptr<InhibitService>> services,
                  std::chrono::milliseconds answerTimeout, QObject* parent = nullptr);
    ~InhibitorSlot() override;

    // In order of preference.
    std::vector<const InhibitService*> services() const;
    // False when no service's bus is connected, so nothing can ever be granted.
    bool reachable() const;

    // Starts holding an inhibitor with `reason`, unless one is already wanted.
    void want(const QString& reason);
    // Hands back the inhibitor, if any, and stops asking.
    void letGo();

    void onOwnerChanged(const QString& service, const QString& oldOwner, const QString& newOwner);

    // How long the slot waits before a walk again after `failedWalks` walks in a row granted nothing.
    static std::chrono::milliseconds retryDelay(size_t failedWalks);

signals:
    // An inhibitor was granted by the bus name `service`.
    void taken(const QString& service);
    // A walk ended with no inhibitor: every service asked, with its error.
    void refused(const QString& errors);

private:
    struct Route {
        std::unique_ptr<InhibitService> service;
        PendingInhibit* pending = nullptr;
        std::optional<QString> knownOwner; // from the latest owner notice, if any came
    };

    bool wanted() const { return m_reason.has_value(); }
    void startWalk();
    void walkFrom(size_t index);
    void finishWalk();
    void answered(size_t index, InhibitAnswer answer);
    void adopt(size_t index, Grant grant);
    void scheduleRetry();

    std::vector<Route> m_routes;
    std::optional<QString> m_reason;
    std::optional<size_t> m_grantedBy;
    Grant m_grant;
    std::optional<size_t> m_walkAt;
    QStringList m_walkErrors;
    bool m_walkMetRefusal = false; // a service that is there refused or did not answer in time
    QTimer m_answerTimeout;
    QTimer m_retry;
    int m_failedWalks = 0;
};
