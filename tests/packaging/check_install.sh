#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what a desktop needs from it.
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

expect() {
    [ -e "$prefix/$1" ] || { echo "missing: $1"; exit 1; }
}
expect bin/glowmere
expect share/applications/org.glowmere.Glowmere.desktop
expect share/dbus-1/services/org.glowmere.Glowmere.service
expect share/metainfo/org.glowmere.Glowmere.metainfo.xml
expect share/icons/hicolor/scalable/apps/org.glowmere.Glowmere.svg
for size in 16 22 24 32 48 64 128 256 512; do
    icon=share/icons/hicolor/${size}x${size}/apps/org.glowmere.Glowmere.png
    expect "$icon"
    file "$prefix/$icon" | grep -q "${size} x ${size}" || { echo "wrong size: $icon"; exit 1; }
done

desktop-file-validate "$prefix/share/applications/org.glowmere.Glowmere.desktop"
appstreamcli validate --no-net --explain "$prefix/share/metainfo/org.glowmere.Glowmere.metainfo.xml"
grep -q '^MimeType=x-scheme-handler/glowmere;$' "$prefix/share/applications/org.glowmere.Glowmere.desktop"
grep -q '^Name=org.glowmere.Glowmere$' "$prefix/share/dbus-1/services/org.glowmere.Glowmere.service"
# A start by the bus (a script calling a method) is a quiet one: no window.
grep -q '^Exec=/.*/glowmere --background$' "$prefix/share/dbus-1/services/org.glowmere.Glowmere.service"
# Every language Glowmere speaks names it in the launcher and the software centre.
for language in de fr es it pt_BR pl ru zh_CN ja ar; do
    grep -q "^Comment\[$language\]=." "$prefix/share/applications/org.glowmere.Glowmere.desktop" ||
        { echo "no Comment[$language] in the desktop file"; exit 1; }
    grep -q "<summary xml:lang=\"$language\">" "$prefix/share/metainfo/org.glowmere.Glowmere.metainfo.xml" ||
        { echo "no $language summary in the metainfo"; exit 1; }
done
echo "install ok"
