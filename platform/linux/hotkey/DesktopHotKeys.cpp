/*
 * Chooses the registrar from Qt's platform name, the environment and whether Qt has an X
 * connection.
 */
#include "DesktopHotKeys.h"

#include "NoHotKeys.h"
#include "PortalPreferringHotKeys.h"
#include "X11HotKeys.h"

#include <QGuiApplication>

std::unique_ptr<HotKeyRegistrar> makeDesktopHotKeys() {
    const QString platform = QGuiApplication::platformName();
    // Qt on xcb with WAYLAND_DISPLAY set is taken for XWayland: it gets the X grab below, but only
    // as the portal's fallback.
    const bool wayland =
        platform.startsWith(QLatin1String("wayland")) ||
        (platform == QLatin1String("xcb") && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"));
    std::unique_ptr<HotKeyRegistrar> local;
    if (const std::optional<X11HotKeys::Display> display = X11HotKeys::qtDisplay())
        local = std::make_unique<X11HotKeys>(display->connection, display->root);
    else
        local = std::make_unique<NoHotKeys>();
    if (wayland)
        return std::make_unique<PortalPreferringHotKeys>(QDBusConnection::sessionBus(), std::move(local));
    return local;
}
