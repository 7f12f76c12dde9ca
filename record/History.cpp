#include "History.h"

#include "LogFile.h"
#include "LogLine.h"
#include "Ports.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

namespace {

// An open session whose log has been silent this long (the program was quit or the machine slept)
// stops counting at its last line.
constexpr qint64 staleAfterMSecs = 600'000;
// Closed sessions shorter than this are never shown or counted.
constexpr qint64 shortestVisibleMSecs = 120'000;

History* sharedHistory = nullptr;

using Session = History::Session;
using Save = History::Save;

std::string_view view(const QByteArray& bytes) {
    return {bytes.data(), static_cast<size_t>(bytes.size())};
}

qint64 msecs(const QDateTime& time) {
    return time.toMSecsSinceEpoch();
}

qint64 effectiveEndMSecs(const Session& session, qint64 now) {
    if (session.end)
        return msecs(*session.end);
    return now - session.lastSeenMSecs < staleAfterMSecs ? now : session.lastSeenMSecs;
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

} // namespace

QDateTime History::Session::effectiveEnd(const QDateTime& now) const {
    return QDateTime::fromMSecsSinceEpoch(effectiveEndMSecs(*this, msecs(now)), Qt::UTC);
}

double History::Session::duration(const QDateTime& now) const {
    return static_cast<double>(effectiveEndMSecs(*this, msecs(now)) - msecs(start)) / 1000.0;
}

History::History(const QString& logPath, const Clock& clock, QObject* parent)
    : History(logPath, clock, Read::Now, parent) {}

History::History(const QString& logPath, const Clock& clock, Read read, QObject* parent)
    : QObject(parent)
    , m_clock(clock) {
    LogFile log(logPath);
    if (read == Read::Now || log.size() == 0) {
        m_lists = Lists::read(log);
        return;
    }

    m_linesWhileReading.emplace();
    // The program keeps to one thread but for this: reading a full log takes milliseconds that its start
    // would otherwise wait for. The worker shares nothing: it runs a pure function from the file's bytes
    // to plain lists, which a queued call hands to this object on its own thread.
    m_reader = std::thread([this, log = std::move(log)]() mutable {
        QMetaObject::invokeMethod(
            this, [this, lists = Lists::read(log)]() mutable { takeOver(std::move(lists)); },
            Qt::QueuedConnection);
    });
}

History::~History() {
    if (m_reader.joinable())
        m_reader.join();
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
    QByteArray utf8 = line.toUtf8();
    if (m_linesWhileReading) {
        m_linesWhileReading->append(std::move(utf8));
        return;
    }
    // A fresh reader: the time zone may have changed since the last line.
    LogLine::StampReader stamps;
    if (m_lists.apply(view(utf8), stamps))
        emit changed();
}

void History::takeOver(Lists lists) {
    m_reader.join(); // the worker's last step was to send these lists
    m_lists = std::move(lists);
    const QList<QByteArray> lines = *std::exchange(m_linesWhileReading, std::nullopt);
    for (const QByteArray& line : lines) {
        LogLine::StampReader stamps;
        m_lists.apply(view(line), stamps);
    }
    if (!m_lists.samples.isEmpty() || !m_lists.sessions.isEmpty() || !m_lists.saves.isEmpty())
        emit changed();
    emit loaded();
}

QList<History::Session> History::visibleSessions() const {
    const qint64 now = msecs(m_clock.now());
    QList<Session> visible;
    std::copy_if(m_lists.sessions.begin(), m_lists.sessions.end(), std::back_inserter(visible),
                 [now](const Session& session) { return isVisible(session, now); });
    return visible;
}

QList<History::Save> History::visibleSaves() const {
    return savesWithin(m_lists.saves, visibleSpans(m_lists.sessions, msecs(m_clock.now())));
}

QList<History::Sample> History::samples(const QDateTime& since) const {
    const qint64 from = msecs(since);
    QList<Sample> recent;
    std::copy_if(m_lists.samples.begin(), m_lists.samples.end(), std::back_inserter(recent),
                 [from](const Sample& sample) { return sample.msecsSinceEpoch >= from; });
    return recent;
}

History::Stats History::stats(const std::optional<QDateTime>& since) const {
    const qint64 now = msecs(m_clock.now());
    // All time starts before any date.
    const qint64 from = since ? msecs(*since) : std::numeric_limits<qint64>::min();
    Stats stats;

    const std::vector<Span> spans = visibleSpans(m_lists.sessions, now);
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

    for (const Save& save : savesWithin(m_lists.saves, spans)) {
        if (msecs(save.start) < from)
            continue;
        ++stats.saveCount;
        stats.coolDownCount += save.severity == Save::Severity::CooledDown;
    }

    for (const Sample& sample : m_lists.samples) {
        if (sample.msecsSinceEpoch < from)
            continue;
        if (sample.tempC)
            stats.peakTempC = std::max(stats.peakTempC.value_or(*sample.tempC), *sample.tempC);
        stats.peakThermal = std::max(stats.peakThermal, sample.thermal);
    }
    return stats;
}
