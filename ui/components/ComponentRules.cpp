/*
 * Computes positions and colours for the temperature bar and the thermal meter as pure functions
 * of their arguments. In the bar, notches() and knob() go through the clamped x(), while the
 * gradient stops use the unclamped location().
 */
#include "ComponentRules.h"

#include <algorithm>

namespace TemperatureBarRules {

double x(double value, double width) {
    // On a track 300 wide, 35 gives 300 * 15 / 30 = 150, and 15 is clamped to 20 and gives 0.
    return width * (std::clamp(value, lo, hi) - lo) / (hi - lo);
}

double location(double value) {
    return (value - lo) / (hi - lo);
}

std::array<Stop, 5> trackStops(double cool, double hot, double critical) {
    // With 35, 41 and 47 the inner stops fall at 0.5, 0.7 and 0.9.
    return {{
        {0.0, {ColorRole::Teal, 0.55}},
        {location(cool), {ColorRole::Teal, 0.55}},
        {location(hot), {ColorRole::Orange, 0.75}},
        {location(critical), {ColorRole::Red, 0.85}},
        {1.0, {ColorRole::Red, 1.0}},
    }};
}

std::array<QRectF, 2> notches(double hot, double critical, double width, double height) {
    constexpr double notchWidth = 2;
    constexpr double notchHeight = 10;
    const auto notchAt = [&](double value) {
        return QRectF(x(value, width) - notchWidth / 2, (height - notchHeight) / 2, notchWidth, notchHeight);
    };
    return {notchAt(hot), notchAt(critical)};
}

QRectF knob(double tempC, double width, double height) {
    // The knob is centred on the value, so at either end of the range half of it, 7, reaches past
    // the track.
    return QRectF(x(tempC, width) - knobDiameter / 2, (height - knobDiameter) / 2, knobDiameter,
                  knobDiameter);
}

} // namespace TemperatureBarRules

namespace ThermalMeterRules {

namespace {
constexpr std::array stateColours{ColorRole::Green, ColorRole::Yellow, ColorRole::Orange, ColorRole::Red};
constexpr Tint dimmed{ColorRole::SecondaryText, 0.18};
} // namespace

std::array<Tint, segmentCount> segmentTints(int state) {
    // Callers pass 0 to 3; anything else is held to that range rather than read out of bounds.
    const int level = std::clamp(state, 0, segmentCount - 1);
    std::array<Tint, segmentCount> tints;
    // State 2 gives three orange segments and a dimmed fourth: the lit ones share one colour.
    for (int i = 0; i < segmentCount; ++i)
        tints[i] = i <= level ? Tint{stateColours[level]} : dimmed;
    return tints;
}

QRectF segment(int index, double width) {
    // A width of 212 leaves 200 after three gaps, so segments are 50 wide and start at 0, 54, 108
    // and 162.
    const double segmentWidth = (width - spacing * (segmentCount - 1)) / segmentCount;
    return QRectF(index * (segmentWidth + spacing), 0, segmentWidth, segmentHeight);
}

} // namespace ThermalMeterRules
