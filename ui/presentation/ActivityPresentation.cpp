/*
 * Turns history records and statistics into the texts, symbols and tints of the activity pane. A
 * chosen period goes through start() to become an optional lower bound, saves() and sessions()
 * filter by that bound, and sessionRow() formats each remaining session. Nothing is stored between
 * calls; the current time is passed in, so a caller can use one moment for the filter and for all
 * rows.
 */
#include "ActivityPresentation.h"

#include "Format.h"
#include "SaveRowContent.h"

#include <QLocale>

#include <algorithm>

namespace {
// Gives the free functions below a tr() with a fixed context. The entries in stopReasonTexts name
// the same context, and must, or endLabel() would not find their translations.
class ActivityTr {
    Q_DECLARE_TR_FUNCTIONS(ActivityPresentation)
};

// The reasons the engine logs for a stop, as the table shows them.
[[maybe_unused]] const char* const stopReasonTexts[] = {
    QT_TRANSLATE_NOOP("ActivityPresentation", "Low battery"),
    QT_TRANSLATE_NOOP("ActivityPresentation", "Process ended"),
    QT_TRANSLATE_NOOP("ActivityPresentation", "App closed"),
    QT_TRANSLATE_NOOP("ActivityPresentation", "Full screen ended"),
};
} // namespace

namespace ActivityPresentation {

// Plain identifiers that do not go through tr(), so they stay the same in every language, unlike
// label().
QString rawValue(Period period) {
    switch (period) {
    case Period::Week:
        return QStringLiteral("week");
    case Period::Month:
        return QStringLiteral("month");
    case Period::All:
        return QStringLiteral("all");
    }
    return {};
}

QString label(Period period) {
    switch (period) {
    case Period::Week:
        return ActivityTr::tr("7 Days");
    case Period::Month:
        return ActivityTr::tr("30 Days");
    case Period::All:
        return ActivityTr::tr("All Time");
    }
    return {};
}

// 604800 is 7 × 86400 seconds and 2592000 is 30 × 86400. These are elapsed seconds, not calendar
// days: from 9:30 the week starts at 9:30 seven days earlier, or an hour off if the clocks changed
// in between.
std::optional<QDateTime> start(Period period, const QDateTime& now) {
    switch (period) {
    case Period::Week:
        return now.addSecs(-604800);
    case Period::Month:
        return now.addSecs(-2592000);
    case Period::All:
        return std::nullopt;
    }
    return std::nullopt;
}

// 168 is 7 × 24. Thirty days and all time both get the last 24 hours.
double temperatureHours(Period period) {
    return period == Period::Week ? 168 : 24;
}

std::array<Tile, 4> tiles(const History::Stats& stats) {
    return {Tile{Format::total(stats.keptAwake), ActivityTr::tr("Kept awake"), QStringLiteral("clock"),
                 ViewTint::Orange},
            Tile{Format::total(stats.longestSession), ActivityTr::tr("Longest session"),
                 QStringLiteral("moon.stars"), ViewTint::Indigo},
            Tile{QLocale().toString(stats.saveCount), ActivityTr::tr("Heat saves"),
                 QStringLiteral("shield.lefthalf.filled"), ViewTint::Teal},
            Tile{QLocale().toString(stats.coolDownCount), ActivityTr::tr("Full cool-downs"),
                 QStringLiteral("snowflake"), ViewTint::Cyan}};
}

// Does not sort: it walks the list backwards, so newest first holds only if the input is oldest
// first. A save exactly at the bound is kept.
QList<History::Save> saves(const QList<History::Save>& visibleSaves, const std::optional<QDateTime>& since) {
    QList<History::Save> result;
    for (auto it = visibleSaves.crbegin(); it != visibleSaves.crend(); ++it) {
        if (!since || it->start >= *since)
            result.append(*it);
    }
    return result;
}

// Tests the end where saves() tests the start, so a session that began before the period but ran
// into it is listed: with a bound of Monday 9:00, one from Sunday 22:00 to Monday 10:00 stays. The
// limit counts sessions kept, not sessions looked at, and the backward walk makes it drop the
// oldest. The input must be oldest first here too.
QList<History::Session> sessions(const QList<History::Session>& visibleSessions,
                                 const std::optional<QDateTime>& since, const QDateTime& now) {
    QList<History::Session> result;
    for (auto it = visibleSessions.crbegin(); it != visibleSessions.crend() && result.size() < maxSessionRows;
         ++it) {
        if (!since || it->effectiveEnd(now) >= *since)
            result.append(*it);
    }
    return result;
}

EndLabel endLabel(History::Session::EndReason reason) {
    using EndReason = History::Session::EndReason;
    switch (reason) {
    case EndReason::Running:
        return {ActivityTr::tr("Running"), QStringLiteral("flame.fill"), ViewTint::Orange};
    case EndReason::Stopped:
        return {ActivityTr::tr("Stopped"), QStringLiteral("stop.circle"), ViewTint::Secondary};
    case EndReason::TimeUp:
        return {ActivityTr::tr("Time up"), QStringLiteral("checkmark.circle"), ViewTint::Secondary};
    case EndReason::Interrupted:
        return {ActivityTr::tr("Interrupted"), QStringLiteral("exclamationmark.circle"), ViewTint::Secondary};
    }
    return {};
}

// Replaces only the text; symbol and tint stay those of a plain stop. "low battery" becomes "Low
// battery", which is then looked up among the translations; the capital is needed, as the lookup
// compares the exact source text. A missing or empty reason keeps "Stopped", and the empty test
// also guards front().
EndLabel endLabel(const History::Session& session) {
    EndLabel label = endLabel(session.endReason);
    if (session.endReason == History::Session::EndReason::Stopped && session.stopReason &&
        !session.stopReason->isEmpty())
        // A reason this version does not know reads as logged.
        label.text = ActivityTr::tr(
            (session.stopReason->front().toUpper() + session.stopReason->mid(1)).toUtf8().constData());
    return label;
}

// Positions count from 0, so the first row is plain and rows 1, 3, 5 are striped. A running
// session is measured up to now.
SessionRow sessionRow(const History::Session& session, int position, const QDateTime& now) {
    return {startedText(session.start), Format::duration(session.duration(now)), endLabel(session),
            position % 2 == 1};
}

QString startedText(const QDateTime& start, const QLocale& locale) {
    // The heat-save rows' order of fields, with the weekday abbreviated as well.
    QString format = SaveRowContent::dateTimeFormat(locale);
    // In Qt's date formats dddd is the full weekday name and ddd the short one. A format without
    // dddd passes through unchanged.
    format.replace(QLatin1String("dddd"), QLatin1String("ddd"));
    return locale.toString(start.toLocalTime(), format);
}

} // namespace ActivityPresentation

namespace ActivityPresentation::Text {

// These texts are functions rather than constants so that each call asks the translator installed
// at that time.
QString title() {
    return ActivityTr::tr("Activity");
}

QString period() {
    return ActivityTr::tr("Period");
}

QString savesTitle() {
    return ActivityTr::tr("Heat saves");
}

QString savesCaption() {
    return ActivityTr::tr("Every time Glowmere stepped in to protect your computer.");
}

QString noSavesTitle() {
    return ActivityTr::tr("No heat saves needed");
}

QString noSavesText() {
    return ActivityTr::tr("Your computer has stayed cool. Glowmere will step in if it ever runs hot.");
}

QString sessionsTitle() {
    return ActivityTr::tr("Sessions");
}

QString startedColumn() {
    return ActivityTr::tr("Started");
}

QString lengthColumn() {
    return ActivityTr::tr("Length");
}

QString endedColumn() {
    return ActivityTr::tr("Ended");
}

QString noSessions() {
    return ActivityTr::tr("No sessions yet");
}

} // namespace ActivityPresentation::Text
