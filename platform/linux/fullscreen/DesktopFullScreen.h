#pragma once

#include "Ports.h"

#include <memory>

// The full-screen watch for the desktop this program runs on: in a Wayland session the compositor's
// toplevel list where it offers one (wlroots compositors), whether Qt runs on Wayland or through
// XWayland; else on Qt's xcb platform the X11 one, following the X server Qt opened (DISPLAY); else
// one that never reports a window.
std::unique_ptr<FullScreenWatch> makeDesktopFullScreenWatch();
