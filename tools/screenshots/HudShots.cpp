// The toggle confirmation panel, on and off.
#include "Screenshots.h"

#include "ToggleHudPanel.h"
#include "ToggleHudRules.h"

#include <QDateTime>

GLOWMERE_SCREENSHOTS(hud) {
    const QDateTime now(QDate(2025, 3, 14), QTime(9, 30));
    ToggleHudPanel panel(true);
    panel.setContent(true, ToggleHudRules::detail(true, now.addSecs(8 * 3600), now),
                     AwakeLevel::ScreenAndSystem);
    shots.save(panel, QStringLiteral("hud-on"));
    panel.setContent(false, ToggleHudRules::detail(false, std::nullopt, now), AwakeLevel::Off);
    shots.save(panel, QStringLiteral("hud-off"));
}
