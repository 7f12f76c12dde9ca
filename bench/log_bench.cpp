/*
 * Times two costs of writing the activity log: plain appends in batches of 10,000, and the single
 * append that finds the file too large and cuts it down. Both work in a temporary directory and
 * put the file into its starting state while timing is paused.
 */
#include "Fakes.h"
#include "Log.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

// Appending event lines: each opens, seeks, writes and closes the file.
static void BM_LogAppendEvents(benchmark::State& state) {
    QTemporaryDir dir;
    FakeClock clock;
    for (auto _ : state) {
        state.PauseTiming();
        // Each batch starts without a file. At roughly 53 bytes a line it grows to about 530 KB,
        // well short of a rotation; left in place, it would grow from batch to batch until
        // rotations were timed too.
        QFile::remove(dir.path() + "/glowmere.log");
        Log log(dir.path() + "/glowmere.log", clock);
        state.ResumeTiming();
        for (int i = 0; i < 10'000; ++i)
            log.event(QStringLiteral("heat guard: none -> screen"));
    }
    state.SetItemsProcessed(state.iterations() * 10'000);
}
BENCHMARK(BM_LogAppendEvents)->Unit(benchmark::kMillisecond);

// One append to a log just past the threshold: the rotation to its newest 1.5 MB.
static void BM_LogRotation(benchmark::State& state) {
    QTemporaryDir dir;
    FakeClock clock;
    const QString path = dir.path() + "/glowmere.log";
    QByteArray full;
    const QByteArray line = "2025-03-14 09:30:00 sample Awake (3h 20m left) · battery 85% charging · 31.4°C · thermal normal\n";
    // Stops at the first size above the threshold, so the file is past it by one line at most.
    while (full.size() <= Log::rotationThreshold)
        full += line;
    Log log(path, clock);
    for (auto _ : state) {
        state.PauseTiming();
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(full);
        // Closing flushes the buffer, so event() meets the full-size file.
        file.close();
        state.ResumeTiming();
        log.event(QStringLiteral("stopped"));
    }
}
BENCHMARK(BM_LogRotation)->Unit(benchmark::kMillisecond);
