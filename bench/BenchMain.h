#pragma once

#include <benchmark/benchmark.h>

// Runs the registered benchmarks inside an `App` (QCoreApplication, or QApplication for widgets), which
// the code under measure needs to exist.
template <typename App> int runBenchmarksIn(int argc, char** argv) {
    App app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
