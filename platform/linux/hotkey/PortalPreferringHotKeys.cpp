/*
 * Forwards each call to the current registrar and keeps its own copy of the handler and the wanted
 * key, so that choosePortal() can replay both on the portal's registrar.
 */
#include "PortalPreferringHotKeys.h"

#include "PortalHotKeys.h"

PortalPreferringHotKeys::PortalPreferringHotKeys(QDBusConnection bus, std::unique_ptr<HotKeyRegistrar> fallback,
                                                 QObject* parent)
    : QObject(parent)
    , m_bus(std::move(bus))
    , m_current(std::move(fallback)) {
    PortalHotKeys::askOffered(m_bus, this, [this](bool offered) {
        // Queued, so the swap runs from the event loop and not inside the reply's callback.
        if (offered)
            QMetaObject::invokeMethod(this, &PortalPreferringHotKeys::choosePortal, Qt::QueuedConnection);
    });
}

PortalPreferringHotKeys::~PortalPreferringHotKeys() = default;

void PortalPreferringHotKeys::setHandler(std::function<void()> onPressed) {
    m_onPressed = onPressed;
    m_current->setHandler(std::move(onPressed));
}

bool PortalPreferringHotKeys::registerKey(const KeyCombination& combination) {
    m_wanted = combination;
    return m_current->registerKey(combination);
}

void PortalPreferringHotKeys::unregisterKey() {
    m_wanted.reset();
    m_current->unregisterKey();
}

void PortalPreferringHotKeys::choosePortal() {
    // The fallback lets go of the key before the portal is asked for it. The handler is set before
    // the key, ready for the first press.
    m_current->unregisterKey();
    m_current = std::make_unique<PortalHotKeys>(m_bus);
    m_usesPortal = true;
    if (m_onPressed)
        m_current->setHandler(m_onPressed);
    if (m_wanted)
        m_current->registerKey(*m_wanted);
}
