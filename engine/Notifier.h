#pragma once

#include <QString>

class Notifications;
class SettingsStore;

// Posts the engine's notifications unless the user has turned them off ("notifications", read on
// every post). Each post is a new notification; none replaces another.
class Notifier {
public:
    Notifier(const SettingsStore& settings, Notifications& notifications);

    bool enabled() const;
    void requestPermission();
    void post(const QString& title, const QString& body);

private:
    const SettingsStore& m_settings;
    Notifications& m_notifications;
};
