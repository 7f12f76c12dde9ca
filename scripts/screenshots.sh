#!/usr/bin/env bash
# Renders the views offscreen, in light and dark, to PNG files under build/screenshots/.
#   scripts/screenshots.sh            every render
#   scripts/screenshots.sh flame kit  only these (the names their GLOWMERE_SCREENSHOTS give)
set -euo pipefail
cd "$(dirname "$0")/.."

cmake -S . -B build-tests -G Ninja -DCMAKE_BUILD_TYPE=Debug -DGLOWMERE_BENCH=OFF >/dev/null
cmake --build build-tests --target glowmere_screenshots

# A full run starts from an empty folder so no stale picture survives.
[ $# -gt 0 ] || rm -rf build/screenshots
QT_QPA_PLATFORM=offscreen build-tests/tools/screenshots/glowmere_screenshots --out build/screenshots "$@"
