#pragma once

#include "Ports.h"

#include <memory>

// The full-screen watch for the desktop this program runs on: the X11 one on Qt's xcb platform,
// following the X server Qt opened (DISPLAY), else one that never reports a window.
std::unique_ptr<FullScreenWatch> makeDesktopFullScreenWatch();
