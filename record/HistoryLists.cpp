// The rules that turn log lines into the history's lists, and the read of a whole log.
#include "History.h"
#include "LogFile.h"
#include "LogLine.h"

#include <algorithm>
#include <utility>

namespace {

// A new save takes the last sample's readings only when it is more recent than this.
constexpr qint64 sampleFreshForMSecs = 600'000;

using Session = History::Session;
using Save = History::Save;

// "started until 5:30 PM" gives "until 5:30 PM": the words after the first, one space between them.
QString untilLabel(std::string_view payload) {
    QByteArray label;
    bool firstWord = true;
    // Runs of spaces count as one separator, and a payload of one word gives an empty label. For
    // the last word find() returns npos, which min() turns into the payload's end.
    for (size_t start = payload.find_first_not_of(' '); start != std::string_view::npos;) {
        const size_t end = std::min(payload.find(' ', start), payload.size());
        if (!firstWord) {
            if (!label.isEmpty())
                label += ' ';
            label.append(payload.data() + start, static_cast<qsizetype>(end - start));
        }
        firstWord = false;
        start = payload.find_first_not_of(' ', end);
    }
    return QString::fromUtf8(label);
}

QDateTime utc(qint64 msecsSinceEpoch) {
    return QDateTime::fromMSecsSinceEpoch(msecsSinceEpoch, Qt::UTC);
}

// The numbers rise with the heat, as applySample() keeps the highest. An unknown or empty word
// counts as 0, like "normal".
int thermalLevel(std::string_view word) {
    if (word == "warm")
        return 1;
    if (word == "hot")
        return 2;
    if (word == "critical")
        return 3;
    return 0;
}

} // namespace

History::Lists History::Lists::read(LogFile& log) {
    Lists lists;
    // The shortest sample line the program writes takes 49 bytes ("{stamp} sample Off · thermal normal");
    // reserving for that many spares the list its growing.
    lists.samples.reserve(log.size() / 49);
    LogLine::StampReader stamps;
    bool first = true;
    // One piece that is not UTF-8 stops the reading and discards the lists built from the pieces
    // before it.
    bool utf8 = true;
    log.readLines([&](std::string_view lines) {
        // Pieces end at line feeds, which no character spans, so the log is UTF-8 when each piece is.
        utf8 = LogLine::isUtf8(lines);
        if (!utf8)
            return false;
        // A byte-order mark is no part of the text.
        if (std::exchange(first, false) && lines.starts_with("\xEF\xBB\xBF"))
            lines.remove_prefix(3);
        // Empty lines are skipped, and a last line without a feed ends at the piece's end.
        // "a\n\nb" applies "a" (0 to 1), nothing at 2, then "b" (3 to 4).
        for (size_t start = 0; start < lines.size();) {
            const size_t end = std::min(lines.find('\n', start), lines.size());
            if (end > start)
                lists.apply(lines.substr(start, end - start), stamps);
            start = end + 1;
        }
        return true;
    });
    return utf8 ? lists : Lists();
}

// A line that cannot be split or whose stamp cannot be read leaves the lists untouched.
bool History::Lists::apply(std::string_view line, LogLine::StampReader& stamps) {
    const std::optional<LogLine::Parts> parts = LogLine::split(line);
    if (!parts)
        return false;
    const std::optional<qint64> seconds = stamps.read(parts->stamp);
    if (!seconds)
        return false;
    const qint64 msecs = *seconds * 1000;

    // Stays true for a sample, which is always appended.
    bool changed = true;
    if (parts->isEvent)
        changed = applyEvent(utc(msecs), parts->payload);
    else
        applySample(msecs, parts->payload);

    // Any dated line, even an event with no rule, shows that the open session was still running.
    // This must come after the line is applied: a start that interrupts a session ends it at the
    // old lastSeenMSecs, which would otherwise already be the new line's time.
    if (Session* session = openSession(); session && session->lastSeenMSecs != msecs) {
        session->lastSeenMSecs = msecs;
        changed = true;
    }
    return changed;
}

// The payload's first words choose the rule; an event that matches none changes nothing here,
// though apply() may still move the open session's last seen time.
bool History::Lists::applyEvent(const QDateTime& date, std::string_view payload) {
    static constexpr std::string_view heatGuard = "heat guard: ";
    if (payload.starts_with("started") || payload.starts_with("resumed"))
        return applySessionStart(date, payload);
    if (payload.starts_with("stopped") || payload.starts_with("time limit"))
        return applySessionEnd(date, payload);
    if (payload.starts_with(heatGuard))
        return applyHeatGuard(date, payload.substr(heatGuard.size()));
    return false;
}

// A "resumed" with no open session starts one, just as "started" does. The open session is closed
// before the new one is appended, so only the last session can be open, which openSession() relies
// on.
bool History::Lists::applySessionStart(const QDateTime& date, std::string_view payload) {
    const QString label = untilLabel(payload);
    if (Session* open = openSession()) {
        // A relaunch continues the open session; a repeated start changes nothing.
        if (payload.starts_with("resumed") || open->untilLabel == label)
            return false;
        // The log holds no end for the open session: it ended with its last line.
        open->end = utc(open->lastSeenMSecs);
        // With a start at 10:00, a last line at 10:20 and a start with another label at 11:00, the
        // first session ends at 10:20 and the second begins at 11:00.
        open->endReason = Session::EndReason::Interrupted;
        // The save ends with its session, not at the new start.
        closeOpenSave(*open->end);
    }
    sessions.append({date, std::nullopt, Session::EndReason::Running, label, date.toMSecsSinceEpoch()});
    return true;
}

// Without an open session the line adds none, but it still closes a save left open.
bool History::Lists::applySessionEnd(const QDateTime& date, std::string_view payload) {
    bool changed = false;
    if (Session* open = openSession()) {
        open->end = date;
        open->endReason =
            payload.starts_with("stopped") ? Session::EndReason::Stopped : Session::EndReason::TimeUp;
        static constexpr std::string_view withReason = "stopped (";
        if (payload.starts_with(withReason) && payload.ends_with(')')) {
            // For "stopped (low battery)", 21 bytes long, this skips the 9 of the prefix and takes
            // 21 - 9 - 1 = 11: "low battery".
            const std::string_view reason =
                payload.substr(withReason.size(), payload.size() - withReason.size() - 1);
            open->stopReason = QString::fromUtf8(reason.data(), static_cast<qsizetype>(reason.size()));
        }
        changed = true;
    }
    // closeOpenSave() stands first because || would skip it once changed is true, leaving the save
    // open.
    return closeOpenSave(date) || changed;
}

bool History::Lists::applyHeatGuard(const QDateTime& date, std::string_view stages) {
    static constexpr std::string_view arrow = " -> ";
    // Exactly one arrow is accepted, and only the stage after it counts: "none -> all" opens or
    // raises a save, "all -> none" closes it.
    const size_t at = stages.find(arrow);
    if (at == std::string_view::npos || stages.find(arrow, at + arrow.size()) != std::string_view::npos)
        return false;
    const std::string_view to = stages.substr(at + arrow.size());
    if (to == "none")
        return closeOpenSave(date);

    // Every stage other than "all" and "none" counts as Screen.
    const Save::Severity severity = to == "all" ? Save::Severity::CooledDown : Save::Severity::Screen;
    if (Save* open = openSave()) {
        // Severity only rises while a save is open: going from "all" back to a lower stage keeps
        // CooledDown and reports no change.
        if (severity <= open->severity)
            return false;
        open->severity = severity;
        return true;
    }
    Save save{date, std::nullopt, severity, std::nullopt, std::nullopt, std::nullopt};
    // Without a recent sample the readings stay empty until applySample() fills them. The limit is
    // exclusive: a sample 599 s old is used, one 600 s old is not.
    if (!samples.isEmpty() &&
        date.toMSecsSinceEpoch() - samples.last().msecsSinceEpoch < sampleFreshForMSecs) {
        const Sample& last = samples.last();
        save.tempC = last.tempC;
        save.thermal = last.thermal;
        save.charging = last.charging;
    }
    saves.append(save);
    return true;
}

void History::Lists::applySample(qint64 msecsSinceEpoch, std::string_view payload) {
    const LogLine::Readings readings = LogLine::readings(payload);
    const Sample sample{msecsSinceEpoch,         readings.tempC,    thermalLevel(readings.thermalWord),
                        readings.batteryPercent, readings.charging, payload.starts_with("Awake")};
    samples.append(sample);

    // value_or() lets the first reading stand for a missing maximum: an empty tempC becomes 71
    // with a sample of 71 and stays 71 after one of 68.
    if (Save* open = openSave()) {
        if (sample.tempC)
            open->tempC = std::max(open->tempC.value_or(*sample.tempC), *sample.tempC);
        open->thermal = std::max(open->thermal.value_or(sample.thermal), sample.thermal);
        // Once true, charging stays true for this save; a sample off the charger does not reset
        // it.
        if (sample.charging)
            open->charging = true;
    }
}

bool History::Lists::closeOpenSave(const QDateTime& at) {
    Save* open = openSave();
    if (!open)
        return false;
    open->end = at;
    return true;
}

// Points into the list, so the pointer must not be used after an append to sessions.
History::Session* History::Lists::openSession() {
    return !sessions.isEmpty() && sessions.last().isOpen() ? &sessions.last() : nullptr;
}

// Looks at the last save only: applyHeatGuard() appends a new one only when none is open. The
// pointer is good until saves next grows.
History::Save* History::Lists::openSave() {
    return !saves.isEmpty() && saves.last().isOpen() ? &saves.last() : nullptr;
}
