// The flame's cost in a real, shown window (run it under Xvfb: xvfb-run -a build-bench/bench/flame_bench).
//
// BM_FlameSecondOfAnimation runs the event loop for one second per iteration with the hero-sized
// flame animating and reports the process's CPU time as a share of one core. The still cases
// (hidden, off, inactive window, minimised) report the same and the number of timers the flame holds,
// which must both be zero. BM_FlameFrame is the cost of painting one frame.
#include "BenchMain.h"
#include "FlameView.h"
#include "Theme.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <ctime>

namespace {

double processCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return ts.tv_sec + ts.tv_nsec / 1e9;
}

void runEventLoop(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

enum class Setting { Animating, Hidden, Off, Inactive, Minimised };

// A window holding the flame at the hero card's size.
struct Scene {
    QWidget window;
    FlameView* flame;

    explicit Scene(Setting setting) {
        window.setPalette(Theme::palette(true));
        window.resize(200, 240);
        flame = new FlameView(&window);
        flame->setGeometry(41, 36, 118, 168);
        flame->setMood(setting == Setting::Off ? FlameMood::Off : FlameMood::Lit);
        if (setting == Setting::Hidden)
            return;
        window.show();
        if (setting == Setting::Animating) {
            window.activateWindow();
            runEventLoop(300);
            // Without a window manager the window may never become active; animate anyway.
            if (!flame->isAnimating())
                flame->setAnimatesWhenInactive(true);
        } else if (setting == Setting::Minimised) {
            window.showMinimized();
        }
        runEventLoop(800); // let the first morph finish
    }

    int timers() const { return QAbstractEventDispatcher::instance()->registeredTimers(flame).size(); }
};

void BM_FlameSecondOfAnimation(benchmark::State& state) {
    const auto setting = Setting(state.range(0));
    Scene scene(setting);
    if (setting == Setting::Animating && !scene.flame->isAnimating()) {
        state.SkipWithError("the flame does not animate");
        return;
    }
    double cpu = 0, wall = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        const double before = processCpuSeconds();
        runEventLoop(1000);
        const double used = processCpuSeconds() - before;
        const double elapsed = clock.nsecsElapsed() / 1e9;
        cpu += used;
        wall += elapsed;
        state.SetIterationTime(elapsed);
    }
    state.counters["cpu_percent_of_core"] = 100.0 * cpu / wall;
    state.counters["flame_timers"] = scene.timers();
    state.counters["animating"] = scene.flame->isAnimating();
}
BENCHMARK(BM_FlameSecondOfAnimation)
    ->ArgName("setting")
    ->Arg(int(Setting::Animating))
    ->Arg(int(Setting::Hidden))
    ->Arg(int(Setting::Off))
    ->Arg(int(Setting::Inactive))
    ->Arg(int(Setting::Minimised))
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_FlameFrame(benchmark::State& state) {
    Scene scene(Setting::Animating);
    for (auto _ : state)
        scene.flame->repaint();
}
BENCHMARK(BM_FlameFrame)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("GLOWMERE_REDUCE_MOTION", "0");
    return runBenchmarksIn<QApplication>(argc, argv);
}
