/*
 * Checks the temperature card from reading to picture: lines fed to a real History change what the
 * card draws, and the tests read it back through accessible texts, the chart's data or its line
 * series. Once shown, the card follows the history and the controller's heat sensitivity; until
 * then it leaves the chart empty, and it catches up on show. The chart replaces the empty state
 * once the window holds two temperatures.
 */
#include "TemperatureCard.h"
#include "AccessibleTexts.h"
#include "AwakeController.h"
#include "Fakes.h"
#include "SettingsStore.h"
#include "TempXdg.h"
#include "TemperatureChartView.h"
#include "TestData.h"
#include "Theme.h"

#include <QAccessible>
#include <QChart>
#include <QLabel>
#include <QSignalSpy>
#include <QXYSeries>

#include <gtest/gtest.h>

namespace {

// A real controller on fake ports and a history over `log` (none by default), the clock at
// 2025-03-14 15:30 local time, where the week fixture ends.
struct CardFixture : FakePorts {
    explicit CardFixture(const QString& log = QStringLiteral("no-such.log")) {
        // The clock is set before the history is made, so the history never sees the fake's
        // starting time. That is why history is a pointer filled in here, while the controller is
        // already built when this body runs.
        clock.set(QDateTime(QDate(2025, 3, 14), QTime(15, 30)));
        history = std::make_unique<History>(testData(QStringLiteral("fixtures/") + log), clock);
    }
    void ingest(const QString& timeOfDay, const QString& kindAndPayload) {
        history->ingest(QStringLiteral("2025-03-14 ") + timeOfDay + u' ' + kindAndPayload);
    }

    // settings takes its path from xdg and controller takes settings, so this order of declaration
    // matters.
    TempXdg xdg;
    SettingsStore settings{xdg.configHome() + QStringLiteral("/Glowmere/settings.json")};
    AwakeController controller{settings, ports()};
    std::unique_ptr<History> history;
};

TEST(TemperatureCardWidget, ShowsTheEmptyStateWithoutReadings) {
    CardFixture fixture;
    TemperatureCard card(12, fixture.controller, *fixture.history);
    card.resize(640, card.sizeHint().height());
    card.show();
    EXPECT_FALSE(card.showsChart());
    EXPECT_EQ(accessibleTexts(&card),
              (QStringList{"Battery temperature", "Last 12 hours", "Collecting readings",
                           "Glowmere records your computer's temperature every few minutes. Check back soon."}));
}

TEST(TemperatureCardWidget, SwitchesToTheChartWithTheSecondReading) {
    CardFixture fixture;
    TemperatureCard card(12, fixture.controller, *fixture.history);
    card.show();
    // This sample carries no temperature and does not count, so the chart waits for the third
    // line, which is the second temperature.
    fixture.ingest("15:00:00", "sample Off · thermal normal");
    fixture.ingest("15:05:00", "sample Off · 31.0°C · thermal normal");
    EXPECT_FALSE(card.showsChart());
    fixture.ingest("15:10:00", "sample Off · 31.5°C · thermal normal");
    EXPECT_TRUE(card.showsChart());
    // Assistive technology reads every text of the chart, its marks included.
    EXPECT_EQ(accessibleTexts(&card),
              (QStringList{"Battery temperature", "Last 12 hours", "Heat guard 40°", "20°", "30°", "40°",
                           "4 AM", "6 AM", "8 AM", "10 AM", "12 PM", "2 PM", "Temperature", "Kept awake"}));
}

TEST(TemperatureCardWidget, MovesTheGuardAtOnceWhenTheSensitivityChanges) {
    CardFixture fixture(QStringLiteral("week.log"));
    TemperatureCard card(12, fixture.controller, *fixture.history);
    card.show();
    EXPECT_EQ(card.chart().guardText(), QStringLiteral("Heat guard 40°"));
    // The text is read straight after the setter, with no turn of the event loop between.
    fixture.controller.setSensitivity(HeatSensitivity::Cautious);
    EXPECT_EQ(card.chart().guardText(), QStringLiteral("Heat guard 38°"));
}

TEST(TemperatureCardWidget, LabelsTwelveHoursByHourAndAWeekByDay) {
    CardFixture fixture(QStringLiteral("week.log"));
    TemperatureCard card(12, fixture.controller, *fixture.history);
    card.show();
    EXPECT_EQ(card.chart().timeLabels(), (QStringList{"4 AM", "6 AM", "8 AM", "10 AM", "12 PM", "2 PM"}));
    card.setHours(168);
    EXPECT_EQ(card.caption(), QStringLiteral("Last 168 hours"));
    EXPECT_EQ(card.chart().timeLabels(),
              (QStringList{"Sat 8", "Sun 9", "Mon 10", "Tue 11", "Wed 12", "Thu 13", "Fri 14"}));
}

TEST(TemperatureCardWidget, ShadesTheRunningSessionUpToNow) {
    CardFixture fixture(QStringLiteral("week.log"));
    TemperatureCard card(12, fixture.controller, *fixture.history);
    card.show();
    const TemperatureChartData& shown = card.chart().shown();
    // last() must not be called on an empty list, so a missing band ends the test here.
    ASSERT_FALSE(shown.awakeBands.isEmpty());
    EXPECT_EQ(shown.awakeBands.last().end, fixture.clock.now().toMSecsSinceEpoch());
}

QXYSeries* lineSeries(const TemperatureCard& card) {
    for (QAbstractSeries* series : card.chart().chart()->series()) {
        // The cast holds because a series of this type is a QLineSeries, which derives from
        // QXYSeries.
        if (series->type() == QAbstractSeries::SeriesTypeLine)
            return static_cast<QXYSeries*>(series);
    }
    return nullptr;
}

TEST(TemperatureCardWidget, RedrawsNothingWhenNothingItShowsChanged) {
    CardFixture fixture(QStringLiteral("week.log"));
    TemperatureCard card(12, fixture.controller, *fixture.history);
    card.show();
    // pointsReplaced is sent when a series gets a whole new list of points, so counting it shows
    // whether the line was redrawn. The event line adds no temperature, so even a direct rebuild
    // must leave the count at 0; the 37.9° sample then has to raise it.
    QSignalSpy replaced(lineSeries(card), &QXYSeries::pointsReplaced);
    fixture.ingest("15:30:00", "event level: screenAndSystem");
    card.rebuild();
    EXPECT_EQ(replaced.count(), 0);
    fixture.ingest("15:30:00", "sample Awake (indefinitely) · 37.9°C · thermal normal");
    EXPECT_GE(replaced.count(), 1);
}

TEST(TemperatureCardWidget, RecoloursTheChartWithTheAppearance) {
    CardFixture fixture(QStringLiteral("week.log"));
    TemperatureCard card(12, fixture.controller, *fixture.history);
    card.setPalette(Theme::palette(false));
    card.show();
    EXPECT_EQ(lineSeries(card)->pen().color(), Theme::fillColor(ColorRole::Orange, false));
    // The second colour must come from the palette change alone, as no reading or rebuild comes
    // between.
    card.setPalette(Theme::palette(true));
    EXPECT_EQ(lineSeries(card)->pen().color(), Theme::fillColor(ColorRole::Orange, true));
}

TEST(TemperatureCardWidget, WaitsWhileHiddenAndCatchesUpWhenShown) {
    CardFixture fixture;
    TemperatureCard card(12, fixture.controller, *fixture.history);
    fixture.ingest("15:05:00", "sample Off · 31.0°C · thermal normal");
    fixture.ingest("15:10:00", "sample Off · 31.5°C · thermal normal");
    // Two temperatures would be enough for the chart, but the card has not been shown yet, so
    // nothing has reached it.
    EXPECT_TRUE(card.chart().shown().temperatures.isEmpty());
    card.show();
    EXPECT_TRUE(card.showsChart());
    EXPECT_EQ(card.chart().shown().temperatures.size(), 2);
}

} // namespace
