#pragma once

#include "Ports.h"

#include <QDBusConnection>

// Posts notifications to the desktop's org.freedesktop.Notifications service as "Glowmere".
// Fire and forget: post() never waits for the service, and a missing one drops the notification.
// Each post is a new notification (replaces_id 0). Main thread only.
class DesktopNotifications final : public Notifications {
public:
    explicit DesktopNotifications(const QDBusConnection& sessionBus = QDBusConnection::sessionBus());

    // The freedesktop service has no permissions to ask for.
    void requestPermission() override {}
    void post(const QString& title, const QString& body) override;

private:
    QDBusConnection m_bus;
};
