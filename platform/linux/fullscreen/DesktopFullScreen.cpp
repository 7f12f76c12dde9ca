#include "DesktopFullScreen.h"

#include "NoFullScreenWatch.h"
#include "WaylandFullScreenWatch.h"
#include "X11FullScreenWatch.h"

#include <QGuiApplication>

std::unique_ptr<FullScreenWatch> makeDesktopFullScreenWatch() {
    const QString platform = QGuiApplication::platformName();
    const bool onXcb = platform == QLatin1String("xcb");
    const bool waylandSession = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    // The compositor lists every window, XWayland's too, where XWayland's window manager sees only
    // the X windows: in a Wayland session its list serves even a program that runs through XWayland.
    if (platform.startsWith(QLatin1String("wayland")) || (onXcb && waylandSession)) {
        if (auto watch = WaylandFullScreenWatch::connect({}); watch && watch->canTell())
            return watch;
    }
    if (onXcb) {
        if (auto watch = X11FullScreenWatch::connect(qgetenv("DISPLAY"), waylandSession))
            return watch;
    }
    return std::make_unique<NoFullScreenWatch>();
}
