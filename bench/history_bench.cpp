// Reading the activity log at launch and the History queries every redraw runs, over a full-size log:
// a year of use in the writer's format, cut to the newest whole lines within 3,000,000 bytes.
#include "History.h"
#include "Log.h"
#include "Ports.h"

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <random>

namespace {

class FixedClock : public Clock {
public:
    explicit FixedClock(QDateTime now)
        : m_now(std::move(now)) {}
    QDateTime now() const override { return m_now; }

private:
    QDateTime m_now;
};

// Writes a year of days, each with the machine on for a few hours: samples every 5 minutes while idle and
// every 2 minutes in the one or two sessions of the day, now and then a heat save within a session.
class YearOfUse {
public:
    YearOfUse()
        : m_time(QDate(2024, 3, 15), QTime(8, 0), Qt::LocalTime) {
        for (int day = 0; day < 365; ++day) {
            const QDateTime morning(m_time.date().addDays(day == 0 ? 0 : 1), QTime(7, 0), Qt::LocalTime);
            m_time = morning.addSecs(uniform(0, 4 * 3600));
            const QDateTime evening = m_time.addSecs(uniform(2, 5) * 3600);
            idleUntil(m_time.addSecs(uniform(20, 90) * 60));
            for (int session = uniform(1, 2); session > 0 && m_time < evening; --session) {
                keepAwake(uniform(1, 3) * 3600);
                idleUntil(m_time.addSecs(uniform(10, 90) * 60));
            }
            idleUntil(evening);
        }
    }

    // The newest whole lines within the last 3,000,000 bytes.
    QByteArray log() const {
        const QByteArray tail = m_log.right(3'000'000);
        return tail.mid(tail.indexOf('\n') + 1);
    }
    QDateTime end() const { return m_time; }

private:
    int uniform(int from, int to) { return std::uniform_int_distribution<int>(from, to)(m_random); }

    void line(const QString& kindAndPayload) {
        m_log += (Log::stamp(m_time) + u' ' + kindAndPayload).toUtf8() + '\n';
    }

    QString readings(bool charging) {
        return QStringLiteral(" · battery %1%%2 · %3°C · thermal %4")
            .arg(uniform(20, 100))
            .arg(charging ? QStringLiteral(" charging") : QString())
            .arg(QString::asprintf("%.1f", 30 + uniform(0, 120) / 10.0))
            .arg(uniform(0, 20) == 0 ? QStringLiteral("warm") : QStringLiteral("normal"));
    }

    void idleUntil(const QDateTime& until) {
        for (; m_time < until; m_time = m_time.addSecs(300))
            line(QStringLiteral("sample Off") + readings(false));
    }

    void keepAwake(int seconds) {
        const QDateTime end = m_time.addSecs(seconds);
        const bool charging = uniform(0, 1) == 1;
        line(QStringLiteral("event started until ") +
             QLocale(QLocale::English, QLocale::UnitedStates).toString(end.time(), QLocale::ShortFormat));
        line(QStringLiteral("event level: screenAndSystem"));
        const int heatAt = uniform(0, 5) == 0 ? uniform(10, seconds / 60 - 20) : -1;
        for (int minute = 0; m_time < end; m_time = m_time.addSecs(120), minute += 2) {
            if (minute == heatAt) {
                line(QStringLiteral("event heat guard: none -> screen"));
                line(QStringLiteral("event level: systemOnly"));
            } else if (heatAt >= 0 && minute == heatAt + 12) {
                line(QStringLiteral("event heat guard: screen -> none"));
                line(QStringLiteral("event level: screenAndSystem"));
            }
            const qint64 left = m_time.secsTo(end);
            line(QStringLiteral("sample Awake (%1h %2m left)").arg(left / 3600).arg(left % 3600 / 60) +
                 readings(charging));
        }
        line(QStringLiteral("event time limit reached"));
        line(QStringLiteral("event level: off"));
    }

    std::mt19937 m_random{20240315};
    QDateTime m_time;
    QByteArray m_log;
};

struct BenchLog {
    BenchLog() {
        const YearOfUse year;
        path = dir.filePath(QStringLiteral("glowmere.log"));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        size = file.write(year.log());
        now = year.end().addSecs(60);
    }
    QTemporaryDir dir;
    QString path;
    qint64 size = 0;
    QDateTime now;
};

const BenchLog& benchLog() {
    static const BenchLog log;
    return log;
}

void BM_ReadLogAtLaunch(benchmark::State& state) {
    const BenchLog& log = benchLog();
    const FixedClock clock(log.now);
    for (auto _ : state) {
        const History history(log.path, clock);
        benchmark::DoNotOptimize(history.samples().size());
    }
    state.SetBytesProcessed(state.iterations() * log.size);

    const size_t heapBefore = mallinfo2().uordblks;
    const History history(log.path, clock);
    state.counters["heapKiB"] = static_cast<double>(mallinfo2().uordblks - heapBefore) / 1024.0;
    state.counters["samples"] = static_cast<double>(history.samples().size());
    state.counters["sessions"] = static_cast<double>(history.sessions().size());
    state.counters["saves"] = static_cast<double>(history.saves().size());
    state.counters["days"] =
        static_cast<double>(history.samples().first().date.daysTo(history.samples().last().date));
}
BENCHMARK(BM_ReadLogAtLaunch)->Unit(benchmark::kMillisecond);

// A history over the log, built once for the query benchmarks.
const History& benchHistory() {
    static const FixedClock clock(benchLog().now);
    static const History history(benchLog().path, clock);
    return history;
}

void BM_StatsAllTime(benchmark::State& state) {
    const History& history = benchHistory();
    for (auto _ : state)
        benchmark::DoNotOptimize(history.stats(std::nullopt));
}
BENCHMARK(BM_StatsAllTime)->Unit(benchmark::kMicrosecond);

void BM_StatsLastWeek(benchmark::State& state) {
    const History& history = benchHistory();
    const QDateTime since = benchLog().now.addDays(-7);
    for (auto _ : state)
        benchmark::DoNotOptimize(history.stats(since));
}
BENCHMARK(BM_StatsLastWeek)->Unit(benchmark::kMicrosecond);

void BM_VisibleSaves(benchmark::State& state) {
    const History& history = benchHistory();
    for (auto _ : state)
        benchmark::DoNotOptimize(history.visibleSaves());
    state.counters["saves"] = static_cast<double>(history.visibleSaves().size());
}
BENCHMARK(BM_VisibleSaves)->Unit(benchmark::kMicrosecond);

void BM_VisibleSessions(benchmark::State& state) {
    const History& history = benchHistory();
    for (auto _ : state)
        benchmark::DoNotOptimize(history.visibleSessions());
}
BENCHMARK(BM_VisibleSessions)->Unit(benchmark::kMicrosecond);

void BM_SamplesLastDay(benchmark::State& state) {
    const History& history = benchHistory();
    const QDateTime since = benchLog().now.addDays(-1);
    for (auto _ : state)
        benchmark::DoNotOptimize(history.samples(since));
}
BENCHMARK(BM_SamplesLastDay)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
