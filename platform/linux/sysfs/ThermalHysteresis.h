#pragma once

#include "ThermalClassifier.h"

// The thermal state with hysteresis, so a machine sitting on a trip point does not flap.
// The state rises at once to the level a reading reaches; it falls only after two consecutive
// readings that no longer retain it (see ThermalLevels), and then to the higher level those two
// readings still retain. Starts nominal.
class ThermalHysteresis {
public:
    ThermalState update(const ThermalLevels& levels);
    ThermalState state() const { return m_state; }

private:
    ThermalState m_state = ThermalState::Nominal;
    int m_readingsBelow = 0;
    ThermalState m_fallTo = ThermalState::Nominal;
};
