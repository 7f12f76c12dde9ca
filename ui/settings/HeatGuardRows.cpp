/*
 * Words the heat guard's settings for a chosen sensitivity: a short description and three steps
 * with their temperatures. Both functions depend only on the sensitivity, so the texts must be
 * fetched again when it changes.
 */
#include "HeatGuardRows.h"

#include "Temperature.h"

#include <QCoreApplication>

namespace {
class HeatGuardTr {
    Q_DECLARE_TR_FUNCTIONS(HeatGuardRows)
};
} // namespace

QString sensitivityDescription(HeatSensitivity sensitivity) {
    switch (sensitivity) {
    case HeatSensitivity::Relaxed:
        return HeatGuardTr::tr("Steps in later. Good for desktops or laptops with fans.");
    case HeatSensitivity::Balanced:
        return HeatGuardTr::tr("Recommended for most laptops.");
    case HeatSensitivity::Cautious:
        return HeatGuardTr::tr("Steps in early. Best for fanless laptops or warm rooms.");
    }
    return {};
}

// Rows are in the order the guard escalates and then recovers. Their temperatures come from one
// thresholds() lookup, so they belong to the same sensitivity.
std::array<HeatStepRow, 3> heatStepRows(HeatSensitivity sensitivity) {
    const HeatThresholds t = thresholds(sensitivity);
    // The outer braces open std::array and the inner ones its built-in array, which the nested row
    // lists need.
    return {{
        {QStringLiteral("moon.haze"), QStringLiteral("orange"),
         HeatGuardTr::tr("Screen rests at %1").arg(Temperature::text(t.screenRest, 0)),
         HeatGuardTr::tr("or when the system reports a high heat level. Your computer stays awake.")},
        {QStringLiteral("snowflake"), QStringLiteral("cyan"),
         HeatGuardTr::tr("Computer cools down at %1").arg(Temperature::text(t.sleep, 0)),
         HeatGuardTr::tr("or a critical heat level. Glowmere lets your computer sleep.")},
        {QStringLiteral("flame"), QStringLiteral("green"),
         HeatGuardTr::tr("Picks up again at %1").arg(Temperature::text(t.resume, 0)),
         HeatGuardTr::tr("once your computer is back to a comfortable temperature.")},
    }};
}
