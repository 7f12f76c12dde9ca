#pragma once

#include <QDBusConnection>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

// One inhibitor a service granted: the unique bus name that granted it, and how to hand it back.
// Dropping giveBack uncalled forgets an inhibitor its service no longer knows (the service
// restarted); a logind lock ends with its descriptor either way.
struct Grant {
    QString owner;
    std::function<void()> giveBack;
};

// One desktop service that hands out inhibitors over D-Bus. Calls wait at most a second, so a
// hung service cannot freeze the caller for long. Main thread only.
class InhibitService {
public:
    InhibitService(const QDBusConnection& bus, const QString& name)
        : m_bus(bus)
        , m_name(name) {}
    virtual ~InhibitService() = default;

    const QDBusConnection& bus() const { return m_bus; }
    const QString& name() const { return m_name; }

    // Asks for an inhibitor with the given reason. Gives the grant, or nothing with the D-Bus
    // error in `error`. A grant must not outlive its service.
    virtual std::optional<Grant> inhibit(const QString& reason, QString& error) = 0;

private:
    QDBusConnection m_bus;
    QString m_name;
};

// org.freedesktop.ScreenSaver: holds off screen blanking (and, on GNOME and KDE, idle suspend).
std::unique_ptr<InhibitService> screenSaverService(const QDBusConnection& sessionBus);
// org.gnome.SessionManager with the suspend flag: holds off idle suspend, the screen may blank.
std::unique_ptr<InhibitService> gnomeSessionService(const QDBusConnection& sessionBus);
// org.freedesktop.PowerManagement (KDE, XFCE): holds off idle suspend.
std::unique_ptr<InhibitService> powerManagementService(const QDBusConnection& sessionBus);
// logind's "idle" block lock. Never a "sleep" lock: that would refuse the user's own suspend.
std::unique_ptr<InhibitService> logindIdleService(const QDBusConnection& systemBus);
