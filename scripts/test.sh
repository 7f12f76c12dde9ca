#!/usr/bin/env bash
# Builds Glowmere with its tests and fuzz targets, then runs every test and each fuzz corpus.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh

jobs=$(nproc)
cmake -S . -B build-tests -G Ninja -DCMAKE_BUILD_TYPE=Debug -DGLOWMERE_BENCH=OFF
cmake --build build-tests -j "$jobs"
ctest --test-dir build-tests -j "$jobs" --output-on-failure --timeout 300
