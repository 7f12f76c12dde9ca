#include "DesktopFullScreen.h"

#include "NoFullScreenWatch.h"
#include "X11FullScreenWatch.h"

#include <QGuiApplication>

std::unique_ptr<FullScreenWatch> makeDesktopFullScreenWatch() {
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        const bool waylandSession = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
        if (auto watch = X11FullScreenWatch::connect(qgetenv("DISPLAY"), waylandSession))
            return watch;
    }
    return std::make_unique<NoFullScreenWatch>();
}
