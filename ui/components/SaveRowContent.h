#pragma once

#include "ComponentRules.h"
#include "History.h"

#include <QLocale>
#include <QString>

// What a heat-save row says about one save. Any thread.
struct SaveRowContent {
    QString symbol; // "snowflake" after a cool-down, "moon.haze" after a screen rest
    Tint tint;
    QString title;
    QString body;
    QString when; // the save's start: weekday, month, day and time

    bool operator==(const SaveRowContent&) const = default;

    static SaveRowContent of(const History::Save& save, const QLocale& locale = QLocale());

    // The line above the title of the overview's row.
    static QString latestCaption();

    // The locale's date and time with the full weekday, the abbreviated month and no year:
    // "dddd, MMM d, h:mm AP" in American English.
    static QString dateTimeFormat(const QLocale& locale);
};
