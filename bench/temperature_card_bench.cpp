// Rebuilding the temperature card on a full-size history, as it does after every new line of the log:
// a log of about 3,000,000 bytes made of the week fixture repeated back in time, windows of 24 and
// 168 hours.
#include "AwakeController.h"
#include "BenchMain.h"
#include "Fakes.h"
#include "History.h"
#include "Log.h"
#include "SettingsStore.h"
#include "TempXdg.h"
#include "TemperatureCard.h"
#include "TemperatureChartView.h"

#include <QApplication>
#include <QFile>
#include <QPixmap>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr qint64 logLimit = 3'000'000;
const QDateTime fixtureEnd(QDate(2025, 3, 14), QTime(15, 30));

// The week fixture, then copies of it each a week earlier, until the log holds its limit; the newest
// whole lines within the limit are kept.
QByteArray fullLog() {
    QFile fixture(QStringLiteral(GLOWMERE_CARD_FIXTURES "/week.log"));
    fixture.open(QIODevice::ReadOnly);
    const QList<QByteArray> week = fixture.readAll().split('\n');
    QList<QByteArray> weeks;
    qint64 size = 0;
    for (int back = 0; size < logLimit; ++back) {
        QByteArray copy;
        for (const QByteArray& line : week) {
            if (line.isEmpty())
                continue;
            const QDateTime stamp = QDateTime::fromString(QString::fromLatin1(line.left(19)), Qt::ISODate);
            copy += Log::stamp(stamp.addDays(-7 * back)).toUtf8() + line.mid(19) + '\n';
        }
        size += copy.size();
        weeks.prepend(copy);
    }
    const QByteArray all = weeks.join();
    const QByteArray tail = all.right(logLimit);
    return tail.mid(tail.indexOf('\n') + 1);
}

struct Bench : FakePorts {
    Bench() {
        clock.set(fixtureEnd);
        const QByteArray log = fullLog();
        path = dir.filePath(QStringLiteral("glowmere.log"));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        size = file.write(log);
        file.close();
        history = std::make_unique<History>(path, clock);
    }

    QTemporaryDir dir;
    QString path;
    qint64 size = 0;
    TempXdg xdg;
    SettingsStore settings{xdg.configHome() + QStringLiteral("/Glowmere/settings.json")};
    AwakeController controller{settings, ports()};
    std::unique_ptr<History> history;
};

// A shown card over the history; the card rebuilds on every history change.
struct ShownCard {
    ShownCard(Bench& bench, double hours)
        : card(hours, bench.controller, *bench.history) {
        card.resize(680, card.sizeHint().height());
        card.show();
        QApplication::processEvents();
    }
    TemperatureCard card;
};

// A new sample line two minutes after the last: the history takes it and the card rebuilds.
void BM_NewSampleLine(benchmark::State& state) {
    Bench bench;
    ShownCard shown(bench, static_cast<double>(state.range(0)));
    int minute = 0;
    for (auto _ : state) {
        bench.clock.advance(120);
        minute += 2;
        bench.history->ingest(
            Log::stamp(bench.clock.now()) +
            QStringLiteral(" sample Awake (indefinitely) · battery 80% · %1°C · thermal normal")
                .arg(35 + (minute % 50) / 10.0, 0, 'f', 1));
    }
    state.counters["logBytes"] = static_cast<double>(bench.size);
    state.counters["samples"] = static_cast<double>(bench.history->samples().size());
    state.counters["shown"] = static_cast<double>(shown.card.chart().shown().temperatures.size());
}
BENCHMARK(BM_NewSampleLine)->Arg(24)->Arg(168)->Unit(benchmark::kMillisecond);

// A rebuild in which only the clock moved: the window slides, the readings stay.
void BM_RebuildClockOnly(benchmark::State& state) {
    Bench bench;
    ShownCard shown(bench, static_cast<double>(state.range(0)));
    for (auto _ : state) {
        bench.clock.advance(1);
        shown.card.rebuild();
    }
}
BENCHMARK(BM_RebuildClockOnly)->Arg(24)->Arg(168)->Unit(benchmark::kMillisecond);

// A rebuild with nothing changed at all.
void BM_RebuildUnchanged(benchmark::State& state) {
    Bench bench;
    ShownCard shown(bench, static_cast<double>(state.range(0)));
    for (auto _ : state)
        shown.card.rebuild();
}
BENCHMARK(BM_RebuildUnchanged)->Arg(24)->Arg(168)->Unit(benchmark::kMillisecond);

// Painting the card once, for scale: it happens after a rebuild, on the next frame.
void BM_PaintCard(benchmark::State& state) {
    Bench bench;
    ShownCard shown(bench, static_cast<double>(state.range(0)));
    QPixmap picture(shown.card.size());
    for (auto _ : state)
        shown.card.render(&picture);
}
BENCHMARK(BM_PaintCard)->Arg(24)->Arg(168)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return runBenchmarksIn<QApplication>(argc, argv);
}
