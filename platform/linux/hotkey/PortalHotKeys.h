#pragma once

#include "HotKeyCenter.h"

#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QObject>
#include <QVariantMap>

#include <functional>
#include <optional>

// The hot key on a Wayland desktop, through the desktop portal's GlobalShortcuts interface: one
// session holding one shortcut, "toggle", with the combination as its preferred trigger. The
// desktop may ask the user to confirm or pick another trigger; presses arrive as the portal's
// Activated signal. Registering only asks: the answer comes later and a refusal is not reported.
// Main thread only.
class PortalHotKeys final : public QObject, public HotKeyRegistrar {
    Q_OBJECT

public:
    explicit PortalHotKeys(QDBusConnection bus, QObject* parent = nullptr);
    ~PortalHotKeys() override;

    // Asks whether a desktop portal with GlobalShortcuts answers on `bus`, without waiting: the
    // answer comes through `answer` on the main thread while `context` lives (false on any error).
    static void askOffered(QDBusConnection bus, QObject* context, std::function<void(bool)> answer);

    // "CTRL+ALT+LOGO+t", the trigger syntax of the freedesktop shortcuts convention.
    static QString trigger(const KeyCombination& combination);

    bool canRegister() const override { return true; }
    void setHandler(std::function<void()> onPressed) override;
    bool registerKey(const KeyCombination& combination) override;
    void unregisterKey() override;

private slots:
    void onSessionCreated(uint response, const QVariantMap& results);
    void onActivated(const QDBusObjectPath& session, const QString& shortcutId, qulonglong timestamp,
                     const QVariantMap& options);

private:
    QString nextToken();
    QString requestPath(const QString& token) const;
    void createSession();
    void bind();
    void closeSession();

    QDBusConnection m_bus;
    std::function<void()> m_onPressed;
    std::optional<KeyCombination> m_wanted;
    QString m_pendingRequest;
    std::optional<QDBusObjectPath> m_session;
    int m_tokens = 0;
};
