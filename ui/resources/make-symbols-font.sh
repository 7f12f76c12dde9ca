#!/usr/bin/env bash
# Cuts ui/resources/symbols.ttf out of the Material Design Icons font (npm package @mdi/font,
# Apache-2.0), keeping only the glyphs whose code points the symbol table in ui/kit/Symbols.cpp
# names. Run it after adding an entry to that table. Needs npm and fonttools' pyftsubset.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
version="${MDI_VERSION:-7.4.47}"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

(cd "$work" && npm pack --silent "@mdi/font@${version}" >/dev/null && tar xzf mdi-font-*.tgz)

unicodes="$(grep -oE '0xF[0-9A-F]{4}' "$here/../kit/Symbols.cpp" | sort -u | sed 's/^0x/U+/' | paste -sd, -)"
[ -n "$unicodes" ] || { echo "no code points found in Symbols.cpp" >&2; exit 1; }

pyftsubset "$work/package/fonts/materialdesignicons-webfont.ttf" \
    --unicodes="$unicodes" \
    --layout-features='' --no-hinting --desubroutinize \
    --name-IDs='*' --name-languages='*' \
    --output-file="$here/symbols.ttf"
cp "$work/package/LICENSE" "$here/LICENSE-MaterialDesignIcons.txt"
echo "symbols.ttf: @mdi/font ${version}, code points ${unicodes}"
