#include "DisplayPlatform.h"

#include <QStringList>

QString displayPlatforms(const QString& x11Display, const QString& waylandDisplay, const QString& chosen) {
    if (!chosen.isEmpty())
        return chosen;
    QStringList platforms;
    if (!x11Display.isEmpty())
        platforms << QStringLiteral("xcb");
    if (!waylandDisplay.isEmpty())
        platforms << QStringLiteral("wayland");
    platforms << QStringLiteral("offscreen");
    return platforms.join(u';');
}

QString displayPlatforms() {
    return displayPlatforms(qEnvironmentVariable("DISPLAY"), qEnvironmentVariable("WAYLAND_DISPLAY"),
                            qEnvironmentVariable("QT_QPA_PLATFORM"));
}
