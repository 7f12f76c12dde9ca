#pragma once

#include <xcb/xcb.h>

#include <optional>
#include <vector>

// What an X server's window manager says of itself on the root window.
struct EwmhFacts {
    // Glowmere runs in a Wayland session: the X server shows only some of the windows.
    bool waylandSession = false;
    std::optional<xcb_window_t> checkWindow;    // the root's _NET_SUPPORTING_WM_CHECK
    std::optional<xcb_window_t> checkWindowOwn; // the same property on that window
    std::vector<xcb_atom_t> supported;          // the root's _NET_SUPPORTED
};

// The atoms a window manager must list to report the active window and its full screen.
struct FullScreenAtoms {
    xcb_atom_t activeWindow; // _NET_ACTIVE_WINDOW
    xcb_atom_t wmState;      // _NET_WM_STATE
    xcb_atom_t fullScreen;   // _NET_WM_STATE_FULLSCREEN
};

// Whether the desktop tells which window is active and whether it is full screen: a running EWMH
// window manager (its check window names itself again; a manager that crashed leaves the root's
// property behind with no such window) that lists the three atoms, outside a Wayland session.
bool reportsFullScreen(const EwmhFacts& facts, const FullScreenAtoms& atoms);
