#pragma once

#include <QDBusConnection>
#include <QStringList>

// Makes this process the one Glowmere of the session, owning org.glowmere.Glowmere on the session
// bus, or hands its work to the process that already owns it. The name is taken only once the
// program is ready to answer on it (probe, set up and serve, then claim), so that a launcher or a
// verb that waits for the name finds the program's objects there and its launch steps done.
class SingleInstance {
public:
    enum class Role {
        Primary,   // this process owns the name and serves the session
        Secondary, // another process owns it
        Alone,     // no session bus: run without being reachable
    };

    explicit SingleInstance(QDBusConnection bus = QDBusConnection::sessionBus());

    // Whether another process owns the name (Secondary), none does (Primary: set up, serve the
    // objects, then claim), or there is no session bus (Alone).
    Role probe();
    // Primary only: takes the name; false when another process took it meanwhile.
    bool claim();

    // Secondary only: asks the running process to open `urls` in order, or to come forward when
    // there are none. False when it could not be reached.
    bool handOver(const QStringList& urls);

private:
    QDBusConnection m_bus;
};
