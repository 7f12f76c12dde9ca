#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>

#include <optional>
#include <string_view>
#include <thread>

class Clock;
class LogFile;

namespace LogLine {
class StampReader;
}

// The in-memory account of the activity log: its samples, keep-awake sessions and heat saves.
//
// Built from the log file, whose bytes it takes at construction; kept current by ingest(), which the
// program connects to Log::lineAppended so that each appended line reaches it as the file grows.
// Rebuilding from the file later gives the same lists. Lines that cannot be read are skipped; a file that
// is missing, unreadable or not UTF-8 gives empty lists. changed() follows every change of the lists.
//
// The file can be read in the background, so that a full log does not hold up the program's start: until
// loaded() the lists are empty and ingest() keeps its lines, which are applied after the file's once the
// read is done. The file's bytes are taken before the constructor returns, so each line is read once,
// whether it was in the file then or came through ingest() later, also when the log rotates meanwhile.
//
// All dates are in UTC (Qt::UTC), and the samples' times in milliseconds since the epoch; convert with
// toLocalTime() for display. Queries take the current time from the clock and are cheap enough for every
// redraw. Main thread only.
class History : public QObject {
    Q_OBJECT

public:
    // One sample line; thermal is 0 normal, 1 warm, 2 hot, 3 critical.
    struct Sample {
        qint64 msecsSinceEpoch = 0; // its time; a number, as a log holds tens of thousands
        std::optional<double> tempC;
        int thermal = 0;
        std::optional<int> battery;
        bool charging = false;
        bool awake = false;

        bool operator==(const Sample&) const = default;
    };

    struct Session {
        enum class EndReason { Running, Stopped, TimeUp, Interrupted };

        QDateTime start;
        std::optional<QDateTime> end; // empty while open
        EndReason endReason = EndReason::Running;
        std::optional<QString> untilLabel; // "until 5:30 PM", "indefinitely"
        qint64 lastSeenMSecs = 0;          // the last line read while open, since the epoch
        std::optional<QString> stopReason =
            std::nullopt; // "low battery", "process ended": from "stopped (...)"

        bool isOpen() const { return !end; }
        // The end, or for an open session now while its last line is under 600 s old, else the
        // time it was last seen.
        QDateTime effectiveEnd(const QDateTime& now) const;
        // Seconds from start to the effective end; negative if that lies before the start.
        double duration(const QDateTime& now) const;

        bool operator==(const Session&) const = default;
    };

    // A heat guard intervention: from its first step away from "none" until back to "none" or the
    // session's end. The readings are the highest seen while it was open.
    struct Save {
        enum class Severity { Screen = 1, CooledDown = 2 };

        QDateTime start;
        std::optional<QDateTime> end; // empty while open
        Severity severity = Severity::Screen;
        std::optional<double> tempC;
        std::optional<int> thermal;
        std::optional<bool> charging;

        bool isOpen() const { return !end; }

        bool operator==(const Save&) const = default;
    };

    // Summary of a period; durations in seconds.
    struct Stats {
        double keptAwake = 0;
        int sessionCount = 0;
        int saveCount = 0;
        int coolDownCount = 0;
        std::optional<double> peakTempC;
        int peakThermal = 0;
        double longestSession = 0;

        bool operator==(const Stats&) const = default;
    };

    enum class Read {
        Now,          // before the constructor returns
        InBackground, // on a worker thread, taken over by the event loop of the constructing thread
    };

    // Reads the log at logPath now. The clock must outlive the history.
    History(const QString& logPath, const Clock& clock, QObject* parent = nullptr);
    // Reads the log at logPath as `read` says; a missing or empty file is read at once either way.
    History(const QString& logPath, const Clock& clock, Read read, QObject* parent = nullptr);
    // Waits for a background read that is still running.
    ~History() override;

    // Whether the lists hold the log: false only while a background read runs.
    bool isLoaded() const { return !m_linesWhileReading; }

    // The program's one history; installed by the program at start, reached by the views.
    static History& shared();
    static void setShared(History* history);

    // Everything read, in log order.
    const QList<Sample>& samples() const { return m_lists.samples; }
    const QList<Session>& sessions() const { return m_lists.sessions; }
    const QList<Save>& saves() const { return m_lists.saves; }

    // Open sessions and closed ones that lasted at least 120 s, in log order.
    QList<Session> visibleSessions() const;
    // Saves that started within a visible session (its start and effective end included), in log order.
    QList<Save> visibleSaves() const;
    // Samples dated at or after `since`, in log order.
    QList<Sample> samples(const QDateTime& since) const;
    // Figures for the period from `since` (all time when empty) until now.
    Stats stats(const std::optional<QDateTime>& since) const;

public slots:
    // Applies one log line, without its line feed.
    void ingest(const QString& line);

signals:
    void changed();
    // A background read is done: the lists hold the file and then the lines ingested meanwhile. When
    // that changed them, changed() came just before.
    void loaded();

private:
    // The three lists and the rules that grow them line by line. Plain data that touches nothing else
    // (but the time zone, which any thread may read), so that a whole log can be read on a worker thread.
    struct Lists {
        QList<Sample> samples;
        QList<Session> sessions;
        QList<Save> saves;

        // The lists of a whole log's bytes; empty unless they are UTF-8.
        static Lists read(LogFile& log);
        // Applies one line, in UTF-8 without its line feed; returns whether the lists changed.
        bool apply(std::string_view line, LogLine::StampReader& stamps);

    private:
        // Each returns whether the lists changed.
        bool applyEvent(const QDateTime& date, std::string_view payload);
        bool applySessionStart(const QDateTime& date, std::string_view payload);
        bool applySessionEnd(const QDateTime& date, std::string_view payload);
        bool applyHeatGuard(const QDateTime& date, std::string_view stages);
        void applySample(qint64 msecsSinceEpoch, std::string_view payload);
        bool closeOpenSave(const QDateTime& at);

        Session* openSession();
        Save* openSave();
    };

    void takeOver(Lists lists);

    const Clock& m_clock;
    Lists m_lists;
    // While a background read runs: the lines ingested meanwhile, in UTF-8, in order.
    std::optional<QList<QByteArray>> m_linesWhileReading;
    std::thread m_reader;
};
