/*
 * Times AwakeController::tick() with the sysfs reader, log, status file and recorder at work on a
 * fixture tree and a temporary directory, while the clock, ticker and watches are fakes. The
 * session is started once before the loop, and the loop calls tick() directly. The fake clock is
 * not advanced between ticks, so the session does not run out however many iterations are run.
 */
#include "ActivityRecorder.h"
#include "AwakeController.h"
#include "BenchMain.h"
#include "Fakes.h"
#include "Log.h"
#include "SettingsStore.h"
#include "StatusFile.h"
#include "SysfsPowerSource.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

// One tick of a running session: a reading of a laptop's sysfs tree, the heat guard, the
// assertions and the status file's atomic rewrite.
static void BM_TickWithStatusFile(benchmark::State& state) {
    QTemporaryDir dir;
    FakeClock clock;
    SysfsPowerSource power(QStringLiteral(GLOWMERE_SYSFS_FIXTURES "/laptop-energy"));
    RecordingAssertions assertions;
    RecordingNotifications notifications;
    ManualTicker ticker;
    FakeProcessWatch processes;
    FakeFullScreenWatch fullScreen;
    SettingsStore settings(dir.path() + "/settings.json");
    Log log(dir.path() + "/glowmere.log", clock);
    StatusFile status(dir.path() + "/status.json", clock);
    ActivityRecorder recorder(log, status);
    // The ports are all locals declared above, so they outlive the controller.
    AwakeController controller(settings, EnginePorts{clock, power, assertions, notifications, ticker,
                                                     recorder, processes, fullScreen});
    controller.start(8);
    for (auto _ : state)
        controller.tick();
}
BENCHMARK(BM_TickWithStatusFile)->Unit(benchmark::kMicrosecond)->Repetitions(9)->DisplayAggregatesOnly(true);

// No widgets are involved, so a core application will do and no display is needed.
int main(int argc, char** argv) {
    return runBenchmarksIn<QCoreApplication>(argc, argv);
}
