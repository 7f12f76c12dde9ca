#pragma once

#include <QString>

// The Qt platforms to try, in order, for a program that must start whatever display it is given:
// "-platform" takes the list, and the first that opens its display wins.
//
// An X display comes first, also inside a Wayland session (XWayland): there the tray's panel and
// the toggle confirmation are placed where the program puts them, which a Wayland compositor does
// not allow an ordinary window. Offscreen comes last, so that a display that is named but gone (an
// SSH session, a user service, a script after logout) leaves the program running headless rather
// than aborting. A platform the user chose (QT_QPA_PLATFORM) is kept.
QString displayPlatforms(const QString& x11Display, const QString& waylandDisplay, const QString& chosen);

// The same for this process's environment.
QString displayPlatforms();
