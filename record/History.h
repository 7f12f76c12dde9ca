#pragma once

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>

#include <optional>

class Clock;

namespace LogLine {
class StampReader;
}

// The in-memory account of the activity log: its samples, keep-awake sessions and heat saves.
//
// Built from the log file once, at construction; kept current by ingest(), which the program connects
// to Log::lineAppended so that each appended line reaches it as the file grows. Rebuilding from the file
// later gives the same lists. Lines that cannot be read are skipped; a file that is missing, unreadable
// or not UTF-8 gives empty lists. changed() follows every change of the lists.
//
// All dates are in UTC (Qt::UTC); convert with toLocalTime() for display. Queries take the current time
// from the clock and are cheap enough for every redraw. Main thread only.
class History : public QObject {
    Q_OBJECT

public:
    // One sample line; thermal is 0 normal, 1 warm, 2 hot, 3 critical.
    struct Sample {
        QDateTime date;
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
        QDateTime lastSeen;                // the last line read while open

        bool isOpen() const { return !end; }
        // The end, or for an open session now while its last line is under 600 s old, else lastSeen.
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

    // Reads the log at logPath. The clock must outlive the history.
    History(const QString& logPath, const Clock& clock, QObject* parent = nullptr);
    ~History() override;

    // The program's one history; installed by the program at start, reached by the views.
    static History& shared();
    static void setShared(History* history);

    // Everything read, in log order.
    const QList<Sample>& samples() const { return m_samples; }
    const QList<Session>& sessions() const { return m_sessions; }
    const QList<Save>& saves() const { return m_saves; }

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

private:
    // Each returns whether the lists changed.
    bool apply(QStringView line, LogLine::StampReader& stamps);
    bool applyEvent(const QDateTime& date, QStringView payload);
    bool applySessionStart(const QDateTime& date, QStringView payload);
    bool applySessionEnd(const QDateTime& date, QStringView payload);
    bool applyHeatGuard(const QDateTime& date, QStringView stages);
    void applySample(const QDateTime& date, QStringView payload);
    bool closeOpenSave(const QDateTime& at);

    Session* openSession();
    Save* openSave();

    const Clock& m_clock;
    QList<Sample> m_samples;
    QList<Session> m_sessions;
    QList<Save> m_saves;
};
