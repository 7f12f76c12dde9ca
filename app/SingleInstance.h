#pragma once

#include <QDBusConnection>
#include <QDeadlineTimer>
#include <QStringList>

// Makes this process the one Glowmere of the session, or hands its work to the process that is.
//
// Two names on the session bus: the instance name, which the first start takes at once and holds
// for its whole life, decides which process serves, however many starts race; the service name
// org.glowmere.Glowmere is taken only once that process is ready to answer on it (probe, set up
// and serve, then claim), so that a launcher or a verb that waits for it finds the program's
// objects there and its launch steps done. A later start waits for the service name, then hands
// over. Needs no display: the decision is made before any window system is opened.
class SingleInstance {
public:
    enum class Role {
        Primary,   // this process holds the instance name and serves the session
        Secondary, // another process serves it
        Alone,     // no session bus: run without being reachable
    };

    static inline const QString instanceName = QStringLiteral("org.glowmere.Glowmere.Instance");

    explicit SingleInstance(QDBusConnection bus = QDBusConnection::sessionBus());

    // Takes the instance name (Primary: set up, serve the objects, then claim), or waits until the
    // process that holds it serves (Secondary); a holder that ends before it serves hands the
    // choice on to the starts that wait. Secondary also after `deadline`, where the hand-over
    // then fails.
    Role probe(QDeadlineTimer deadline = QDeadlineTimer(std::chrono::seconds(15)));
    // Primary only: takes the service name; false when another process holds it (a Glowmere that
    // knows no instance name).
    bool claim();

    // Secondary only: asks the running process to open `urls` in order, or to come forward when
    // there are none. False when it could not be reached.
    bool handOver(const QStringList& urls);

    // Whether a process serves the session, or holds the instance name and is about to.
    static bool isServing(const QDBusConnection& bus);
    static bool isStarting(const QDBusConnection& bus);
    // Waits until a process serves the session; whether one does by `deadline`.
    static bool awaitServing(QDBusConnection& bus, QDeadlineTimer deadline);

private:
    QDBusConnection m_bus;
};
