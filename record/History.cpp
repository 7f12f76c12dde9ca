#include "History.h"

#include "LogLine.h"
#include "Ports.h"

#include <QFile>
#include <QStringDecoder>

#include <algorithm>
#include <limits>
#include <vector>

namespace {

// An open session whose log has been silent this long (the program was quit or the machine slept)
// stops counting at its last line.
constexpr qint64 staleAfterMSecs = 600'000;
// Closed sessions shorter than this are never shown or counted.
constexpr qint64 shortestVisibleMSecs = 120'000;
// A new save takes the last sample's readings only when it is more recent than this.
constexpr qint64 sampleFreshForMSecs = 600'000;

History* sharedHistory = nullptr;

using Session = History::Session;
using Save = History::Save;

qint64 msecs(const QDateTime& time) {
    return time.toMSecsSinceEpoch();
}

qint64 effectiveEndMSecs(const Session& session, qint64 now) {
    if (session.end)
        return msecs(*session.end);
    const qint64 lastSeen = msecs(session.lastSeen);
    return now - lastSeen < staleAfterMSecs ? now : lastSeen;
}

bool isVisible(const Session& session, qint64 now) {
    return session.isOpen() || effectiveEndMSecs(session, now) - msecs(session.start) >= shortestVisibleMSecs;
}

struct Span {
    qint64 start;
    qint64 end;
};

// The visible sessions' starts and effective ends, in start order.
std::vector<Span> visibleSpans(const QList<Session>& sessions, qint64 now) {
    std::vector<Span> spans;
    spans.reserve(sessions.size());
    for (const Session& session : sessions) {
        if (isVisible(session, now))
            spans.push_back({msecs(session.start), effectiveEndMSecs(session, now)});
    }
    return spans;
}

// The saves starting within one of the spans. Sessions follow one another without overlap, so only the
// last span starting at or before a save can hold it.
QList<Save> savesWithin(const QList<Save>& saves, const std::vector<Span>& spans) {
    QList<Save> within;
    for (const Save& save : saves) {
        const qint64 start = msecs(save.start);
        const auto after = std::upper_bound(spans.begin(), spans.end(), start,
                                            [](qint64 time, const Span& span) { return time < span.start; });
        if (after != spans.begin() && start <= std::prev(after)->end)
            within.append(save);
    }
    return within;
}

// "started until 5:30 PM" gives "until 5:30 PM": the words after the first.
QString untilLabel(QStringView payload) {
    QString label;
    bool firstWord = true;
    for (const QStringView word : payload.tokenize(u' ', Qt::SkipEmptyParts)) {
        if (!firstWord && !label.isEmpty())
            label += u' ';
        if (!firstWord)
            label += word;
        firstWord = false;
    }
    return label;
}

int thermalLevel(QStringView word) {
    if (word == u"warm")
        return 1;
    if (word == u"hot")
        return 2;
    if (word == u"critical")
        return 3;
    return 0;
}

} // namespace

QDateTime History::Session::effectiveEnd(const QDateTime& now) const {
    return QDateTime::fromMSecsSinceEpoch(effectiveEndMSecs(*this, msecs(now)), Qt::UTC);
}

double History::Session::duration(const QDateTime& now) const {
    return static_cast<double>(effectiveEndMSecs(*this, msecs(now)) - msecs(start)) / 1000.0;
}

History::History(const QString& logPath, const Clock& clock, QObject* parent)
    : QObject(parent)
    , m_clock(clock) {
    QFile file(logPath);
    if (!file.open(QIODevice::ReadOnly))
        return;
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString text = decoder.decode(file.readAll());
    if (decoder.hasError())
        return;
    LogLine::StampReader stamps;
    for (const QStringView line : QStringView(text).tokenize(u'\n', Qt::SkipEmptyParts))
        apply(line, stamps);
}

History::~History() {
    if (sharedHistory == this)
        sharedHistory = nullptr;
}

History& History::shared() {
    Q_ASSERT_X(sharedHistory, "History::shared", "the program installs the history at start");
    return *sharedHistory;
}

void History::setShared(History* history) {
    sharedHistory = history;
}

void History::ingest(const QString& line) {
    // A fresh reader: the time zone may have changed since the last line.
    LogLine::StampReader stamps;
    if (apply(line, stamps))
        emit changed();
}

bool History::apply(QStringView line, LogLine::StampReader& stamps) {
    static constexpr QStringView eventMarker = u" event ";
    static constexpr QStringView sampleMarker = u" sample ";

    // The event marker first: a sample's payload never holds " event ", an event's may hold " sample ".
    QStringView marker = eventMarker;
    qsizetype at = line.indexOf(marker);
    if (at < 0) {
        marker = sampleMarker;
        at = line.indexOf(marker);
    }
    if (at < 0)
        return false;
    const QDateTime date = stamps.read(line.first(at));
    if (!date.isValid())
        return false;

    const QStringView payload = line.sliced(at + marker.size());
    bool changed = true;
    if (marker == eventMarker)
        changed = applyEvent(date, payload);
    else
        applySample(date, payload);

    if (Session* session = openSession(); session && session->lastSeen != date) {
        session->lastSeen = date;
        changed = true;
    }
    return changed;
}

bool History::applyEvent(const QDateTime& date, QStringView payload) {
    static constexpr QStringView heatGuard = u"heat guard: ";
    if (payload.startsWith(u"started") || payload.startsWith(u"resumed"))
        return applySessionStart(date, payload);
    if (payload.startsWith(u"stopped") || payload.startsWith(u"time limit"))
        return applySessionEnd(date, payload);
    if (payload.startsWith(heatGuard))
        return applyHeatGuard(date, payload.sliced(heatGuard.size()));
    return false;
}

bool History::applySessionStart(const QDateTime& date, QStringView payload) {
    const QString label = untilLabel(payload);
    if (Session* open = openSession()) {
        // A relaunch continues the open session; a repeated start changes nothing.
        if (payload.startsWith(u"resumed") || open->untilLabel == label)
            return false;
        // The log holds no end for the open session: it ended with its last line.
        open->end = open->lastSeen;
        open->endReason = Session::EndReason::Interrupted;
        closeOpenSave(open->lastSeen);
    }
    m_sessions.append({date, std::nullopt, Session::EndReason::Running, label, date});
    return true;
}

bool History::applySessionEnd(const QDateTime& date, QStringView payload) {
    bool changed = false;
    if (Session* open = openSession()) {
        open->end = date;
        open->endReason =
            payload.startsWith(u"stopped") ? Session::EndReason::Stopped : Session::EndReason::TimeUp;
        changed = true;
    }
    return closeOpenSave(date) || changed;
}

bool History::applyHeatGuard(const QDateTime& date, QStringView stages) {
    static constexpr QStringView arrow = u" -> ";
    const qsizetype at = stages.indexOf(arrow);
    if (at < 0 || stages.indexOf(arrow, at + arrow.size()) >= 0)
        return false;
    const QStringView to = stages.sliced(at + arrow.size());
    if (to == u"none")
        return closeOpenSave(date);

    const Save::Severity severity = to == u"all" ? Save::Severity::CooledDown : Save::Severity::Screen;
    if (Save* open = openSave()) {
        if (severity <= open->severity)
            return false;
        open->severity = severity;
        return true;
    }
    Save save{date, std::nullopt, severity, std::nullopt, std::nullopt, std::nullopt};
    if (!m_samples.isEmpty() && msecs(date) - msecs(m_samples.last().date) < sampleFreshForMSecs) {
        const Sample& last = m_samples.last();
        save.tempC = last.tempC;
        save.thermal = last.thermal;
        save.charging = last.charging;
    }
    m_saves.append(save);
    return true;
}

void History::applySample(const QDateTime& date, QStringView payload) {
    const Sample sample{date,
                        LogLine::temperature(payload),
                        thermalLevel(LogLine::thermalWord(payload)),
                        LogLine::batteryPercent(payload),
                        payload.contains(u" charging"),
                        payload.startsWith(u"Awake")};
    m_samples.append(sample);

    if (Save* open = openSave()) {
        if (sample.tempC)
            open->tempC = std::max(open->tempC.value_or(*sample.tempC), *sample.tempC);
        open->thermal = std::max(open->thermal.value_or(sample.thermal), sample.thermal);
        if (sample.charging)
            open->charging = true;
    }
}

bool History::closeOpenSave(const QDateTime& at) {
    Save* open = openSave();
    if (!open)
        return false;
    open->end = at;
    return true;
}

History::Session* History::openSession() {
    return !m_sessions.isEmpty() && m_sessions.last().isOpen() ? &m_sessions.last() : nullptr;
}

History::Save* History::openSave() {
    return !m_saves.isEmpty() && m_saves.last().isOpen() ? &m_saves.last() : nullptr;
}

QList<History::Session> History::visibleSessions() const {
    const qint64 now = msecs(m_clock.now());
    QList<Session> visible;
    std::copy_if(m_sessions.begin(), m_sessions.end(), std::back_inserter(visible),
                 [now](const Session& session) { return isVisible(session, now); });
    return visible;
}

QList<History::Save> History::visibleSaves() const {
    return savesWithin(m_saves, visibleSpans(m_sessions, msecs(m_clock.now())));
}

QList<History::Sample> History::samples(const QDateTime& since) const {
    const qint64 from = msecs(since);
    QList<Sample> recent;
    std::copy_if(m_samples.begin(), m_samples.end(), std::back_inserter(recent),
                 [from](const Sample& sample) { return msecs(sample.date) >= from; });
    return recent;
}

History::Stats History::stats(const std::optional<QDateTime>& since) const {
    const qint64 now = msecs(m_clock.now());
    // All time starts before any date.
    const qint64 from = since ? msecs(*since) : std::numeric_limits<qint64>::min();
    Stats stats;

    const std::vector<Span> spans = visibleSpans(m_sessions, now);
    qint64 keptAwake = 0;
    qint64 longest = 0;
    for (const Span& span : spans) {
        if (span.end < from)
            continue;
        ++stats.sessionCount;
        keptAwake += std::max<qint64>(0, span.end - std::max(span.start, from));
        longest = std::max(longest, span.end - span.start);
    }
    stats.keptAwake = static_cast<double>(keptAwake) / 1000.0;
    stats.longestSession = static_cast<double>(longest) / 1000.0;

    for (const Save& save : savesWithin(m_saves, spans)) {
        if (msecs(save.start) < from)
            continue;
        ++stats.saveCount;
        stats.coolDownCount += save.severity == Save::Severity::CooledDown;
    }

    for (const Sample& sample : m_samples) {
        if (msecs(sample.date) < from)
            continue;
        if (sample.tempC)
            stats.peakTempC = std::max(stats.peakTempC.value_or(*sample.tempC), *sample.tempC);
        stats.peakThermal = std::max(stats.peakThermal, sample.thermal);
    }
    return stats;
}
