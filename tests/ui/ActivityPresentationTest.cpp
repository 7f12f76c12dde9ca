/*
 * Checks how recorded sessions and heat saves become the texts and rows of the activity view. The
 * fixture feeds log lines to a History under a fixed clock; its visible sessions and saves then
 * pass through the period filters, and sessionRow() and startedText() turn the results into text.
 * The remaining tests call the labels, tiles and date formats directly, without a history.
 */
#include "ActivityPresentation.h"
#include "Fakes.h"
#include "PresentationTesting.h"

#include <gtest/gtest.h>

using namespace ActivityPresentation;
using EndReason = History::Session::EndReason;

namespace {

// A history fed log lines stamped `daysAgo` days and the given time before the clock's day (2025-03-14).
class ActivityHistory : public testing::Test {
protected:
    // With the clock at March 14, a `daysAgo` of 7 stamps the line March 7. The time needs its
    // seconds, as in "08:05:00".
    void line(int daysAgo, const QString& time, const QString& payload) {
        history.ingest(clock.now().date().addDays(-daysAgo).toString("yyyy-MM-dd ") + time + " " + payload);
    }
    // The text of the closing line decides how the session counts as ended, for example "event
    // time limit reached" instead of a plain stop.
    void session(int daysAgo, const QString& from, const QString& to, const QString& end = "event stopped") {
        line(daysAgo, from, "event started indefinitely");
        line(daysAgo, to, end);
    }
    QStringList startTexts(const QList<History::Session>& list) {
        QStringList texts;
        for (const History::Session& s : list)
            texts << startedText(s.start);
        return texts;
    }

    // Declared before `history`, which is constructed with it.
    FakeClock clock{nine30(30)}; // 10:00
    History history{"/nonexistent/glowmere.log", clock};
};

} // namespace

TEST_F(ActivityHistory, AFreshInstallationShowsZerosAndNoRows) {
    QStringList values;
    for (const Tile& tile : tiles(history.stats(std::nullopt)))
        values << tile.value;
    // Two durations, then two counts: an empty history gives zeros, not blanks or dashes.
    EXPECT_EQ(values, QStringList({"0m", "0m", "0", "0"}));
    EXPECT_TRUE(saves(history.visibleSaves(), std::nullopt).isEmpty());
    EXPECT_TRUE(sessions(history.visibleSessions(), std::nullopt, clock.now()).isEmpty());
}

TEST_F(ActivityHistory, PeriodsKeepSessionsReachingIntoThemAndSavesStartingInThem) {
    session(40, "09:00:00", "11:00:00");                     // long before any period
    session(8, "22:00:00", "23:00:00");                      // ended before the week
    line(7, "08:00:00", "event started indefinitely");       // began before the week, ends inside it
    line(7, "08:05:00", "event heat guard: none -> screen"); // save before the week
    line(7, "09:45:00", "event heat guard: screen -> none");
    line(7, "10:30:00", "event stopped");
    session(1, "12:00:00", "12:01:59"); // too short to show
    line(1, "12:00:30", "event heat guard: none -> all");
    session(0, "09:00:00", "09:20:00", "event time limit reached");
    line(0, "09:10:00", "event heat guard: none -> all");
    line(0, "09:15:00", "event heat guard: all -> none");

    struct Case {
        Period period;
        QStringList sessionStarts;
        int saveCount;
        double chartHours;
    };
    // At 10:00 on March 14 the week begins on March 7 at 10:00. The session of March 7 ran until
    // 10:30 and so reaches into it, but its save began at 8:05 and counts only from the month on.
    // The month begins on February 12, which leaves out February 2. Neither the short session of
    // March 13 nor the save logged during it appears in any period.
    const Case cases[] = {
        {Period::Week, {"Fri, Mar 14, 9:00 AM", "Fri, Mar 7, 8:00 AM"}, 1, 168},
        {Period::Month, {"Fri, Mar 14, 9:00 AM", "Fri, Mar 7, 8:00 AM", "Thu, Mar 6, 10:00 PM"}, 2, 24},
        {Period::All,
         {"Fri, Mar 14, 9:00 AM", "Fri, Mar 7, 8:00 AM", "Thu, Mar 6, 10:00 PM", "Sun, Feb 2, 9:00 AM"},
         2,
         24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(label(c.period).toStdString());
        const auto since = start(c.period, clock.now());
        EXPECT_EQ(startTexts(sessions(history.visibleSessions(), since, clock.now())), c.sessionStarts);
        EXPECT_EQ(saves(history.visibleSaves(), since).size(), c.saveCount);
        // The week's chart covers all its 7 * 24 = 168 hours, while the longer periods chart 24.
        EXPECT_EQ(temperatureHours(c.period), c.chartHours);
    }
    const auto week = sessions(history.visibleSessions(), start(Period::Week, clock.now()), clock.now());
    // Only 30 minutes of this session, 8:00 to 10:30, lie inside the week, but the row is not cut
    // at the period's start.
    EXPECT_EQ(sessionRow(week[1], 1, clock.now()).length, "2h 30m") << "its full length";
    // The session began at 9:00 and the save at 9:10, 600 s later. The older save of March 7 must
    // not come first.
    EXPECT_EQ(saves(history.visibleSaves(), std::nullopt).first().start, week[0].start.addSecs(600))
        << "newest first";
}

TEST_F(ActivityHistory, TheTableListsTheNewest100Of150Sessions) {
    // Counts down so that the oldest session is logged first, as a real log grows.
    for (int day = 150; day >= 1; --day)
        session(day, "09:00:00", "10:00:00");
    const auto listed = sessions(history.visibleSessions(), std::nullopt, clock.now());
    ASSERT_EQ(listed.size(), 100);
    EXPECT_EQ(listed.first().start.date(), clock.now().date().addDays(-1));
    // The limit drops days 101 to 150, the oldest, even though no period is set.
    EXPECT_EQ(listed.last().start.date(), clock.now().date().addDays(-100));
}

TEST_F(ActivityHistory, RowsAreStripedAtOddPositionsAndLabelledByHowTheyEnded) {
    struct Case {
        EndReason reason;
        EndLabel label;
    };
    const Case cases[] = {
        {EndReason::Running, {"Running", "flame.fill", ViewTint::Orange}},
        {EndReason::Stopped, {"Stopped", "stop.circle", ViewTint::Secondary}},
        {EndReason::TimeUp, {"Time up", "checkmark.circle", ViewTint::Secondary}},
        {EndReason::Interrupted, {"Interrupted", "exclamationmark.circle", ViewTint::Secondary}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(endLabel(c.reason), c.label) << c.label.text.toStdString();

    // A recorded stop reason replaces the text "Stopped" but keeps its symbol and tint; once it is
    // reset, the general label returns.
    History::Session session{
        clock.now(),    clock.now(), EndReason::Stopped, "indefinitely", clock.now().toMSecsSinceEpoch(),
        "process ended"};
    EXPECT_EQ(endLabel(session), (EndLabel{"Process ended", "stop.circle", ViewTint::Secondary}));
    session.stopReason.reset();
    EXPECT_EQ(endLabel(session).text, "Stopped");

    // Left running by a run that ended without a stop: its length stops 600 s after its last line.
    line(0, "08:00:00", "event started indefinitely");
    line(0, "08:30:00", "sample Awake (indefinitely) · thermal normal");
    const auto listed = sessions(history.visibleSessions(), std::nullopt, clock.now());
    ASSERT_EQ(listed.size(), 1);
    // The session began at 8:00 and its last line came at 8:30. The length shown is 30m, although
    // the clock already stands at 10:00.
    EXPECT_EQ(
        sessionRow(listed[0], 0, clock.now()),
        (SessionRow{"Fri, Mar 14, 8:00 AM", "30m", {"Running", "flame.fill", ViewTint::Orange}, false}));
    // Striping depends on the position passed in, not on the session: the same one is plain at 0
    // and 2 and striped at 1.
    EXPECT_TRUE(sessionRow(listed[0], 1, clock.now()).striped);
    EXPECT_FALSE(sessionRow(listed[0], 2, clock.now()).striped);
}

TEST(ActivityPresentation, PeriodsAndTiles) {
    QStringList labels, raws;
    for (Period period : allPeriods) {
        labels << label(period);
        raws << rawValue(period);
    }
    EXPECT_EQ(labels, QStringList({"7 Days", "30 Days", "All Time"}));
    EXPECT_EQ(raws, QStringList({"week", "month", "all"}));
    // A period reaches back whole days to the same time of day, not to midnight: a week is 7 * 24
    // * 60 = 10080 minutes before 9:30.
    EXPECT_EQ(start(Period::Week, nine30()), nine30(-7 * 24 * 60));
    EXPECT_EQ(start(Period::Month, nine30()), nine30(-30 * 24 * 60));
    EXPECT_EQ(start(Period::All, nine30()), std::nullopt);

    // The durations are in seconds: 360000 / 3600 gives 100 h and 43200 / 3600 gives 12 h. The 3
    // and the 1 become the two counts, while 9, 45.0 and 2 show up in no tile.
    const auto four = tiles({360000, 9, 3, 1, 45.0, 2, 43200});
    EXPECT_EQ(four[0], (Tile{"100 h", "Kept awake", "clock", ViewTint::Orange}));
    EXPECT_EQ(four[1], (Tile{"12 h", "Longest session", "moon.stars", ViewTint::Indigo}));
    EXPECT_EQ(four[2], (Tile{"3", "Heat saves", "shield.lefthalf.filled", ViewTint::Teal}));
    EXPECT_EQ(four[3], (Tile{"1", "Full cool-downs", "snowflake", ViewTint::Cyan}));
}

TEST(ActivityPresentation, TheStartFollowsTheLocalesOrderOfFields) {
    const QDateTime start(QDate(2025, 3, 14), QTime(9, 30), Qt::LocalTime);
    const struct {
        QLocale locale;
        const char* text;
    } cases[] = {
        {QLocale(QLocale::English, QLocale::UnitedStates), "Fri, Mar 14, 9:30 AM"},
        {QLocale(QLocale::English, QLocale::UnitedKingdom), "Fri, 14 Mar, 09:30"},
        {QLocale(QLocale::German, QLocale::Germany), "Fr., 14. März, 09:30"},
    };
    // The locale sets the order of day and month, the 12 or 24 hour clock and the language of the
    // names. The expected text is decoded as UTF-8 because "März" is not plain ASCII.
    for (const auto& c : cases)
        EXPECT_EQ(startedText(start, c.locale), QString::fromUtf8(c.text)) << c.locale.name().toStdString();
}
