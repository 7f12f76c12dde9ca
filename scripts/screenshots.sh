#!/usr/bin/env bash
# Renders the views offscreen, in light and dark, to PNG files.
#   scripts/screenshots.sh                      every render, into build/screenshots/
#   scripts/screenshots.sh flame kit            only these (the names their GLOWMERE_SCREENSHOTS give)
#   scripts/screenshots.sh --font Cantarell --dpi 120 --scale 1 panel
#       with that font family, font dpi (120 is 125 % text scaling) and pixel ratio, into
#       build/screenshots/Cantarell-120dpi-1x/
#   scripts/screenshots.sh --lang de panel      in German (a language of i18n/), with its locale's
#       formats and direction, into build/screenshots/de/
set -euo pipefail
cd "$(dirname "$0")/.."

font="" dpi="" scale="" lang=""
while [ $# -gt 0 ]; do
    case "$1" in
    --font) font="$2"; shift 2 ;;
    --dpi) dpi="$2"; shift 2 ;;
    --scale) scale="$2"; shift 2 ;;
    --lang) lang="$2"; shift 2 ;;
    *) break ;;
    esac
done

out=build/screenshots
options=()
if [ -n "$font$dpi$scale" ]; then
    out="$out/${font:-default}-${dpi:-96}dpi-${scale:-2}x"
    out="${out// /-}"
fi
[ -z "$lang" ] || out="$out/$lang"
[ -z "$font" ] || options+=(--font "$font")
[ -z "$scale" ] || options+=(--scale "$scale")

cmake -S . -B build-tests -G Ninja -DCMAKE_BUILD_TYPE=Debug -DGLOWMERE_BENCH=OFF >/dev/null
cmake --build build-tests --target glowmere_screenshots

# A full run starts from an empty folder so no stale picture survives.
[ $# -gt 0 ] || rm -rf "$out"
mkdir -p "$out"
# An offscreen screen of that font dpi whose pixels are not scaled: texts grow, layouts keep their
# sizes, as where a desktop's text scaling reaches the program.
screen="$out/offscreen-screen.json"
printf '{"screens": [{"name": "screen", "x": 0, "y": 0, "width": 1920, "height": 1200, "logicalDpi": %s, "logicalBaseDpi": %s, "dpr": 1}]}\n' \
    "${dpi:-96}" "${dpi:-96}" >"$screen"
[ -z "$lang" ] || export LANGUAGE="$lang" LC_ALL="$lang"
QT_QPA_PLATFORM="offscreen:configfile=$PWD/$screen" \
    build-tests/tools/screenshots/glowmere_screenshots --out "$out" "${options[@]}" "$@"
rm -f "$screen"
