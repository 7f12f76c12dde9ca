/*
 * Gives the history tests readable failure messages and short ways to build times and histories.
 * The PrintTo overloads sit in the same namespace as the types they print, where GoogleTest looks
 * them up, and they pass optional fields through printed. historyOf turns lines without a date
 * into a filled History, on the same day that at uses, so both can be compared directly.
 */
#pragma once

#include "History.h"
#include "TestData.h"

#include <QDateTime>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <sstream>

class Clock;

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

// Printed in UTC, so the two passes through a repeated local hour look different in a message.
inline void PrintTo(const QDateTime& time, std::ostream* out) {
    *out << (time.isValid() ? time.toUTC().toString(Qt::ISODate).toStdString() : "invalid");
}

// UniversalPrint picks up the PrintTo overloads here, so an optional QString or QDateTime prints
// like a plain one.
template <typename T> std::string printed(const std::optional<T>& value) {
    std::ostringstream out;
    if (value)
        testing::internal::UniversalPrint(*value, &out);
    else
        out << "none";
    return out.str();
}

inline void PrintTo(const History::Sample& sample, std::ostream* out) {
    *out << "{" << printed(std::optional(QDateTime::fromMSecsSinceEpoch(sample.msecsSinceEpoch, Qt::UTC)))
         << " tempC " << printed(sample.tempC) << " thermal " << sample.thermal << " battery "
         << printed(sample.battery) << (sample.charging ? " charging" : "") << (sample.awake ? " awake" : "")
         << "}";
}

inline void PrintTo(const History::Session& session, std::ostream* out) {
    *out << "{" << printed(std::optional(session.start)) << " to " << printed(session.end) << " reason "
         << static_cast<int>(session.endReason) << " label " << printed(session.untilLabel) << " lastSeen "
         << session.lastSeenMSecs << "}";
}

inline void PrintTo(const History::Save& save, std::ostream* out) {
    *out << "{" << printed(std::optional(save.start)) << " to " << printed(save.end) << " severity "
         << static_cast<int>(save.severity) << " tempC " << printed(save.tempC) << " thermal "
         << printed(save.thermal) << " charging " << printed(save.charging) << "}";
}

// "2025-03-14 09:30:00" as local time.
inline QDateTime localTime(const QString& text) {
    // Text of any other shape gives an invalid QDateTime, not an error.
    return QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// "09:30:00" on the day the fixtures use, 2025-03-14, as local time.
inline QDateTime at(const QString& timeOfDay) {
    return localTime(QStringLiteral("2025-03-14 ") + timeOfDay);
}

// A time as a sample holds it.
inline qint64 msecs(const QDateTime& time) {
    return time.toMSecsSinceEpoch();
}

inline QString fixture(const QString& name) {
    return testData(QStringLiteral("fixtures/") + name);
}

// A history without a log file, fed `lines` written as "09:30:00 event ..." on 2025-03-14.
inline std::unique_ptr<History> historyOf(const QStringList& lines, const Clock& clock) {
    // The history keeps reading the clock after this returns, so the caller's clock must outlive
    // it.
    auto history = std::make_unique<History>(fixture(QStringLiteral("no-such.log")), clock);
    // Goes through the same ingest that live log lines use, in list order.
    for (const QString& line : lines)
        history->ingest(QStringLiteral("2025-03-14 ") + line);
    return history;
}
