#pragma once

#include "HotKeyCenter.h"

#include <QDBusConnection>
#include <QObject>

#include <memory>
#include <optional>

// The hot key in a Wayland session: held through `fallback` (an X grab on XWayland, or none) until
// the desktop portal answers that it offers global shortcuts, then through the portal, with the
// wanted key and the handler carried over. The portal is asked without waiting, so a portal that
// is slow or never answers holds up nothing; until it answers (and for good if it refuses) the
// fallback serves. Main thread only.
class PortalPreferringHotKeys final : public QObject, public HotKeyRegistrar {
    Q_OBJECT

public:
    PortalPreferringHotKeys(QDBusConnection bus, std::unique_ptr<HotKeyRegistrar> fallback,
                            QObject* parent = nullptr);
    ~PortalPreferringHotKeys() override;

    bool usesPortal() const { return m_usesPortal; }

    bool canRegister() const override { return m_current->canRegister(); }
    void setHandler(std::function<void()> onPressed) override;
    bool registerKey(const KeyCombination& combination) override;
    void unregisterKey() override;

private:
    void choosePortal();

    QDBusConnection m_bus;
    std::unique_ptr<HotKeyRegistrar> m_current;
    bool m_usesPortal = false;
    std::function<void()> m_onPressed;
    std::optional<KeyCombination> m_wanted;
};
