#include "TemperatureChartData.h"

#include "Temperature.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <cmath>

namespace {
class ChartTr {
    Q_DECLARE_TR_FUNCTIONS(TemperatureChart)
};
} // namespace

namespace TemperatureChart {

namespace {

constexpr double msecsPerHour = 3600.0 * 1000.0;
constexpr int wantedTimeMarks = 6;

// The smallest step whose marks across `span` stay at about six.
int markStep(double span, std::initializer_list<int> steps) {
    for (const int step : steps) {
        if (span / step <= wantedTimeMarks + 1)
            return step;
    }
    return *(steps.end() - 1);
}

// The locale's short time without its minutes (and the seconds of the C locale): "h AP" in English,
// "HH" in German.
QString hourFormat(const QLocale& locale) {
    static const QRegularExpression minutes(QStringLiteral("[:.]?[ms]+"));
    return locale.timeFormat(QLocale::ShortFormat).remove(minutes).trimmed();
}

} // namespace

TemperatureChartData data(const History& history, double hours, const QDateTime& now) {
    TemperatureChartData data;
    data.now = now.toMSecsSinceEpoch();
    data.windowStart = data.now - static_cast<qint64>(hours * msecsPerHour);
    const QDateTime windowStart = QDateTime::fromMSecsSinceEpoch(data.windowStart, Qt::UTC);

    for (const History::Sample& sample : history.samples(windowStart)) {
        if (sample.tempC)
            data.temperatures.append(QPointF(static_cast<double>(sample.msecsSinceEpoch), *sample.tempC));
    }
    for (const History::Session& session : history.visibleSessions()) {
        const qint64 end = session.effectiveEnd(now).toMSecsSinceEpoch();
        if (end > data.windowStart)
            data.awakeBands.append({std::max(session.start.toMSecsSinceEpoch(), data.windowStart), end});
    }
    data.yMax = yMax(data.temperatures);
    return data;
}

double yMax(const QList<QPointF>& temperatures) {
    constexpr double lowest = 48;
    if (temperatures.isEmpty())
        return lowest;
    const auto hottest = std::max_element(temperatures.begin(), temperatures.end(),
                                          [](const QPointF& a, const QPointF& b) { return a.y() < b.y(); });
    return std::max(lowest, hottest->y() + 2);
}

QList<Mark> temperatureMarks(double yMax) {
    QList<Mark> marks;
    for (double value = yMin; value <= yMax; value += yStep)
        marks.append({value, Temperature::degrees(value, 0)});
    return marks;
}

TimeLabelKind timeLabelKind(double hours) {
    return hours <= 24 ? TimeLabelKind::HourOfDay : TimeLabelKind::WeekdayAndDay;
}

QList<Mark> timeMarks(qint64 windowStart, qint64 now, double hours, const QLocale& locale) {
    QList<Mark> marks;
    const auto add = [&](const QDateTime& time, const QString& label) {
        const qint64 at = time.toMSecsSinceEpoch();
        // The window start stays unmarked: a whole day would otherwise name the same hour twice.
        if (at > windowStart && at <= now)
            marks.append({static_cast<double>(at), label});
    };
    const QDateTime first = QDateTime::fromMSecsSinceEpoch(windowStart).toLocalTime();
    const QDateTime last = QDateTime::fromMSecsSinceEpoch(now).toLocalTime();

    if (timeLabelKind(hours) == TimeLabelKind::HourOfDay) {
        const int step = markStep(hours, {1, 2, 3, 4, 6, 12});
        const QString format = hourFormat(locale);
        // Hour by hour, so that a change to or from summer time keeps the marks on whole hours.
        for (QDateTime hour(first.date(), QTime(first.time().hour(), 0)); hour <= last;
             hour = hour.addSecs(3600)) {
            if (hour.time().hour() % step == 0)
                add(hour, locale.toString(hour.time(), format));
        }
    } else {
        const int step = markStep(hours / 24, {1, 2, 3, 7, 14, 28});
        for (QDate day = first.date(); day <= last.date(); day = day.addDays(1)) {
            if (day.toJulianDay() % step == 0)
                //: The chart's day marks as a date format (ddd: the weekday's short name, d: the day): "Mon
                //: 16"
                add(day.startOfDay(), locale.toString(day, ChartTr::tr("ddd d")));
        }
    }
    return marks;
}

QString windowCaption(double hours) {
    return ChartTr::tr("Last %n hour(s)", nullptr, static_cast<int>(std::trunc(hours)));
}

double guardTemperature(HeatSensitivity sensitivity) {
    return thresholds(sensitivity).screenRest;
}

QString guardAnnotation(HeatSensitivity sensitivity) {
    //: The line across the chart at the temperature where the heat guard steps in
    return ChartTr::tr("Heat guard %1").arg(Temperature::degrees(thresholds(sensitivity).screenRest, 0));
}

} // namespace TemperatureChart

namespace TemperatureChart::Text {

QString title() {
    return ChartTr::tr("Battery temperature");
}

QString temperatureKey() {
    return ChartTr::tr("Temperature");
}

QString keptAwakeKey() {
    return ChartTr::tr("Kept awake");
}

QString emptyTitle() {
    return ChartTr::tr("Collecting readings");
}

QString emptyText() {
    return ChartTr::tr("Glowmere records your computer's temperature every few minutes. Check back soon.");
}

} // namespace TemperatureChart::Text
