#pragma once

#include <QDBusConnection>
#include <QStringList>

// Makes this process the one Glowmere of the session, owning org.glowmere.Glowmere on the session
// bus, or hands its work to the process that already owns it.
class SingleInstance {
public:
    enum class Role {
        Primary,   // this process owns the name and serves the session
        Secondary, // another process owns it
        Alone,     // no session bus: run without being reachable
    };

    explicit SingleInstance(QDBusConnection bus = QDBusConnection::sessionBus());

    Role claim();

    // Secondary only: asks the running process to open `urls` in order, or to come forward when
    // there are none. False when it could not be reached.
    bool handOver(const QStringList& urls);

private:
    QDBusConnection m_bus;
};
