#pragma once

#include <QtGlobal>

#include <array>
#include <optional>
#include <string_view>

// Readers for the parts of an activity-log line, in UTF-8. They are written by hand because reading a
// whole log at start must be fast; each accepts exactly what the pattern named in its comment accepts.
// Every pattern is ASCII apart from "°C", so positions found in the bytes are those in the text.
namespace LogLine {

// Whether the bytes are UTF-8: no overlong forms, surrogates, code points past U+10FFFF or cut characters.
// Runs of ASCII and two-byte characters, most of a log, pass 16 bytes at a time.
bool isUtf8(std::string_view text);

// A line cut at its kind's marker: the first " event ", or without one the first " sample ". A line whose
// stamp cannot be read may be cut elsewhere; its stamp then cannot be read either.
struct Parts {
    std::string_view stamp;
    bool isEvent;
    std::string_view payload;
};
// Empty when the line has neither marker.
std::optional<Parts> split(std::string_view line);

// Reads a stamp in one of the log's formats, tried in order, each matching the whole text:
// "yyyy-MM-dd HH:mm:ss" (local time), "yyyy-MM-dd'T'HH:mm:ss" (UTC), "dd/MM/yyyy, HH:mm:ss" (local).
// Fields must be zero-padded digits naming a real date and time (years 0001 to 9999, seconds up to 59).
//
// The result is in seconds since the epoch. A local stamp reads as the instant whose local time it names: in
// the hour that repeats when the clocks go back, the earlier of the two; in the hour they skip, none
// (unreadable). A reader remembers the time zone's offset for the last local day it converted, so use one
// reader for a run of lines and a fresh one after the zone may have changed.
class StampReader {
public:
    // Empty when the text is not a stamp.
    std::optional<qint64> read(std::string_view stamp);

private:
    std::optional<qint64> localToUtcSeconds(qint64 day, int secondOfDay);

    std::array<char, 11> m_lastDateText{}; // the start of the last stamp read, up to its time
    std::optional<qint64> m_lastDay;       // the day that text names

    std::optional<qint64> m_cachedDay;
    std::optional<int> m_cachedDayOffset; // seconds east of UTC; empty when it changes near that day

    // The offsets at the starts of the last days asked about, by day modulo 4, so that consecutive days,
    // which each ask about the day before and the day after next, ask the zone once each.
    struct DayStartOffset {
        std::optional<qint64> day;
        int offset = 0;
    };
    int offsetAtStartOf(qint64 day);
    std::array<DayStartOffset, 4> m_dayStartOffsets{};
};

// The number of the first match of "([0-9]+(?:\.[0-9]+)?)°C"; empty without a match or when the
// number is beyond the range of a double.
std::optional<double> temperature(std::string_view payload);

// The number of the first match of "battery ([0-9]+)%"; empty without a match or when it does not fit an int.
std::optional<int> batteryPercent(std::string_view payload);

// The word of the first match of "thermal ([a-z]+)"; empty without a match.
std::string_view thermalWord(std::string_view payload);

// Whether the payload contains " charging".
bool saysCharging(std::string_view payload);

// What the four readers above give for a sample's payload.
struct Readings {
    std::optional<double> tempC;
    std::optional<int> batteryPercent;
    std::string_view thermalWord;
    bool charging = false;

    bool operator==(const Readings&) const = default;
};
// Reads a payload of the shape the program writes in one pass, and any other with the readers above.
Readings readings(std::string_view payload);

} // namespace LogLine
