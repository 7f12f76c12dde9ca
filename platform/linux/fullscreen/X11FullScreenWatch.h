#pragma once

#include "EwmhSupport.h"
#include "Ports.h"

#include <QObject>

#include <xcb/xcb.h>

#include <memory>

class QSocketNotifier;

// Follows the active window of an X server and its full-screen state through property events:
// the root's _NET_ACTIVE_WINDOW and the active window's _NET_WM_STATE, as an EWMH window manager
// keeps them. Nothing is polled.
//
// It opens an X connection of its own: selecting events on a window through Qt's connection would
// replace the event masks Qt keeps on its own windows and the root. Events are read from the Qt
// event loop. A window manager that starts or quits later is noticed too. Main thread only.
class X11FullScreenWatch final : public QObject, public FullScreenWatch {
    Q_OBJECT

public:
    // Connects to `display` (DISPLAY's when empty); nothing when no X server answers there.
    static std::unique_ptr<X11FullScreenWatch> connect(const QByteArray& display, bool waylandSession);
    ~X11FullScreenWatch() override;

    bool canTell() const override { return m_canTell; }
    void follow(OnChange onChange) override { m_onChange = std::move(onChange); }
    std::optional<Window> fullScreenWindow() const override { return m_reported; }

signals:
    void canTellChanged();

private:
    X11FullScreenWatch(xcb_connection_t* connection, bool waylandSession);

    void readEvents();
    void readSupport();
    void readActiveWindow();
    void readActiveState();
    Window windowNamed(xcb_window_t window) const;
    void watch(xcb_window_t window, uint32_t mask) const;
    void report();

    xcb_connection_t* m_connection;
    xcb_window_t m_root;
    bool m_waylandSession;
    std::unique_ptr<QSocketNotifier> m_notifier;
    struct Atoms {
        xcb_atom_t supportingCheck, supported, activeWindow, wmState, fullScreen, hidden, wmName, utf8;
    };
    static Atoms internAtoms(xcb_connection_t* connection);
    const Atoms m_atoms;

    bool m_canTell = false;
    std::optional<xcb_window_t> m_checkWindow;
    xcb_window_t m_active = XCB_WINDOW_NONE;
    bool m_activeFullScreen = false;
    std::optional<Window> m_reported;
    OnChange m_onChange;
};
