/*
 * Filters classified levels into one state, where a single cooler reading is remembered but does
 * not yet lower it.
 */
#include "ThermalHysteresis.h"

#include <algorithm>

namespace {
constexpr int readingsToFall = 2;
}

ThermalState ThermalHysteresis::update(const ThermalLevels& levels) {
    if (levels.retained >= m_state) {
        m_readingsBelow = 0;
        m_state = std::max(m_state, levels.reached);
        return m_state;
    }
    // From Critical, readings that retain Serious and then Fair make the state fall to Serious.
    m_fallTo = m_readingsBelow == 0 ? levels.retained : std::max(m_fallTo, levels.retained);
    if (++m_readingsBelow >= readingsToFall) {
        m_state = m_fallTo;
        m_readingsBelow = 0;
    }
    return m_state;
}
