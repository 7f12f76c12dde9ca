// Opening the main window over a full-size history (3 MB of log, a year of daily use) until its first
// frame is painted, and one second of the panel and overview counting down a running session.
#include "AwakeController.h"
#include "BenchMain.h"
#include "Fakes.h"
#include "History.h"
#include "MainWindow.h"
#include "MenuPanel.h"
#include "OverviewView.h"
#include "SettingsStore.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr qint64 logBytes = 3'000'000;

// A year of days ending on the fake clock's day: a session or two a day with samples every 2 minutes,
// idle samples every 5 minutes around them, a heat save now and then; cut to the newest 3 MB.
QString writeYearLog(const QString& path, const QDateTime& now) {
    QStringList lines;
    const auto stamp = [](const QDateTime& at) { return at.toString("yyyy-MM-dd HH:mm:ss "); };
    for (int daysAgo = 365; daysAgo >= 1; --daysAgo) {
        QDateTime at(now.date().addDays(-daysAgo), QTime(8, 0));
        for (int i = 0; i < 12; ++i, at = at.addSecs(300))
            lines << stamp(at) + "sample Off · battery 88% charging · 31.2°C · thermal normal";
        lines << stamp(at) + "event started until 4:00 PM" << stamp(at) + "event level: screenAndSystem";
        for (int i = 0; i < 180; ++i, at = at.addSecs(120)) {
            lines << stamp(at) + QString("sample Awake (%1m left) · battery 90% charging · %2°C · thermal normal")
                                     .arg(360 - i * 2)
                                     .arg(32 + (i % 40) / 5.0, 0, 'f', 1);
            if (daysAgo % 9 == 0 && i == 90)
                lines << stamp(at) + "event heat guard: none -> screen" << stamp(at) + "event level: systemOnly";
            if (daysAgo % 9 == 0 && i == 100)
                lines << stamp(at) + "event heat guard: screen -> none"
                      << stamp(at) + "event level: screenAndSystem";
        }
        lines << stamp(at) + "event time limit reached" << stamp(at) + "event level: off";
    }
    QByteArray text;
    for (auto it = lines.crbegin(); it != lines.crend() && text.size() < logBytes; ++it)
        text.prepend((*it + '\n').toUtf8());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(text);
    return path;
}

struct Program {
    Program() {
        fake.power.reading = {76, false, false, 245, 31.4, ThermalState::Nominal};
        history = std::make_unique<History>(writeYearLog(dir.path() + "/glowmere.log", fake.clock.now()), fake.clock);
        controller = std::make_unique<AwakeController>(settings, fake.ports());
    }
    FakePorts fake;
    QTemporaryDir dir;
    SettingsStore settings{dir.path() + "/settings.json"};
    std::unique_ptr<History> history;
    std::unique_ptr<AwakeController> controller;
};

Program& program() {
    static Program instance;
    return instance;
}

void BM_OpenMainWindowToFirstPaint(benchmark::State& state) {
    Program& p = program();
    state.counters["logBytes"] = static_cast<double>(QFile(p.dir.path() + "/glowmere.log").size());
    for (auto _ : state) {
        MainWindow window(*p.controller, *p.history, p.settings);
        window.show();
        QImage frame(window.size(), QImage::Format_ARGB32_Premultiplied);
        window.render(&frame);
        benchmark::DoNotOptimize(frame.bits());
        state.PauseTiming();
        window.close();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenMainWindowToFirstPaint)->Unit(benchmark::kMillisecond)->Iterations(10);

// What the shown views do each second of a running session: the countdown redraw and its paint.
template <typename View> void secondOfCountdown(benchmark::State& state, View& view) {
    Program& p = program();
    view.show();
    QImage frame(view.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        p.fake.clock.advance(1);
        QApplication::processEvents();
        view.render(&frame);
    }
}

void BM_PanelSecond(benchmark::State& state) {
    Program& p = program();
    p.controller->start(2);
    MenuPanel panel(*p.controller, *p.history);
    secondOfCountdown(state, panel);
}
BENCHMARK(BM_PanelSecond)->Unit(benchmark::kMicrosecond);

void BM_OverviewSecond(benchmark::State& state) {
    Program& p = program();
    p.controller->start(2);
    OverviewView overview(*p.controller, *p.history);
    overview.resize(800, 780);
    secondOfCountdown(state, overview);
}
BENCHMARK(BM_OverviewSecond)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return runBenchmarksIn<QApplication>(argc, argv);
}
