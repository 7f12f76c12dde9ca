#include "DesktopHotKeys.h"

#include "NoHotKeys.h"
#include "PortalHotKeys.h"
#include "X11HotKeys.h"

#include <QGuiApplication>

std::unique_ptr<HotKeyRegistrar> makeDesktopHotKeys() {
    const QString platform = QGuiApplication::platformName();
    const bool wayland =
        platform.startsWith(QLatin1String("wayland")) ||
        (platform == QLatin1String("xcb") && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"));
    if (wayland && PortalHotKeys::offered(QDBusConnection::sessionBus()))
        return std::make_unique<PortalHotKeys>(QDBusConnection::sessionBus());
    if (const std::optional<X11HotKeys::Display> display = X11HotKeys::qtDisplay())
        return std::make_unique<X11HotKeys>(display->connection, display->root);
    return std::make_unique<NoHotKeys>();
}
