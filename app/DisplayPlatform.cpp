/*
 * Orders the Qt platforms to try from the displays named and the compositor's abilities. The
 * overload without arguments reads the environment and passes it to the one that decides.
 */
#include "DisplayPlatform.h"

#include "WaylandGlobals.h"

#include <QStringList>

QString displayPlatforms(const QString& x11Display, const QString& waylandDisplay,
                         bool compositorHasLayerShell, const QString& chosen) {
    if (!chosen.isEmpty())
        return chosen;
    const bool wayland = !waylandDisplay.isEmpty();
    const bool x11 = !x11Display.isEmpty();
    QStringList platforms;
    // With both displays named, the layer shell gives "wayland;xcb;offscreen"; without it the
    // result is "xcb;wayland;offscreen".
    if (wayland && (compositorHasLayerShell || !x11))
        platforms << QStringLiteral("wayland");
    if (x11)
        platforms << QStringLiteral("xcb");
    if (wayland && !platforms.contains(QLatin1String("wayland")))
        platforms << QStringLiteral("wayland");
    platforms << QStringLiteral("offscreen");
    return platforms.join(u';');
}

QString displayPlatforms() {
    const QString x11 = qEnvironmentVariable("DISPLAY");
    const QString wayland = qEnvironmentVariable("WAYLAND_DISPLAY");
    const QString chosen = qEnvironmentVariable("QT_QPA_PLATFORM");
    bool layerShell = false;
    // The compositor is asked only when its answer can change the order; a query that fails counts
    // as no layer shell.
    if (chosen.isEmpty() && !x11.isEmpty() && !wayland.isEmpty()) {
        const std::optional<QStringList> globals = waylandGlobals();
        layerShell = globals && globals->contains(QLatin1String("zwlr_layer_shell_v1"));
    }
    return displayPlatforms(x11, wayland, layerShell, chosen);
}
