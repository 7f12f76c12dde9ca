#include "LogLine.h"

#include <QDateTime>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

size_t skipDigits(std::string_view text, size_t from) {
    while (from < text.size() && isDigit(text[from]))
        ++from;
    return from;
}

// The start of the run of digits that ends at `end`.
size_t digitsBefore(std::string_view text, size_t end) {
    while (end > 0 && isDigit(text[end - 1]))
        --end;
    return end;
}

// The length of a text constant, without its terminating zero.
template <size_t N>
constexpr size_t lengthOf(const char (&)[N]) {
    return N - 1;
}

// Where `needle` first occurs in `text`, at or after `from`. Candidates are found by the needle's byte at
// `anchor`, chosen as one that is rare in log lines, so that one memchr() passes over most of a line. The
// needle's length is a constant, so that comparing a candidate takes a load or two, not a loop. Inlined, as a
// line searches six times, most of them short.
template <size_t N>
[[gnu::always_inline]] inline size_t firstOf(std::string_view text, const char (&needle)[N], size_t anchor,
                                             size_t from = 0) {
    constexpr size_t length = N - 1;
    for (size_t at = text.find(needle[anchor], from + anchor); at != std::string_view::npos;
         at = text.find(needle[anchor], at + 1)) {
        const size_t start = at - anchor;
        if (text.size() - start >= length && std::memcmp(text.data() + start, needle, length) == 0)
            return start;
    }
    return std::string_view::npos;
}

// Up to this many digits, a number without its point and the power of ten it is divided by are exact
// doubles, so the one division rounds the exact value once, to nearest, just as from_chars() does.
constexpr size_t exactDigits = 15;

double scaled(uint64_t digits, size_t fractionDigits) {
    static constexpr double powersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                             1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    return static_cast<double>(digits) / powersOfTen[fractionDigits];
}

// The value of digits with at most one point among them, as from_chars() reads it.
std::optional<double> decimal(std::string_view text) {
    uint64_t digits = 0;
    size_t count = 0;
    size_t fractionDigits = 0;
    bool afterPoint = false;
    for (const char c : text) {
        if (c == '.') {
            afterPoint = true;
        } else if (++count <= exactDigits) {
            digits = digits * 10 + static_cast<unsigned>(c - '0');
            fractionDigits += afterPoint;
        }
    }
    if (count <= exactDigits)
        return scaled(digits, fractionDigits);
    double value = 0;
    const auto [_, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() ? std::optional(value) : std::nullopt;
}

// The value of digits as from_chars() reads it: empty when it does not fit an int, which up to nine digits
// do.
std::optional<int> integer(std::string_view digits) {
    constexpr size_t alwaysFit = 9;
    int value = 0;
    if (digits.size() <= alwaysFit) {
        for (const char c : digits)
            value = value * 10 + (c - '0');
        return value;
    }
    const auto [_, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return error == std::errc() ? std::optional(value) : std::nullopt;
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

// The number in `width` characters from `at`; -1 unless they are all digits.
int number(std::string_view text, size_t at, size_t width) {
    int value = 0;
    for (size_t i = at; i < at + width; ++i) {
        const unsigned digit = static_cast<unsigned char>(text[i]) - unsigned{'0'};
        if (digit > 9)
            return -1;
        value = value * 10 + static_cast<int>(digit);
    }
    return value;
}

// Where a stamp format puts its fields; in the formats the letters stand for digits and every other
// character for itself.
struct StampLayout {
    size_t year, month, day, time; // where each starts; the time as "HH:mm:ss"
    bool utc;
};

// The date and the character after it, which tells the formats apart: the same text there always
// names the same day.
constexpr size_t dateTextLength = 11;

// The layout of the format the text has the length and the date separators of. No text fits two of them.
std::optional<StampLayout> layoutOf(std::string_view text) {
    // "yyyy-MM-dd HH:mm:ss" (local) and "yyyy-MM-ddTHH:mm:ss" (UTC)
    if (text.size() == 19 && text[4] == '-' && text[7] == '-' && (text[10] == ' ' || text[10] == 'T'))
        return StampLayout{0, 5, 8, 11, text[10] == 'T'};
    // "dd/MM/yyyy, HH:mm:ss" (local)
    if (text.size() == 20 && text[2] == '/' && text[5] == '/' && text[10] == ',' && text[11] == ' ')
        return StampLayout{6, 3, 0, 12, false};
    return std::nullopt;
}

// Seconds since midnight of the "HH:mm:ss" at `at`; empty unless it names a real time of day.
std::optional<int> secondOfDay(std::string_view text, size_t at) {
    if (text[at + 2] != ':' || text[at + 5] != ':')
        return std::nullopt;
    const int hour = number(text, at, 2);
    const int minute = number(text, at + 3, 2);
    const int second = number(text, at + 6, 2);
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        return std::nullopt;
    return hour * 3600 + minute * 60 + second;
}

// Days since 1970-01-01 of the date at the layout's places; empty unless it names a real date.
std::optional<qint64> dayOf(std::string_view text, const StampLayout& layout) {
    const int year = number(text, layout.year, 4);
    const int month = number(text, layout.month, 2);
    const int day = number(text, layout.day, 2);
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month))
        return std::nullopt;
    return daysSinceEpoch(year, month, day);
}

// Seconds east of UTC that local time is at the instant; unlike converting a local time to UTC, this
// has one answer.
int offsetAt(qint64 utcSeconds) {
    return QDateTime::fromMSecsSinceEpoch(utcSeconds * 1000, Qt::LocalTime).offsetFromUtc();
}

// Whether `rest` starts with the text constant; if so, moves past it. Its length is a constant, so
// comparing takes a load or two.
template <size_t N>
[[gnu::always_inline]] inline bool take(std::string_view& rest, const char (&literal)[N]) {
    constexpr size_t length = N - 1;
    if (rest.size() < length || std::memcmp(rest.data(), literal, length) != 0)
        return false;
    rest.remove_prefix(length);
    return true;
}

// The run of digits `rest` starts with, and `before` with them appended, exact up to 19 digits in all;
// moves past them.
struct Digits {
    std::string_view text;
    uint64_t value = 0;
};
[[gnu::always_inline]] inline Digits takeDigits(std::string_view& rest, uint64_t before = 0) {
    Digits digits{{}, before};
    size_t end = 0;
    for (; end < rest.size() && isDigit(rest[end]); ++end)
        digits.value = digits.value * 10 + static_cast<unsigned>(rest[end] - '0');
    digits.text = rest.substr(0, end);
    rest.remove_prefix(end);
    return digits;
}

// The character after the " · " that `rest` may start with.
char afterDot(std::string_view rest) {
    constexpr size_t dotLength = 4;
    return rest.size() > dotLength ? rest[dotLength] : '\0';
}

// Whether the character may stand in a duration such as "1h 14m ".
bool inDuration(char c) {
    static constexpr auto table = [] {
        std::array<bool, 256> table{};
        for (const char c : std::string_view("0123456789hm "))
            table[static_cast<unsigned char>(c)] = true;
        return table;
    }();
    return table[static_cast<unsigned char>(c)];
}

// The readings of a payload in the shape the program writes: "Off", or "Awake (…)" with what it does to
// cool down; then what it knows of "battery N%" (" charging" or " on power"), "T°C" and "thermal word", in
// that order, each after " · ". The shape accounts for every byte, and no part can hold another's pattern,
// so each reading is the first match of its pattern. Empty for any other shape.
std::optional<LogLine::Readings> programReadings(std::string_view rest) {
#define GLOWMERE_DOT " \xC2\xB7 " // " · " in UTF-8
    if (take(rest, "Awake (")) {
        // "indefinitely", or a duration such as "1h 14m left"
        if (!take(rest, "indefinitely)")) {
            size_t end = 0;
            while (end < rest.size() && inDuration(rest[end]))
                ++end;
            rest.remove_prefix(end);
            if (!take(rest, "left)"))
                return std::nullopt;
        }
        if (afterDot(rest) == 'r' || afterDot(rest) == 's') {
            take(rest, GLOWMERE_DOT "released everything to cool down") ||
                take(rest, GLOWMERE_DOT "screen released to cool down") ||
                take(rest, GLOWMERE_DOT "screen may sleep");
        }
    } else if (!take(rest, "Off")) {
        return std::nullopt;
    }

    LogLine::Readings readings;
    if (take(rest, GLOWMERE_DOT "battery ")) {
        const Digits digits = takeDigits(rest);
        if (digits.text.empty() || !take(rest, "%"))
            return std::nullopt;
        readings.batteryPercent = integer(digits.text);
        readings.charging = take(rest, " charging");
        if (!readings.charging)
            take(rest, " on power");
    }
    if (isDigit(afterDot(rest)) && take(rest, GLOWMERE_DOT)) {
        const std::string_view number = rest;
        const Digits whole = takeDigits(rest);
        Digits fraction{{}, whole.value}; // its value that of all the digits, without the point
        if (take(rest, ".")) {
            fraction = takeDigits(rest, whole.value);
            if (fraction.text.empty())
                return std::nullopt;
        }
        if (!take(rest, "\xC2\xB0"
                        "C"))
            return std::nullopt;
        const size_t fractionDigits = fraction.text.size();
        readings.tempC =
            whole.text.size() + fractionDigits <= exactDigits
                ? scaled(fraction.value, fractionDigits)
                : decimal(number.substr(0, whole.text.size() + (fractionDigits ? 1 + fractionDigits : 0)));
    }
    if (take(rest, GLOWMERE_DOT "thermal ")) {
        // The words the program writes, else any.
        if (rest == "normal" || rest == "warm" || rest == "hot" || rest == "critical") {
            readings.thermalWord = rest;
            return readings;
        }
        size_t end = 0;
        while (end < rest.size() && rest[end] >= 'a' && rest[end] <= 'z')
            ++end;
        if (end == 0)
            return std::nullopt;
        readings.thermalWord = rest.substr(0, end);
        rest.remove_prefix(end);
    }
#undef GLOWMERE_DOT
    if (!rest.empty())
        return std::nullopt;
    return readings;
}

// The length of the run of bytes from `at` that are UTF-8 at a quick look: ASCII, a word at a time, and in
// blocks of 16 bytes also two-byte characters (the log's "·" and "°"). Any other byte is left to the full
// check, as is a character that a block or the text cuts.
size_t quickRun(const unsigned char* const start, const unsigned char* const end) {
    const unsigned char* at = start;
#if defined(__SSE2__)
    while (end - at >= 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
        const auto nonAscii = static_cast<unsigned>(_mm_movemask_epi8(block));
        if (nonAscii != 0) {
            // As signed bytes, leads 0xC2 to 0xDF are -62 to -33, continuations 0x80 to 0xBF -128 to -65.
            const __m128i leads = _mm_and_si128(_mm_cmpgt_epi8(block, _mm_set1_epi8(-63)),
                                                _mm_cmplt_epi8(block, _mm_set1_epi8(-32)));
            const __m128i continuations = _mm_cmplt_epi8(block, _mm_set1_epi8(-64));
            const auto leadBits = static_cast<unsigned>(_mm_movemask_epi8(leads));
            const auto continuationBits = static_cast<unsigned>(_mm_movemask_epi8(continuations));
            const bool pairsOnly = (leadBits | continuationBits) == nonAscii &&
                                   continuationBits == leadBits << 1 && (leadBits & 0x8000) == 0;
            if (!pairsOnly)
                return static_cast<size_t>(at - start) + static_cast<size_t>(std::countr_zero(nonAscii));
        }
        at += 16;
    }
#endif
    constexpr uint64_t topBits = 0x8080808080808080;
    while (end - at >= 8) {
        uint64_t word = 0;
        std::memcpy(&word, at, sizeof word);
        word &= topBits;
        if (word != 0)
            return static_cast<size_t>(at - start) +
                   static_cast<size_t>((std::endian::native == std::endian::little ? std::countr_zero(word)
                                                                                   : std::countl_zero(word)) /
                                       8);
        at += 8;
    }
    while (at < end && *at < 0x80)
        ++at;
    return static_cast<size_t>(at - start);
}

} // namespace

namespace LogLine {

bool isUtf8(std::string_view text) {
    const auto* at = reinterpret_cast<const unsigned char*>(text.data());
    const auto* const end = at + text.size();
    while (at < end) {
        at += quickRun(at, end);
        if (at == end)
            break;
        const unsigned char lead = *at;
        if (lead >= 0xC2 && lead <= 0xDF) { // two bytes, as the log's "·" and "°"
            if (end - at < 2 || (at[1] & 0xC0) != 0x80)
                return false;
            at += 2;
            continue;
        }
        // The second byte's range rules out overlong forms, surrogates and code points past U+10FFFF.
        unsigned char secondLow = 0x80;
        unsigned char secondHigh = 0xBF;
        ptrdiff_t length = 0;
        if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            secondLow = lead == 0xE0 ? 0xA0 : 0x80;
            secondHigh = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            secondLow = lead == 0xF0 ? 0x90 : 0x80;
            secondHigh = lead == 0xF4 ? 0x8F : 0xBF;
        } else {
            return false;
        }
        if (end - at < length || at[1] < secondLow || at[1] > secondHigh)
            return false;
        for (ptrdiff_t i = 2; i < length; ++i) {
            if ((at[i] & 0xC0) != 0x80)
                return false;
        }
        at += length;
    }
    return true;
}

std::optional<Parts> split(std::string_view line) {
    static constexpr char eventMarker[] = " event ";
    static constexpr char sampleMarker[] = " sample ";
    // Most lines have the marker right after a stamp of the length the program writes. A marker before
    // that, or for a sample an event marker after it, would cut the line elsewhere; but then the stamp
    // would be too short or too long to read either way.
    constexpr size_t usualStampLength = 19;
    std::string_view rest = line.substr(std::min(usualStampLength, line.size()));
    if (take(rest, eventMarker))
        return Parts{line.substr(0, usualStampLength), true, rest};
    // An event marker may start at the sample marker's last space.
    if (take(rest, sampleMarker) &&
        firstOf(line, eventMarker, 2, line.size() - rest.size() - 1) == std::string_view::npos)
        return Parts{line.substr(0, usualStampLength), false, rest};

    // The event marker first: a sample's payload never holds " event ", an event's may hold " sample ".
    if (const size_t at = firstOf(line, eventMarker, 2); at != std::string_view::npos)
        return Parts{line.substr(0, at), true, line.substr(at + lengthOf(eventMarker))};
    if (const size_t at = firstOf(line, sampleMarker, 4); at != std::string_view::npos)
        return Parts{line.substr(0, at), false, line.substr(at + lengthOf(sampleMarker))};
    return std::nullopt;
}

// A log's lines come in long runs of one day, so a stamp whose date reads as the last one's takes that
// one's day without reading it again.
std::optional<qint64> StampReader::read(std::string_view stamp) {
    const std::optional<StampLayout> layout = layoutOf(stamp);
    if (!layout)
        return std::nullopt;
    const std::optional<int> second = secondOfDay(stamp, layout->time);
    if (!second)
        return std::nullopt;
    if (!m_lastDay || std::memcmp(stamp.data(), m_lastDateText.data(), dateTextLength) != 0) {
        const std::optional<qint64> day = dayOf(stamp, *layout);
        if (!day)
            return std::nullopt;
        std::memcpy(m_lastDateText.data(), stamp.data(), dateTextLength);
        m_lastDay = day;
    }
    return layout->utc ? *m_lastDay * 86400 + *second : localToUtcSeconds(*m_lastDay, *second);
}

// Asking the zone for every line is slow, so a day whose offset is the same from the day before to the
// day after reuses it for all its lines (no zone changes its offset twice within three days). Near a change,
// each line tries the offsets before and after it and keeps those that give its wall time back.
std::optional<qint64> StampReader::localToUtcSeconds(qint64 day, int secondOfDay) {
    const qint64 dayStart = day * 86400;
    if (m_cachedDay != day) {
        const int before = offsetAtStartOf(day - 1);
        m_cachedDay = day;
        m_cachedDayOffset = before == offsetAtStartOf(day + 2) ? std::optional(before) : std::nullopt;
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

int StampReader::offsetAtStartOf(qint64 day) {
    DayStartOffset& cached = m_dayStartOffsets[static_cast<size_t>(day & 3)];
    if (cached.day != day)
        cached = {day, offsetAt(day * 86400)};
    return cached.offset;
}

std::optional<double> temperature(std::string_view payload) {
    static constexpr char degreesC[] = "\xC2\xB0"
                                       "C"; // "°C" in UTF-8
    // A match ends at a "°C" and takes every digit before it, then, after a point, every digit before
    // that. A match at a later "°C" cannot start earlier, as it cannot span a "°C"; so the first "°C"
    // with a digit before it gives the first match.
    for (size_t at = firstOf(payload, degreesC, 1); at != std::string_view::npos;
         at = firstOf(payload, degreesC, 1, at + lengthOf(degreesC))) {
        size_t start = digitsBefore(payload, at);
        if (start == at)
            continue;
        if (start >= 2 && payload[start - 1] == '.' && isDigit(payload[start - 2]))
            start = digitsBefore(payload, start - 1);
        return decimal(payload.substr(start, at - start));
    }
    return std::nullopt;
}

std::optional<int> batteryPercent(std::string_view payload) {
    static constexpr char key[] = "battery ";
    for (size_t at = firstOf(payload, key, 0); at != std::string_view::npos;) {
        const size_t digitsStart = at + lengthOf(key);
        const size_t end = skipDigits(payload, digitsStart);
        if (end > digitsStart && end < payload.size() && payload[end] == '%') {
            return integer(payload.substr(digitsStart, end - digitsStart));
        }
        at = firstOf(payload, key, 0, end);
    }
    return std::nullopt;
}

std::string_view thermalWord(std::string_view payload) {
    static constexpr char key[] = "thermal ";
    for (size_t at = firstOf(payload, key, 4); at != std::string_view::npos;
         at = firstOf(payload, key, 4, at + lengthOf(key))) {
        const size_t wordStart = at + lengthOf(key);
        size_t end = wordStart;
        while (end < payload.size() && payload[end] >= 'a' && payload[end] <= 'z')
            ++end;
        if (end > wordStart)
            return payload.substr(wordStart, end - wordStart);
    }
    return {};
}

bool saysCharging(std::string_view payload) {
    return firstOf(payload, " charging", 1) != std::string_view::npos;
}

Readings readings(std::string_view payload) {
    if (std::optional<Readings> read = programReadings(payload))
        return *read;
    return {temperature(payload), batteryPercent(payload), thermalWord(payload), saysCharging(payload)};
}

} // namespace LogLine
