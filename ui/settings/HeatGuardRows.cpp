#include "HeatGuardRows.h"

QString sensitivityDescription(HeatSensitivity sensitivity) {
    switch (sensitivity) {
    case HeatSensitivity::Relaxed:
        return QStringLiteral("Steps in later. Good for desktops or laptops with fans.");
    case HeatSensitivity::Balanced:
        return QStringLiteral("Recommended for most laptops.");
    case HeatSensitivity::Cautious:
        return QStringLiteral("Steps in early. Best for fanless laptops or warm rooms.");
    }
    return {};
}

std::array<HeatStepRow, 3> heatStepRows(HeatSensitivity sensitivity) {
    const HeatThresholds t = thresholds(sensitivity);
    return {{
        {QStringLiteral("moon.haze"), QStringLiteral("orange"),
         QStringLiteral("Screen rests at %1°C").arg(t.screenRest),
         QStringLiteral("or when the system reports a high heat level. Your computer stays awake.")},
        {QStringLiteral("snowflake"), QStringLiteral("cyan"),
         QStringLiteral("Computer cools down at %1°C").arg(t.sleep),
         QStringLiteral("or a critical heat level. Glowmere lets your computer sleep.")},
        {QStringLiteral("flame"), QStringLiteral("green"),
         QStringLiteral("Picks up again at %1°C").arg(t.resume),
         QStringLiteral("once your computer is back to a comfortable temperature.")},
    }};
}
