#pragma once

#include "SessionState.h"

#include <QDateTime>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

// 2025-03-14 09:30 local time, the fake clock's start; `minutes` later.
inline QDateTime nine30(double minutes = 0) {
    return QDateTime(QDate(2025, 3, 14), QTime(9, 30), Qt::LocalTime)
        .addSecs(static_cast<qint64>(minutes * 60));
}

inline SessionState idle(double defaultHours = 8) {
    SessionState state;
    state.defaultHours = defaultHours;
    return state;
}

// A session started at 9:30 that has run for `elapsedMinutes`, ending `hours` after its start (none for 0).
inline SessionState running(double hours, double elapsedMinutes = 0,
                            AwakeLevel level = AwakeLevel::ScreenAndSystem,
                            HeatBackoff backoff = HeatBackoff::None) {
    SessionState state;
    state.isActive = true;
    state.level = level;
    state.heatBackoff = backoff;
    state.startDate = nine30();
    if (hours > 0) {
        state.endDate = nine30(hours * 60);
        state.remaining = hours * 3600 - elapsedMinutes * 60;
        state.progress = elapsedMinutes / (hours * 60);
    }
    return state;
}

// A session started at 9:30 that lasts while process `name` runs.
inline SessionState watching(const QString& name, AwakeLevel level = AwakeLevel::ScreenAndSystem) {
    SessionState state = running(0, 0, level);
    state.watch = SessionWatch{SessionWatch::Kind::Process, name, 4242};
    return state;
}

// A session started at 9:30 that lasts while a window of class `className` is full screen.
inline SessionState fullScreen(const QString& className, const QString& title) {
    SessionState state = running(0, 0);
    state.watch = SessionWatch{SessionWatch::Kind::FullScreen, className, 0, title};
    return state;
}
