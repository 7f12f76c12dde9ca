#pragma once

#include <QString>

// The Qt platforms to try, in order, for a program that must start whatever display it is given:
// "-platform" takes the list, and the first that opens its display wins.
//
// In a Wayland session Glowmere is a Wayland client, its windows drawn at the output's scale
// (fractional included), where an X11 window through XWayland is drawn at 1× and enlarged. The
// exception is a compositor without the layer shell (GNOME's): it lets no Wayland client place a
// window, so the tray's panel would open in the middle of the screen and in the window switcher,
// while as an X11 window that bypasses the window manager it opens beside the item and takes
// Escape. There XWayland serves the panel better than sharp text would. An X display comes first
// outside a Wayland session, and each display is tried after the other where both are named.
// Offscreen comes last, so that a display that is named but gone (an SSH session, a user service,
// a script after logout) leaves the program running headless rather than aborting. A platform the
// user chose (QT_QPA_PLATFORM) is kept.
QString displayPlatforms(const QString& x11Display, const QString& waylandDisplay,
                         bool compositorHasLayerShell, const QString& chosen);

// The same for this process's environment, asking the Wayland compositor, when there is a choice,
// whether it offers the layer shell.
QString displayPlatforms();
