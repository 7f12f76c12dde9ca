#include "DesktopNotifications.h"

#include "notificationsproxy.h"

DesktopNotifications::DesktopNotifications(const QDBusConnection& sessionBus)
    : m_proxy(std::make_unique<NotificationsProxy>(QStringLiteral("org.freedesktop.Notifications"),
                                                   QStringLiteral("/org/freedesktop/Notifications"),
                                                   sessionBus)) {}

DesktopNotifications::~DesktopNotifications() = default;

void DesktopNotifications::post(const QString& title, const QString& body) {
    constexpr uint replacesNone = 0;
    constexpr int serverDefaultTimeout = -1;
    const QString desktopEntry = QStringLiteral("org.glowmere.Glowmere");
    // The desktop entry lets the desktop group our notifications under the program's name and icon.
    const QVariantMap hints{{QStringLiteral("desktop-entry"), desktopEntry}};
    // The pending reply is dropped unread: the call goes out all the same.
    m_proxy->Notify(QStringLiteral("Glowmere"), replacesNone, desktopEntry, title, body, {}, hints,
                    serverDefaultTimeout);
}
