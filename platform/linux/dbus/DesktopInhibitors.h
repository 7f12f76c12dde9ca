#pragma once

#include "InhibitServices.h"
#include "Ports.h"

#include <QDBusConnection>
#include <QObject>

#include <map>
#include <memory>
#include <vector>

// Keeps the desktop awake through its D-Bus services, each inhibitor given the engine's name
// as its reason. A display inhibitor goes to the screen saver (org.freedesktop.ScreenSaver),
// else to a logind idle lock; a system inhibitor goes to GNOME's session manager, else to
// org.freedesktop.PowerManagement, else to a logind idle lock. The first service that grants
// wins; each call waits at most a second. A missing bus or service, or an error reply, makes
// create() give nothing, and the engine asks again later.
//
// Each id holds at most one inhibitor. When a service that holds one of ours restarts, it is
// taken again at once under the same id. Destroying the object gives back everything it holds.
// Main thread only.
class DesktopInhibitors final : public QObject, public PowerAssertions {
    Q_OBJECT

public:
    explicit DesktopInhibitors(const QDBusConnection& sessionBus = QDBusConnection::sessionBus(),
                               const QDBusConnection& systemBus = QDBusConnection::systemBus(),
                               QObject* parent = nullptr);
    ~DesktopInhibitors() override;

    std::optional<Id> create(Kind kind, const QString& name) override;
    void release(Id id) override;

    // Why the latest attempt to take an inhibitor failed (every service asked, with its error);
    // empty when it was granted.
    QString lastError() const { return m_lastError; }

signals:
    // An inhibitor was granted by `service` (a bus name): by create(), or again after the
    // service restarted.
    void inhibitorTaken(PowerAssertions::Id id, const QString& service);

private:
    struct Holding {
        InhibitService* service;
        QString reason;
        GiveBack giveBack; // empty while the service is away
    };

    std::vector<InhibitService*> servicesFor(Kind kind) const;
    std::optional<GiveBack> ask(InhibitService& service, const QString& reason, QStringList& errors);
    void onOwnerChanged(InhibitService& service, const QString& newOwner);

    std::unique_ptr<InhibitService> m_screenSaver;
    std::unique_ptr<InhibitService> m_sessionManager;
    std::unique_ptr<InhibitService> m_powerManagement;
    std::unique_ptr<InhibitService> m_logind;
    std::map<Id, Holding> m_held;
    Id m_nextId = 1;
    QString m_lastError;
};
