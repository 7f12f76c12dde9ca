#include "ActivityPresentation.h"

#include "Format.h"
#include "SaveRowContent.h"

#include <QLocale>

#include <algorithm>

namespace ActivityPresentation {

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
        return QStringLiteral("7 Days");
    case Period::Month:
        return QStringLiteral("30 Days");
    case Period::All:
        return QStringLiteral("All Time");
    }
    return {};
}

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

double temperatureHours(Period period) {
    return period == Period::Week ? 168 : 24;
}

std::array<Tile, 4> tiles(const History::Stats& stats) {
    return {Tile{Format::total(stats.keptAwake), QStringLiteral("Kept awake"), QStringLiteral("clock"),
                 ViewTint::Orange},
            Tile{Format::total(stats.longestSession), QStringLiteral("Longest session"),
                 QStringLiteral("moon.stars"), ViewTint::Indigo},
            Tile{QString::number(stats.saveCount), QStringLiteral("Heat saves"),
                 QStringLiteral("shield.lefthalf.filled"), ViewTint::Teal},
            Tile{QString::number(stats.coolDownCount), QStringLiteral("Full cool-downs"),
                 QStringLiteral("snowflake"), ViewTint::Cyan}};
}

QList<History::Save> saves(const QList<History::Save>& visibleSaves, const std::optional<QDateTime>& since) {
    QList<History::Save> result;
    for (auto it = visibleSaves.crbegin(); it != visibleSaves.crend(); ++it) {
        if (!since || it->start >= *since)
            result.append(*it);
    }
    return result;
}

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
        return {QStringLiteral("Running"), QStringLiteral("flame.fill"), ViewTint::Orange};
    case EndReason::Stopped:
        return {QStringLiteral("Stopped"), QStringLiteral("stop.circle"), ViewTint::Secondary};
    case EndReason::TimeUp:
        return {QStringLiteral("Time up"), QStringLiteral("checkmark.circle"), ViewTint::Secondary};
    case EndReason::Interrupted:
        return {QStringLiteral("Interrupted"), QStringLiteral("exclamationmark.circle"), ViewTint::Secondary};
    }
    return {};
}

EndLabel endLabel(const History::Session& session) {
    EndLabel label = endLabel(session.endReason);
    if (session.endReason == History::Session::EndReason::Stopped && session.stopReason &&
        !session.stopReason->isEmpty())
        label.text = session.stopReason->front().toUpper() + session.stopReason->mid(1);
    return label;
}

SessionRow sessionRow(const History::Session& session, int position, const QDateTime& now) {
    return {startedText(session.start), Format::duration(session.duration(now)), endLabel(session),
            position % 2 == 1};
}

QString startedText(const QDateTime& start, const QLocale& locale) {
    // The heat-save rows' order of fields, with the weekday abbreviated as well.
    QString format = SaveRowContent::dateTimeFormat(locale);
    format.replace(QLatin1String("dddd"), QLatin1String("ddd"));
    return locale.toString(start.toLocalTime(), format);
}

} // namespace ActivityPresentation
