#pragma once

#include "Theme.h"

#include <QRectF>

#include <array>

// The geometry and colour rules of the shared components, apart from the widgets that paint them.
// Widths and heights are in device-independent pixels. Any thread.

// A colour role at an opacity between 0 and 1.
struct Tint {
    ColorRole colour;
    double opacity = 1.0;

    bool operator==(const Tint&) const = default;
};

// The temperature bar maps 20 to 50 °C onto the width of its track.
namespace TemperatureBarRules {

inline constexpr double lo = 20;
inline constexpr double hi = 50;
inline constexpr double barHeight = 14;
inline constexpr double trackHeight = 6;
inline constexpr double knobDiameter = 14;

// x(v): the value's position on a track `width` wide; values outside 20 to 50 °C sit at the ends.
double x(double value, double width);

// Where a value sits along the track as a fraction, not clamped: 15 °C gives a negative location.
double location(double value);

struct Stop {
    double location;
    Tint tint;

    bool operator==(const Stop&) const = default;
};

// The track's five gradient stops, left to right: the ends, the resume (`cool`), screen-rest (`hot`)
// and sleep (`critical`) temperatures.
std::array<Stop, 5> trackStops(double cool, double hot, double critical);

// The notches that cut the track at `hot` and `critical`, in a bar `width` wide and `height` tall.
std::array<QRectF, 2> notches(double hot, double critical, double width, double height = barHeight);

// The knob centred on the temperature.
QRectF knob(double tempC, double width, double height = barHeight);

} // namespace TemperatureBarRules

// The thermal meter shows the system's thermal state (0 normal to 3 critical) as four segments.
namespace ThermalMeterRules {

inline constexpr int segmentCount = 4;
inline constexpr double spacing = 4;
inline constexpr double segmentHeight = 6;

// Segment i is lit when i <= state, in the colour of the state; the others are dimmed.
std::array<Tint, segmentCount> segmentTints(int state);

// Segment i of a meter `width` wide: the width shared equally, 4 between segments.
QRectF segment(int index, double width);

} // namespace ThermalMeterRules
