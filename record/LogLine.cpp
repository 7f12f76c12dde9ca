#include "LogLine.h"

#include <QVarLengthArray>

#include <charconv>

namespace {

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

qsizetype skipDigits(QStringView text, qsizetype from) {
    while (from < text.size() && isDigit(text[from]))
        ++from;
    return from;
}

bool isLeapYear(int year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int daysInMonth(int year, int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeapYear(year) ? 29 : days[month - 1];
}

// Days from 1970-01-01 to the given date of the proleptic Gregorian calendar.
qint64 daysSinceEpoch(int year, int month, int day) {
    year -= month <= 2;
    const qint64 era = (year >= 0 ? year : year - 399) / 400;
    const qint64 yearOfEra = year - era * 400;
    const qint64 dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const qint64 dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

struct StampFields {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// A layout names a digit of a field by its letter (y M d H m s); every other character must appear
// as it is. So a layout accepts exactly the whole texts of its length with digits where it has letters.
struct StampFormat {
    QStringView layout;
    bool utc;
};

constexpr StampFormat stampFormats[] = {
    {u"yyyy-MM-dd HH:mm:ss", false},
    {u"yyyy-MM-ddTHH:mm:ss", true},
    {u"dd/MM/yyyy, HH:mm:ss", false},
};

std::optional<StampFields> readFields(QStringView text, QStringView layout) {
    if (text.size() != layout.size())
        return std::nullopt;
    StampFields fields;
    for (qsizetype i = 0; i < layout.size(); ++i) {
        int* field = nullptr;
        switch (layout[i].unicode()) {
        case u'y':
            field = &fields.year;
            break;
        case u'M':
            field = &fields.month;
            break;
        case u'd':
            field = &fields.day;
            break;
        case u'H':
            field = &fields.hour;
            break;
        case u'm':
            field = &fields.minute;
            break;
        case u's':
            field = &fields.second;
            break;
        default:
            if (text[i] != layout[i])
                return std::nullopt;
            continue;
        }
        if (!isDigit(text[i]))
            return std::nullopt;
        *field = *field * 10 + (text[i].unicode() - u'0');
    }
    const bool valid = fields.year >= 1 && fields.month >= 1 && fields.month <= 12 && fields.day >= 1 &&
                       fields.day <= daysInMonth(fields.year, fields.month) && fields.hour <= 23 &&
                       fields.minute <= 59 && fields.second <= 59;
    return valid ? std::optional(fields) : std::nullopt;
}

// Seconds east of UTC that local time is at the instant; unlike converting a local time to UTC, this
// has one answer.
int offsetAt(qint64 utcSeconds) {
    return QDateTime::fromMSecsSinceEpoch(utcSeconds * 1000, Qt::LocalTime).offsetFromUtc();
}

} // namespace

namespace LogLine {

QDateTime StampReader::read(QStringView stamp) {
    for (const StampFormat& format : stampFormats) {
        const std::optional<StampFields> fields = readFields(stamp, format.layout);
        if (!fields)
            continue;
        const qint64 day = daysSinceEpoch(fields->year, fields->month, fields->day);
        const int secondOfDay = fields->hour * 3600 + fields->minute * 60 + fields->second;
        const std::optional<qint64> seconds =
            format.utc ? std::optional(day * 86400 + secondOfDay) : localToUtcSeconds(day, secondOfDay);
        return seconds ? QDateTime::fromMSecsSinceEpoch(*seconds * 1000, Qt::UTC) : QDateTime();
    }
    return {};
}

// Asking the zone for every line is slow, so a day whose offset is the same from the day before to the
// day after reuses it for all its lines (no zone changes its offset twice within three days). Near a change,
// each line tries the offsets before and after it and keeps those that give its wall time back.
std::optional<qint64> StampReader::localToUtcSeconds(qint64 day, int secondOfDay) {
    const qint64 dayStart = day * 86400;
    if (m_cachedDay != day) {
        const int before = offsetAt(dayStart - 86400);
        m_cachedDay = day;
        m_cachedDayOffset = before == offsetAt(dayStart + 2 * 86400) ? std::optional(before) : std::nullopt;
    }
    const qint64 wallTime = dayStart + secondOfDay;
    if (m_cachedDayOffset)
        return wallTime - *m_cachedDayOffset;

    std::optional<qint64> earliest;
    for (const int offset : {offsetAt(wallTime - 86400), offsetAt(wallTime + 86400)}) {
        const qint64 utc = wallTime - offset;
        if (offsetAt(utc) == offset && (!earliest || utc < *earliest))
            earliest = utc;
    }
    return earliest;
}

std::optional<double> temperature(QStringView payload) {
    static constexpr QStringView degreesC = u"°C";
    qsizetype i = 0;
    while (i < payload.size()) {
        if (!isDigit(payload[i])) {
            ++i;
            continue;
        }
        // A match must take the whole run of digits, then either "°C" or a point, a whole run of
        // digits and "°C". Later starts within the run end the same way, so only the run's start counts.
        const qsizetype start = i;
        qsizetype end = skipDigits(payload, start);
        if (end + 1 < payload.size() && payload[end] == u'.' && isDigit(payload[end + 1]))
            end = skipDigits(payload, end + 1);
        if (payload.sliced(end).startsWith(degreesC)) {
            QVarLengthArray<char, 32> number;
            for (const QChar c : payload.sliced(start, end - start))
                number.append(static_cast<char>(c.unicode()));
            double value = 0;
            const auto [_, error] = std::from_chars(number.begin(), number.end(), value);
            return error == std::errc() ? std::optional(value) : std::nullopt;
        }
        i = skipDigits(payload, start);
    }
    return std::nullopt;
}

std::optional<int> batteryPercent(QStringView payload) {
    static constexpr QStringView key = u"battery ";
    for (qsizetype at = payload.indexOf(key); at >= 0;) {
        const qsizetype digitsStart = at + key.size();
        const qsizetype end = skipDigits(payload, digitsStart);
        if (end > digitsStart && end < payload.size() && payload[end] == u'%') {
            bool fits = false;
            const int percent = payload.sliced(digitsStart, end - digitsStart).toInt(&fits);
            return fits ? std::optional(percent) : std::nullopt;
        }
        at = payload.indexOf(key, end);
    }
    return std::nullopt;
}

QStringView thermalWord(QStringView payload) {
    static constexpr QStringView key = u"thermal ";
    for (qsizetype at = payload.indexOf(key); at >= 0; at = payload.indexOf(key, at + key.size())) {
        const qsizetype wordStart = at + key.size();
        qsizetype end = wordStart;
        while (end < payload.size() && payload[end] >= u'a' && payload[end] <= u'z')
            ++end;
        if (end > wordStart)
            return payload.sliced(wordStart, end - wordStart);
    }
    return {};
}

} // namespace LogLine
