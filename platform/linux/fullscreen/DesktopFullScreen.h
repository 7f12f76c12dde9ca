#pragma once

#include "Ports.h"

#include <memory>

// The full-screen watch for the desktop this program runs on: in a Wayland session the compositor's
// window list where it offers one to this program (wlroots compositors; KWin where its permission
// checks let it), whether Qt runs on Wayland or through XWayland; else on Qt's xcb platform the X11 one,
// following the X server Qt opened (DISPLAY); else one that never reports a window.
std::unique_ptr<FullScreenWatch> makeDesktopFullScreenWatch();
