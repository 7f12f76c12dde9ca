#include "DesktopNotifications.h"

#include <QDBusMessage>

DesktopNotifications::DesktopNotifications(const QDBusConnection& sessionBus)
    : m_bus(sessionBus) {}

void DesktopNotifications::post(const QString& title, const QString& body) {
    constexpr uint replacesNone = 0;
    constexpr int serverDefaultTimeout = -1;
    const QString desktopEntry = QStringLiteral("org.glowmere.Glowmere");
    // A plain message, not a generated proxy: making a proxy asks the bus for the service's owner
    // and waits for the answer.
    auto notify = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
    // The desktop entry lets the desktop group our notifications under the program's name and icon.
    const QVariantMap hints{{QStringLiteral("desktop-entry"), desktopEntry}};
    notify.setArguments({QStringLiteral("Glowmere"), replacesNone, desktopEntry, title, body, QStringList(),
                         hints, serverDefaultTimeout});
    // The answer (the notification's id) is of no use to us; it is dropped when it comes.
    m_bus.send(notify);
}
