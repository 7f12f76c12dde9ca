#pragma once

#include "PowerReading.h"
#include "ValueTypes.h"

// The heat guard's next stage for a running session, from the current stage, a reading and the
// user's sensitivity. Steps up at once, never from all down to screen, and back to none only once cooled.
// A reading without battery temperature counts as 0 °C, so then only the thermal state moves the guard.
HeatBackoff nextHeatBackoff(HeatBackoff current, const PowerReading& reading, HeatSensitivity sensitivity);
