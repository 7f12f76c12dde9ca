/*
 * Checks the figures behind the temperature chart without a widget. Log lines go through a History
 * into data(), which picks the window's temperatures, the top of the scale and the bands for awake
 * sessions; the tests compare these with values worked out by hand. The functions for marks,
 * labels, captions and the guard are called directly. Times are written as local clock times,
 * nearly all on 2025-03-14, and compared in milliseconds.
 */
#include "TemperatureChartData.h"
#include "Fakes.h"
#include "TestData.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace TemperatureChart;

// Friday 2025-03-14, local time.
QDateTime at(const QString& timeOfDay) {
    return QDateTime::fromString(QStringLiteral("2025-03-14 ") + timeOfDay,
                                 QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

qint64 msecsAt(const QString& timeOfDay) {
    return at(timeOfDay).toMSecsSinceEpoch();
}

QPointF reading(const QString& timeOfDay, double tempC) {
    // Milliseconds since 1970 fit a double exactly at this size, so points can be compared for
    // equality.
    return {static_cast<double>(msecsAt(timeOfDay)), tempC};
}

// A history without a log file, fed lines written as "09:30:00 event ..." on 2025-03-14; the clock
// stands at `now`.
struct HistoryFixture {
    // The clock is set first, then the history is made on it, and only then are the lines fed. The
    // first two steps follow the order in which the members are declared, so clock has to stay
    // above history.
    HistoryFixture(const QString& now, const QStringList& lines)
        : clock(at(now)) {
        for (const QString& line : lines)
            history->ingest(QStringLiteral("2025-03-14 ") + line);
    }
    TemperatureChartData data(double hours) const {
        return TemperatureChart::data(*history, hours, clock.now());
    }

    FakeClock clock;
    std::unique_ptr<History> history =
        std::make_unique<History>(testData("no-such.log"), clock);
};

TEST(TemperatureChartSamples, TakesTheWindowsSamplesThatCarryATemperature) {
    // The window runs from 02:00 to 14:00 and includes its start: the sample at 02:00:00 is kept,
    // the one at 01:55 is not. The 02:05 sample has no temperature, which leaves three points of
    // five lines.
    const HistoryFixture fixture(QStringLiteral("14:00:00"),
                                 {
                                     "01:55:00 sample Off · 30.0°C · thermal normal",
                                     "02:00:00 sample Off · 31.0°C · thermal normal",
                                     "02:05:00 sample Off · thermal normal",
                                     "09:00:00 sample Off · 35.5°C · thermal warm",
                                     "13:59:00 sample Off · 33.0°C · thermal normal",
                                 });
    const TemperatureChartData data = fixture.data(12);
    EXPECT_EQ(data.windowStart, msecsAt("02:00:00"));
    EXPECT_EQ(data.now, msecsAt("14:00:00"));
    EXPECT_EQ(data.temperatures, (QList<QPointF>{reading("02:00:00", 31.0), reading("09:00:00", 35.5),
                                                 reading("13:59:00", 33.0)}));
    EXPECT_TRUE(data.showsChart());
}

struct TwoSampleCase {
    // Becomes part of the test's name through the generator below, so it may hold only letters and
    // digits and must differ from the others.
    const char* name;
    QStringList lines;
    bool showsChart;
};

class TemperatureChartTwoSampleRule : public testing::TestWithParam<TwoSampleCase> {};

TEST_P(TemperatureChartTwoSampleRule, ShowsTheChartFromTwoTemperatures) {
    EXPECT_EQ(HistoryFixture(QStringLiteral("14:00:00"), GetParam().lines).data(12).showsChart(),
              GetParam().showsChart);
}

// What counts is temperatures inside the window, not samples: three samples with one temperature
// show no chart, nor do two temperatures of which one, at 01:00, lies before 02:00.
INSTANTIATE_TEST_SUITE_P(Histories, TemperatureChartTwoSampleRule,
                         testing::Values(TwoSampleCase{"none", {}, false},
                                         TwoSampleCase{
                                             "one", {"10:00:00 sample Off · 30.0°C · thermal normal"}, false},
                                         TwoSampleCase{"two",
                                                       {"10:00:00 sample Off · 30.0°C · thermal normal",
                                                        "10:05:00 sample Off · 30.5°C · thermal normal"},
                                                       true},
                                         TwoSampleCase{"oneWithTwoWithout",
                                                       {"10:00:00 sample Off · thermal normal",
                                                        "10:05:00 sample Off · 30.5°C · thermal normal",
                                                        "10:10:00 sample Off · battery 50% · thermal normal"},
                                                       false},
                                         TwoSampleCase{"oneBeforeTheWindow",
                                                       {"01:00:00 sample Off · 30.0°C · thermal normal",
                                                        "10:05:00 sample Off · 30.5°C · thermal normal"},
                                                       false}),
                         [](const testing::TestParamInfo<TwoSampleCase>& info) { return info.param.name; });

struct YMaxCase {
    QList<double> temperatures;
    double yMax;
};

class TemperatureChartYMax : public testing::TestWithParam<YMaxCase> {};

TEST_P(TemperatureChartYMax, IsTheHottestPlusTwoAndAtLeast48) {
    QList<QPointF> points;
    for (const double tempC : GetParam().temperatures)
        points.append(QPointF(points.size(), tempC));
    EXPECT_DOUBLE_EQ(yMax(points), GetParam().yMax);
}

INSTANTIATE_TEST_SUITE_P(Readings, TemperatureChartYMax,
                         testing::Values(YMaxCase{{}, 48}, YMaxCase{{41}, 48}, YMaxCase{{30, 41, 35}, 48},
                                         YMaxCase{{46}, 48}, YMaxCase{{46.5}, 48.5},
                                         YMaxCase{{38, 49.5, 40}, 51.5}));

TEST(TemperatureChartYMax, FollowsTheSelectedSamplesOnly) {
    const HistoryFixture fixture(QStringLiteral("14:00:00"),
                                 {
                                     "01:00:00 sample Off · 60.0°C · thermal hot",
                                     "10:00:00 sample Off · 49.5°C · thermal normal",
                                     "10:05:00 sample Off · 41.0°C · thermal normal",
                                 });
    // Twelve hours reach back to 02:00 and miss the 60.0° at 01:00, so the top is 49.5 + 2 = 51.5.
    // One hour holds no sample and falls back to 48.
    EXPECT_DOUBLE_EQ(fixture.data(12).yMax, 51.5);
    EXPECT_DOUBLE_EQ(fixture.data(1).yMax, 48);
}

struct BandCase {
    const char* name;
    QString now;
    QStringList lines;
    QList<TimeSpan> bands;
};

class TemperatureChartBands : public testing::TestWithParam<BandCase> {};

TEST_P(TemperatureChartBands, ShadeTheVisibleSessionsInTheWindow) {
    EXPECT_EQ(HistoryFixture(GetParam().now, GetParam().lines).data(12).awakeBands, GetParam().bands);
}

// A session is cut at the window's start, and one that ended at exactly 02:00 leaves no empty
// band. An open session reaches now if it was last seen 5 minutes ago, but ends at its last
// sample, 13:40, if that was 20 minutes ago. A closed session of one minute is left out while the
// hour from 11:00 stays.
INSTANTIATE_TEST_SUITE_P(
    Sessions, TemperatureChartBands,
    testing::Values(
        // Window 02:00 to 14:00 unless said otherwise.
        BandCase{"startedBeforeTheWindow",
                 "14:00:00",
                 {"01:00:00 event started indefinitely", "03:00:00 event stopped"},
                 {{msecsAt("02:00:00"), msecsAt("03:00:00")}}},
        BandCase{"endedBeforeTheWindow",
                 "14:00:00",
                 {"00:30:00 event started indefinitely", "01:30:00 event stopped"},
                 {}},
        BandCase{"endedAtTheWindowStart",
                 "14:00:00",
                 {"01:00:00 event started indefinitely", "02:00:00 event stopped"},
                 {}},
        BandCase{"runningSeenFiveMinutesAgoReachesNow",
                 "14:00:00",
                 {"12:00:00 event started indefinitely", "13:55:00 sample Awake (indefinitely) · 30.0°C"},
                 {{msecsAt("12:00:00"), msecsAt("14:00:00")}}},
        BandCase{"runningSeenTwentyMinutesAgoEndsThen",
                 "14:00:00",
                 {"12:00:00 event started indefinitely", "13:40:00 sample Awake (indefinitely) · 30.0°C"},
                 {{msecsAt("12:00:00"), msecsAt("13:40:00")}}},
        BandCase{"shortClosedSessionIsHidden",
                 "14:00:00",
                 {"10:00:00 event started indefinitely", "10:01:00 event stopped",
                  "11:00:00 event started until 12:00 PM", "12:00:00 event time limit reached"},
                 {{msecsAt("11:00:00"), msecsAt("12:00:00")}}}),
    [](const testing::TestParamInfo<BandCase>& info) { return info.param.name; });

TEST(TemperatureChartMarks, EveryTenDegreesFromTwentyUpToTheTop) {
    // Marks stop at the last multiple of ten below the top: 40 for 48, 50 for 51.5.
    EXPECT_EQ(temperatureMarks(48), (QList<Mark>{{20, "20°"}, {30, "30°"}, {40, "40°"}}));
    EXPECT_EQ(temperatureMarks(51.5), (QList<Mark>{{20, "20°"}, {30, "30°"}, {40, "40°"}, {50, "50°"}}));
}

struct LabelKindCase {
    double hours;
    TimeLabelKind kind;
};

class TemperatureChartLabelKind : public testing::TestWithParam<LabelKindCase> {};

TEST_P(TemperatureChartLabelKind, NamesHoursUpToADayAndDaysBeyond) {
    EXPECT_EQ(timeLabelKind(GetParam().hours), GetParam().kind);
}

INSTANTIATE_TEST_SUITE_P(Windows, TemperatureChartLabelKind,
                         testing::Values(LabelKindCase{1, TimeLabelKind::HourOfDay},
                                         LabelKindCase{12, TimeLabelKind::HourOfDay},
                                         LabelKindCase{24, TimeLabelKind::HourOfDay},
                                         LabelKindCase{24.5, TimeLabelKind::WeekdayAndDay},
                                         LabelKindCase{168, TimeLabelKind::WeekdayAndDay}));

QStringList labels(const QList<Mark>& marks) {
    QStringList texts;
    for (const Mark& mark : marks)
        texts << mark.label;
    return texts;
}

TEST(TemperatureChartTimeMarks, TwelveHoursAreMarkedEveryOtherWholeHour) {
    const qint64 now = msecsAt("15:30:00");
    // The window opens at 03:30. The first even hour after it is 4 AM and the last before 15:30 is
    // 2 PM, so marks sit on the clock's hours, not at steps from the window's start.
    const QList<Mark> marks = timeMarks(now - 12 * 3600 * 1000LL, now, 12);
    EXPECT_EQ(labels(marks), (QStringList{"4 AM", "6 AM", "8 AM", "10 AM", "12 PM", "2 PM"}));
    EXPECT_EQ(marks.first().value, msecsAt("04:00:00"));
}

TEST(TemperatureChartTimeMarks, ADayIsMarkedEveryFourHoursInTheLocalesClock) {
    const qint64 now = msecsAt("15:30:00");
    // Marks sit at hours divisible by four, the first after 15:30 being 16. The German and the C
    // locale both write them as two digits, with no AM or PM.
    const QList<Mark> marks = timeMarks(now - 24 * 3600 * 1000LL, now, 24, QLocale(QLocale::German));
    EXPECT_EQ(labels(marks), (QStringList{"16", "20", "00", "04", "08", "12"}));
    EXPECT_EQ(labels(timeMarks(now - 24 * 3600 * 1000LL, now, 24, QLocale::c())),
              (QStringList{"16", "20", "00", "04", "08", "12"}));
}

TEST(TemperatureChartTimeMarks, AWeekIsMarkedAtEachMidnightByWeekdayAndDay) {
    const qint64 now = msecsAt("15:30:00");
    // The window opens on Friday the 7th at 15:30, so that day's midnight lies outside; the seven
    // midnights from the 8th to the 14th remain, the last being the start of today.
    const QList<Mark> marks = timeMarks(now - 168 * 3600 * 1000LL, now, 168);
    EXPECT_EQ(labels(marks),
              (QStringList{"Sat 8", "Sun 9", "Mon 10", "Tue 11", "Wed 12", "Thu 13", "Fri 14"}));
    EXPECT_EQ(marks.last().value, msecsAt("00:00:00"));
}

TEST(TemperatureChartTimeMarks, StayOnWholeLocalHoursAcrossTheChangeToSummerTime) {
    // Berlin moved its clocks from 2:00 to 3:00 on 2025-03-30.
    const qint64 now = QDateTime(QDate(2025, 3, 30), QTime(9, 0)).toMSecsSinceEpoch();
    // Twelve real hours before 9:00 summer time is 20:00 on the 29th, since one clock hour was
    // skipped. 2 AM does not exist that night and gets no mark rather than a moved one, and 8 PM
    // at the very start gets none either. The labels hold only where local time makes this change.
    const QList<Mark> marks = timeMarks(now - 12 * 3600 * 1000LL, now, 12);
    EXPECT_EQ(labels(marks), (QStringList{"10 PM", "12 AM", "4 AM", "6 AM", "8 AM"}));
}

TEST(TemperatureChartTimeMarks, NameEachHourOnceInADayThatStartsOnTheHour) {
    const qint64 now = msecsAt("16:00:00");
    // The window starts and ends at 4 PM. The start is left out and the end is marked, so "4 PM"
    // appears once.
    const QList<Mark> marks = timeMarks(now - 24 * 3600 * 1000LL, now, 24);
    EXPECT_EQ(labels(marks), (QStringList{"8 PM", "12 AM", "4 AM", "8 AM", "12 PM", "4 PM"}));
}

TEST(TemperatureChartTexts, CaptionTruncatesTheHours) {
    EXPECT_EQ(windowCaption(12), QStringLiteral("Last 12 hours"));
    EXPECT_EQ(windowCaption(12.9), QStringLiteral("Last 12 hours"));
    EXPECT_EQ(windowCaption(168), QStringLiteral("Last 168 hours"));
}

TEST(TemperatureChartTexts, GuardSitsAtTheScreenRestTemperature) {
    // The annotation writes the guard's temperature as a whole number. Against the balanced 40,
    // the relaxed setting raises it by two degrees and the cautious one lowers it by two.
    EXPECT_DOUBLE_EQ(guardTemperature(HeatSensitivity::Balanced), 40);
    EXPECT_EQ(guardAnnotation(HeatSensitivity::Balanced), QStringLiteral("Heat guard 40°"));
    EXPECT_EQ(guardAnnotation(HeatSensitivity::Relaxed), QStringLiteral("Heat guard 42°"));
    EXPECT_EQ(guardAnnotation(HeatSensitivity::Cautious), QStringLiteral("Heat guard 38°"));
}

} // namespace
