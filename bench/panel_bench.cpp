/*
 * Times opening the panel in two states: one benchmark makes a new window for each iteration, the
 * other closes and reopens a single one. Both share a fixture that owns the controller and history
 * behind the panel, and an event filter on the panel's content that tells the fixture when to stop
 * pumping events. A session is started before either loop.
 */
#include "AwakeController.h"
#include "BenchMain.h"
#include "Fakes.h"
#include "History.h"
#include "MenuPanel.h"
#include "PanelWindow.h"
#include "SettingsStore.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

// From the tray's Activate to the panel's first paint: the first open builds the menu panel,
// later opens only show it again.
namespace {

// The flag goes up before the widget handles the event, yet the painting is still timed: the
// waiting loop looks at the flag only after processEvents() returns.
class PaintWatch : public QObject {
public:
    bool painted = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            painted = true;
        // Passes the event on; true would swallow it and the panel would not paint.
        return false;
    }
};

struct PanelFixture {
    PanelFixture()
        : settings(dir.path() + "/settings.json")
        , controller(settings, ports.ports())
        , history(dir.path() + "/glowmere.log", ports.clock) {}

    // The window gets a function that captures this fixture, so the fixture must outlive it.
    std::unique_ptr<PanelWindow> makePanel() {
        return std::make_unique<PanelWindow>([this](QWidget* parent) {
            auto* panel = new MenuPanel(controller, history, parent);
            panel->installEventFilter(&watch);
            return panel;
        });
    }
    void openAndPaint(PanelWindow& panel) {
        // Still true from the previous opening; without the reset the loop below would end at
        // once.
        watch.painted = false;
        // What Activate runs on a closed panel (toggle adds only the check that it is closed).
        panel.openAt(QPoint(640, 2));
        while (!watch.painted)
            QCoreApplication::processEvents();
    }

    // Members are built in this order: the directory and ports come before the settings,
    // controller and history that use them, and are destroyed after them.
    QTemporaryDir dir;
    FakePorts ports;
    SettingsStore settings;
    AwakeController controller;
    History history;
    PaintWatch watch;
};

} // namespace

static void BM_PanelFirstOpen(benchmark::State& state) {
    PanelFixture fixture;
    fixture.controller.start(2);
    for (auto _ : state) {
        state.PauseTiming();
        auto panel = fixture.makePanel();
        state.ResumeTiming();
        fixture.openAndPaint(*panel);
        state.PauseTiming();
        panel.reset();
        QCoreApplication::processEvents();
        // Timing must be running again when the iteration ends, since the next one begins by
        // pausing it.
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PanelFirstOpen)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20)
    ->Repetitions(5)
    ->DisplayAggregatesOnly(true);

static void BM_PanelLaterOpen(benchmark::State& state) {
    PanelFixture fixture;
    fixture.controller.start(2);
    auto panel = fixture.makePanel();
    // An untimed opening builds the content, so the loop measures reopening alone.
    fixture.openAndPaint(*panel);
    for (auto _ : state) {
        state.PauseTiming();
        panel->close();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        fixture.openAndPaint(*panel);
    }
}
BENCHMARK(BM_PanelLaterOpen)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(50)
    ->Repetitions(5)
    ->DisplayAggregatesOnly(true);

int main(int argc, char** argv) {
    // Must come before the QApplication, which picks its platform on construction. A platform
    // already set in the environment wins; unset and empty both give offscreen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return runBenchmarksIn<QApplication>(argc, argv);
}
