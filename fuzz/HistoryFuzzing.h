#pragma once

#include "History.h"
#include "Ports.h"
#include "SaveText.h"

// A clock that stands still, so a fuzz run is reproducible.
class FuzzClock : public Clock {
public:
    QDateTime now() const override { return QDateTime(QDate(2025, 3, 14), QTime(12, 0), Qt::UTC); }
};

// Runs every query the views run, so that whatever the input built is also read.
inline void queryEverything(const History& history, const Clock& clock) {
    for (const History::Session& session : history.visibleSessions())
        session.duration(clock.now());
    for (const History::Save& save : history.visibleSaves())
        SaveText::body(save);
    history.samples(clock.now().addDays(-1));
    history.stats(std::nullopt);
    history.stats(clock.now().addDays(-7));
}
