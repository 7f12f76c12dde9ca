/*
 * Gates permission requests and posts on the stored setting, read anew at each call; a missing or
 * non-boolean value counts as off.
 */
#include "Notifier.h"

#include "Ports.h"
#include "SettingsKeys.h"
#include "SettingsStore.h"

Notifier::Notifier(const SettingsStore& settings, Notifications& notifications)
    : m_settings(settings)
    , m_notifications(notifications) {}

bool Notifier::enabled() const {
    return m_settings.boolValue(SettingsKeys::notifications);
}

void Notifier::requestPermission() {
    if (enabled())
        m_notifications.requestPermission();
}

void Notifier::post(const QString& title, const QString& body) {
    if (enabled())
        m_notifications.post(title, body);
}
