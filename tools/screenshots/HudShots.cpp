// The toggle confirmation panel, on and off.
#include "Screenshots.h"

#include "ToggleHudPanel.h"
#include "ToggleHudRules.h"

#include <QDateTime>
#include <QLocale>

GLOWMERE_SCREENSHOTS(hud) {
    // The end time in the short style of an English (US) desktop, whatever the machine's locale.
    const QLocale machine;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const QDateTime now(QDate(2025, 3, 14), QTime(9, 30));
    ToggleHudPanel panel(true);
    panel.setContent(true, ToggleHudRules::detail(true, now.addSecs(8 * 3600), now),
                     AwakeLevel::ScreenAndSystem);
    shots.save(panel, QStringLiteral("hud-on"));
    panel.setContent(false, ToggleHudRules::detail(false, std::nullopt, now), AwakeLevel::Off);
    shots.save(panel, QStringLiteral("hud-off"));
    QLocale::setDefault(machine);
}
