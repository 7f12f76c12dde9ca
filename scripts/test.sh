#!/usr/bin/env bash
# Builds Glowmere with its tests and fuzz targets, then runs every test and each fuzz corpus.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh

jobs=$(nproc)
cmake -S . -B build-tests -G Ninja -DCMAKE_BUILD_TYPE=Debug -DGLOWMERE_BENCH=OFF
cmake --build build-tests -j "$jobs"

# The fuzz targets, built with clang and run over their corpora.
CC=clang-14 CXX=clang++-14 cmake -S . -B build-fuzz -G Ninja -DGLOWMERE_FUZZ=ON -DGLOWMERE_TESTS=OFF -DGLOWMERE_BENCH=OFF
cmake --build build-fuzz -j "$jobs" --target fuzz_history_ingest fuzz_history_log fuzz_url_command
build-fuzz/fuzz/fuzz_history_ingest -runs=0 fuzz/corpus/history
build-fuzz/fuzz/fuzz_history_log -runs=0 fuzz/corpus/history
build-fuzz/fuzz/fuzz_url_command -runs=0 fuzz/corpus/url

ctest --test-dir build-tests -j "$jobs" --output-on-failure --timeout 300
