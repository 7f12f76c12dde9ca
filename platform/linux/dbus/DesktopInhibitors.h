#pragma once

#include "InhibitServices.h"
#include "Ports.h"

#include <QDBusConnection>
#include <QObject>
#include <QTimer>

#include <chrono>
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
// Each id holds at most one inhibitor. When the service that granted one restarts (its bus name
// gets a new owner), the inhibitor is taken again at once under the same id, from the same
// service; if that fails, it is tried again every `retryInterval` until it succeeds or the id is
// released. Destroying the object gives back everything it holds. Main thread only.
class DesktopInhibitors final : public QObject, public PowerAssertions {
    Q_OBJECT

public:
    explicit DesktopInhibitors(const QDBusConnection& sessionBus = QDBusConnection::sessionBus(),
                               const QDBusConnection& systemBus = QDBusConnection::systemBus(),
                               std::chrono::milliseconds retryInterval = std::chrono::seconds(10),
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
        Grant grant; // empty while lost to a restart
    };

    std::vector<InhibitService*> servicesFor(Kind kind) const;
    std::optional<Grant> ask(InhibitService& service, const QString& reason, QStringList& errors);
    void onOwnerChanged(const InhibitService& service, const QString& oldOwner, const QString& newOwner);
    void retakeLost();

    std::unique_ptr<InhibitService> m_screenSaver;
    std::unique_ptr<InhibitService> m_sessionManager;
    std::unique_ptr<InhibitService> m_powerManagement;
    std::unique_ptr<InhibitService> m_logind;
    std::map<Id, Holding> m_held;
    Id m_nextId = 1;
    QString m_lastError;
    QTimer m_retry;
};
