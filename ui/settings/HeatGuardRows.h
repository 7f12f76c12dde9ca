#pragma once

#include "ValueTypes.h"

#include <QString>

#include <array>

// What the settings window's heat guard tab says about a sensitivity.

// "Steps in later. ...", "Recommended for most laptops.", "Steps in early. ..."
QString sensitivityDescription(HeatSensitivity sensitivity);

// One of the three steps the heat guard takes: a symbol by name in a colour named by its role
// ("orange", "cyan", "green"), a first line with the threshold and a second line.
struct HeatStepRow {
    QString symbol;
    QString colour;
    QString title;
    QString detail;
    bool operator==(const HeatStepRow&) const = default;
};

// Screen rest, cooling down and picking up again, with the sensitivity's thresholds.
std::array<HeatStepRow, 3> heatStepRows(HeatSensitivity sensitivity);
