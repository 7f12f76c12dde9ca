#pragma once

#include "History.h"

// A closed save of 12 minutes from 2:04 PM on 14 March 2025, at 43.4 °C, thermal state hot, charging.
inline History::Save sampleSave(History::Save::Severity severity) {
    History::Save save;
    save.start = QDateTime(QDate(2025, 3, 14), QTime(14, 4), Qt::LocalTime);
    save.end = save.start.addSecs(12 * 60);
    save.severity = severity;
    save.tempC = 43.4;
    save.thermal = 2;
    save.charging = true;
    return save;
}
