#pragma once

#include "History.h"
#include "ValueTypes.h"

#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QPointF>
#include <QString>

// What the temperature card shows for a window of hours that ends now, and the texts and marks of its
// axes. Computed from the history on every rebuild; nothing is kept between rebuilds. Main thread only
// (it reads the history).

// A stretch of time, in milliseconds since the epoch.
struct TimeSpan {
    qint64 start = 0;
    qint64 end = 0;

    bool operator==(const TimeSpan&) const = default;
};

struct TemperatureChartData {
    qint64 windowStart = 0; // milliseconds since the epoch
    qint64 now = 0;
    // The samples in the window that carry a temperature, in order: x in milliseconds since the
    // epoch, y in °C.
    QList<QPointF> temperatures;
    // The visible sessions that reach into the window: from the later of their start and the window
    // start to their effective end (which may lie past now only for a closed session, never clipped).
    QList<TimeSpan> awakeBands;
    double yMax = 48;

    // Two readings make a line; with fewer the card shows its empty state.
    bool showsChart() const { return temperatures.size() >= 2; }

    bool operator==(const TemperatureChartData&) const = default;
};

namespace TemperatureChart {

// The card's fixed texts, in one place.
namespace Text {
QString title();
QString temperatureKey();
QString keptAwakeKey();
QString emptyTitle();
QString emptyText();
} // namespace Text

inline constexpr double yMin = 20;
inline constexpr double yStep = 10;

// The chart for the `hours` before `now`.
TemperatureChartData data(const History& history, double hours, const QDateTime& now);

// The top of the temperature scale: the hottest reading plus 2 °C, at least 48 °C.
double yMax(const QList<QPointF>& temperatures);

// The temperature marks from 20 °C every 10 °C up to yMax, labelled in the shown unit ("30°", "86°").
struct Mark {
    double value;
    QString label;

    bool operator==(const Mark&) const = default;
};
QList<Mark> temperatureMarks(double yMax);

// Up to a day the time axis names the hour of day; beyond it the weekday and the day of the month.
enum class TimeLabelKind { HourOfDay, WeekdayAndDay };
TimeLabelKind timeLabelKind(double hours);

// About six marks on whole hours or local midnights after the window start up to now (both in
// milliseconds since the epoch), labelled in `locale` ("2 PM", "14"; "Mon 16").
QList<Mark> timeMarks(qint64 windowStart, qint64 now, double hours, const QLocale& locale = QLocale());

// "Last 12 hours": the window length truncated to whole hours.
QString windowCaption(double hours);

// The dashed guard line: the screen-rest temperature of the sensitivity, and its annotation
// "Heat guard 40°".
double guardTemperature(HeatSensitivity sensitivity);
QString guardAnnotation(HeatSensitivity sensitivity);

} // namespace TemperatureChart
