#pragma once

#include "InhibitorSlot.h"
#include "Ports.h"

#include <QDBusConnection>
#include <QObject>

#include <chrono>
#include <map>
#include <vector>

// Keeps the desktop awake through its D-Bus services, each inhibitor given the engine's name as
// its reason. A display inhibitor goes to the first of org.freedesktop.ScreenSaver,
// org.mate.ScreenSaver, GNOME's session manager (idle flag) and a logind idle lock that grants;
// a system inhibitor to the first of GNOME's session manager (suspend flag),
// org.freedesktop.PowerManagement and a logind idle lock.
//
// create() never waits on the bus: it hands out an id at once and the inhibitor follows when a
// service answers (InhibitorSlot has the rules: time-outs, retries, late answers, restarts).
// It gives nothing only when neither bus is connected. Ids of one kind share its one inhibitor,
// held while any of them is. Destroying the object hands back everything it holds. Main thread
// only.
class DesktopInhibitors final : public QObject, public PowerAssertions {
    Q_OBJECT

public:
    // `answerTimeout`: how long a service may take to answer before the next one is asked.
    explicit DesktopInhibitors(const QDBusConnection& sessionBus = QDBusConnection::sessionBus(),
                               const QDBusConnection& systemBus = QDBusConnection::systemBus(),
                               std::chrono::milliseconds answerTimeout = std::chrono::seconds(1),
                               QObject* parent = nullptr);
    ~DesktopInhibitors() override;

    std::optional<Id> create(Kind kind, const QString& name) override;
    void release(Id id) override;

    // Why the latest attempt at the inhibitor of `kind` failed (every service asked, with its
    // error); empty once one was granted. Each kind keeps its own, so that one kind's retries do
    // not hide that the other is held.
    QString lastError(Kind kind) const { return kind == Kind::Display ? m_displayError : m_systemError; }

signals:
    // The inhibitor of `id` was granted by `service` (a bus name): first, after its service
    // restarted, or by a preferred service that replaced the one that granted it.
    void inhibitorTaken(PowerAssertions::Id id, const QString& service);
    // Every service refused the inhibitor of `id` or did not answer in time; it is tried again.
    void inhibitorRefused(PowerAssertions::Id id, const QString& errors);

private:
    InhibitorSlot& slotOf(Kind kind) { return kind == Kind::Display ? m_display : m_system; }
    QString& errorOf(Kind kind) { return kind == Kind::Display ? m_displayError : m_systemError; }
    std::vector<Id> idsOf(Kind kind) const;

    InhibitorSlot m_display;
    InhibitorSlot m_system;
    std::map<Id, Kind> m_held;
    Id m_nextId = 1;
    QString m_displayError;
    QString m_systemError;
};
