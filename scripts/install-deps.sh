#!/usr/bin/env bash
# Installs the Debian 12 packages Glowmere needs to build, run and test, when any is missing.
# With --all-desktops, also every desktop the desktop tests know, which CI's set leaves out for
# time: lxqt-panel and LXQt's power management, Plasma with its power management, KWin on Wayland,
# GNOME Shell, and GNOME's and Cinnamon's session managers and power daemons (some 1.2 GB).
set -euo pipefail

packages=(
    cmake ninja-build g++ pkg-config ccache
    qt6-base-dev qt6-base-dev-tools qt6-base-private-dev qt6-charts-dev libqt6opengl6-dev
    qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-translations-l10n fonts-noto-cjk
    libxcb1-dev libxcb-keysyms1-dev libxcb-screensaver0-dev libwayland-dev libwayland-bin fonts-dejavu-core fonts-cantarell fonts-noto-core
    libgtest-dev libgmock-dev libbenchmark-dev
    clang-14 libclang-rt-14-dev lld
    dbus dbus-x11 python3-dbusmock python3-gi umockdev gir1.2-umockdev-1.0
    xvfb xauth xdotool at-spi2-core python3-pyatspi python3-xlib
    mate-screensaver desktop-file-utils appstream file
    qt6-wayland sway swayidle waybar wtype xwayland openbox tint2 xfce4-panel xss-lock x11-xserver-utils
    wayland-protocols libxkbcommon-dev grim
    xfce4-power-manager libfaketime
)
case "${1:-}" in
    "") ;;
    --all-desktops)
        packages+=(lxqt-panel lxqt-powermanagement plasma-desktop plasma-workspace powerdevil kwin-wayland
                   gnome-shell gnome-shell-extension-appindicator mutter gnome-session-bin
                   gnome-settings-daemon cinnamon-session cinnamon-settings-daemon) ;;
    *)
        echo "usage: $0 [--all-desktops]" >&2
        exit 2 ;;
esac

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
$sudo apt-get update -q
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
