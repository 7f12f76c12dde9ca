/*
 * Maps a thermal state to fixed, untranslated text; with no default case, compilers can flag a
 * state added later.
 */
#include "PowerReading.h"

QString thermalLabel(ThermalState state) {
    switch (state) {
    case ThermalState::Nominal: return QStringLiteral("Normal");
    case ThermalState::Fair: return QStringLiteral("Warm");
    case ThermalState::Serious: return QStringLiteral("Hot");
    case ThermalState::Critical: return QStringLiteral("Critical");
    }
    return QStringLiteral("Unknown");
}
