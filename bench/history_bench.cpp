// Reading the activity log at launch and the History queries every redraw runs, over a full-size log
// (a year of use, YearOfUse.h), in a warm process.
#include "History.h"
#include "Ports.h"
#include "YearOfUse.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <malloc.h>

namespace {

// Time stands still here, so work that depends on the current time covers the same span in each
// iteration.
class FixedClock : public Clock {
public:
    explicit FixedClock(QDateTime now)
        : m_now(std::move(now)) {}
    QDateTime now() const override { return m_now; }

private:
    QDateTime m_now;
};

// The log file lives in the temporary directory `dir`, which deletes it on destruction, so the
// path is good only as long as this object is.
struct BenchLog {
    BenchLog() {
        const YearOfUse year;
        path = dir.filePath(QStringLiteral("glowmere.log"));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        // write() returns the number of bytes written, or -1 on failure. The rest of the buffer
        // reaches the disk when `file` is destroyed at the end of the constructor, before a
        // History opens the path.
        size = file.write(year.log());
        // A minute past the generator's final time, so that every line of the log lies in the
        // past.
        now = year.end().addSecs(60);
    }
    QTemporaryDir dir;
    QString path;
    qint64 size = 0;
    QDateTime now;
};

// Generating a year of lines is slow and a benchmark function may be run several times to settle
// its iteration count, so the first call does it once for all of them.
const BenchLog& benchLog() {
    static const BenchLog log;
    return log;
}

void BM_ReadLogAtLaunch(benchmark::State& state) {
    const BenchLog& log = benchLog();
    const FixedClock clock(log.now);
    for (auto _ : state) {
        // Built and destroyed in each iteration, so the time includes freeing the lists as well as
        // reading the file.
        const History history(log.path, clock);
        benchmark::DoNotOptimize(history.samples().size());
    }
    state.SetBytesProcessed(state.iterations() * log.size);

    // One more history, outside the timed loop, is kept alive while the heap is read again: the
    // growth in bytes in use is what it holds on to.
    const size_t heapBefore = mallinfo2().uordblks;
    const History history(log.path, clock);
    state.counters["heapKiB"] = static_cast<double>(mallinfo2().uordblks - heapBefore) / 1024.0;
    state.counters["samples"] = static_cast<double>(history.samples().size());
    state.counters["sessions"] = static_cast<double>(history.sessions().size());
    state.counters["saves"] = static_cast<double>(history.saves().size());
    // Milliseconds between the oldest and newest sample as a fraction of days: 129,600,000 ms
    // gives 1.5. first() and last() need at least one sample.
    state.counters["days"] = static_cast<double>(history.samples().last().msecsSinceEpoch -
                                                 history.samples().first().msecsSinceEpoch) /
                             86'400'000;
}
BENCHMARK(BM_ReadLogAtLaunch)->Unit(benchmark::kMillisecond);

// A history over the log, built once for the query benchmarks.
const History& benchHistory() {
    // The order matters: benchLog() finishes first, then the clock, then the history. Statics are
    // destroyed in reverse, so the history goes before its clock and its file.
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
    // Counted back from the log's own end in March 2025. With the system clock the week could miss
    // every line and the query would have nothing to do.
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

// The stock main is enough, as nothing here needs an application object or an event loop.
BENCHMARK_MAIN();
