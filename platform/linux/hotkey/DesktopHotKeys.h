#pragma once

#include "HotKeyCenter.h"

#include <memory>

// The hot key service of the desktop the program runs on, chosen at run time: the portal's
// global shortcuts on Wayland (also for a program on XWayland, where an X grab sees only keys
// typed into X windows), an X key grab on an X server, and none otherwise (offscreen, headless, a
// Wayland desktop without the portal's global shortcuts). The portal is asked without holding up
// the start: until it answers, the X grab (or none) serves. Needs the QGuiApplication.
std::unique_ptr<HotKeyRegistrar> makeDesktopHotKeys();
