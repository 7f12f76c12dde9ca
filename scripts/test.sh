#!/usr/bin/env bash
# Builds Glowmere twice and runs every test in both builds, and the fuzz targets over their corpora:
#   build-tests  gcc, Debug, warnings as errors;
#   build-asan   clang with AddressSanitizer and UndefinedBehaviorSanitizer, with the fuzz targets.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh

# With ccache installed, a fresh clone reuses the compiles of an earlier one wherever it lies. The two
# builds take under 1 GB of cache, so a rebuild after a change evicts neither. Without the inode cache
# every hit hashed the gcc build's precompiled header (about 190 MB) again.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-16G}" CCACHE_INODECACHE=true

# lld links a test's debug executable in a fifth of the time ld.bfd takes. Files compiled in batches
# (cmake/UnityBuild.cmake) halve the build.
build_flags=(-DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld -DGLOWMERE_UNITY_BUILD=ON)

jobs=$(nproc)
# Many tests wait on buses, mocks and child processes rather than the CPU; more jobs than this made
# the run no quicker and the tests with a deadline, such as a panel that opens promptly, less sure.
test_jobs=$((jobs * 3))

cmake -S . -B build-tests -G Ninja -DCMAKE_BUILD_TYPE=Debug -DGLOWMERE_BENCH=OFF "${build_flags[@]}"
cmake --build build-tests -j "$jobs"
ctest --test-dir build-tests -j "$test_jobs" --output-on-failure --timeout 300

# Unoptimised, which compiles the instrumented code about 2.5 times faster than -O1; the tests
# wait on buses and processes more than on the CPU. The warnings line is held by the build above.
CC=clang-14 CXX=clang++-14 cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=None -DCMAKE_CXX_FLAGS="-O0 -g" \
    -DGLOWMERE_SANITIZE=ON -DGLOWMERE_FUZZ=ON -DGLOWMERE_BENCH=OFF "${build_flags[@]}"
cmake --build build-asan -j "$jobs"

# Leaks are reported too; only the end-to-end tests suppress a few of Qt's (tests/e2e/lsan.supp).
# The end-to-end tests preload umockdev ahead of the sanitizer runtime.
export ASAN_OPTIONS="verify_asan_link_order=0:detect_leaks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
build-asan/fuzz/fuzz_history_ingest -runs=0 fuzz/corpus/history
build-asan/fuzz/fuzz_history_log -runs=0 fuzz/corpus/history
build-asan/fuzz/fuzz_url_command -runs=0 fuzz/corpus/url
# The desktop tests check the program against each desktop's own daemons, which the build above has
# done; here they would only double the longest tests and, slowed by the sanitizers on a loaded
# machine, miss deadlines that belong to the desktops rather than the program.
ctest --test-dir build-asan -j "$test_jobs" --output-on-failure --timeout 300 --label-exclude desktop
