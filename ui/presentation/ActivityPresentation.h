#pragma once

#include "History.h"
#include "OverviewPresentation.h"

#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QString>

#include <array>
#include <optional>

// The rules of the activity pane.
namespace ActivityPresentation {

// The pane's fixed texts, in one place.
namespace Text {
QString title();
QString period();
QString savesTitle();
QString savesCaption();
QString noSavesTitle();
QString noSavesText();
QString sessionsTitle();
QString startedColumn();
QString lengthColumn();
QString endedColumn();
QString noSessions();
} // namespace Text

enum class Period { Week, Month, All };
inline constexpr std::array allPeriods{Period::Week, Period::Month, Period::All};

QString rawValue(Period period);
// "7 Days", "30 Days", "All Time".
QString label(Period period);
// Seven or thirty days before now; none for all time.
std::optional<QDateTime> start(Period period, const QDateTime& now);
// The temperature chart's window: a week for "7 Days", a day otherwise.
double temperatureHours(Period period);

using Tile = OverviewPresentation::Tile;
// Kept awake, longest session, heat saves and full cool-downs of the period.
std::array<Tile, 4> tiles(const History::Stats& stats);

// The visible saves that started at or after `since` (all without it), newest first.
QList<History::Save> saves(const QList<History::Save>& visibleSaves, const std::optional<QDateTime>& since);

inline constexpr int maxSessionRows = 100;
// The visible sessions whose effective end is at or after `since` (all without it), newest first, at most
// maxSessionRows.
QList<History::Session> sessions(const QList<History::Session>& visibleSessions,
                                 const std::optional<QDateTime>& since, const QDateTime& now);

// How a session ended, as a label with a symbol.
struct EndLabel {
    QString text;
    QString symbol;
    ViewTint tint;

    bool operator==(const EndLabel&) const = default;
};
EndLabel endLabel(History::Session::EndReason reason);
// A stop with a reason ("process ended", "low battery") shows the reason.
EndLabel endLabel(const History::Session& session);

// One row of the sessions table: started, length, ended. Every second row is striped.
struct SessionRow {
    QString started;
    QString length;
    EndLabel ended;
    bool striped;

    bool operator==(const SessionRow&) const = default;
};
SessionRow sessionRow(const History::Session& session, int position, const QDateTime& now);

// The start in the locale's order of fields, without the year: "Fri, Mar 14, 9:30 AM" in American
// English, "Fri, 14 Mar, 09:30" in British English.
QString startedText(const QDateTime& start, const QLocale& locale = QLocale());

} // namespace ActivityPresentation
