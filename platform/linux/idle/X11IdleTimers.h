#pragma once

#include "Ports.h"

#include <QByteArray>
#include <QObject>
#include <QTimer>

#include <xcb/xcb.h>

#include <functional>
#include <memory>
#include <set>

// Holds the X server's own idle machinery off while a screen-on assertion is held, on top of the
// desktop's inhibitors (`inner`, which takes every assertion too):
// - the server's screen saver and DPMS timers are suspended (MIT-SCREEN-SAVER), which also quiets
//   the lockers that follow them (xss-lock, xautolock, xidlehook); the server drops the suspension
//   with the connection, so a crash leaves nothing held;
// - where the desktop's idle watcher honours no inhibitor (`resetIdleTime` says so, asked when an
//   assertion is first held: LXQt's), the server's idle time is reset every 10 s, well under the
//   shortest timeout a desktop offers, while any assertion is held: that watcher suspends as well as
//   blanks on the idle time alone, so a system-only session keeps the screen on there too.
// It opens an X connection of its own. Main thread only.
class X11IdleTimers final : public QObject, public PowerAssertions {
    Q_OBJECT

public:
    static constexpr std::chrono::seconds idleResetInterval{10};

    // Connects to `display` (DISPLAY's when empty); nothing when no X server answers there or it
    // lacks the screen saver extension.
    static std::unique_ptr<X11IdleTimers> connect(PowerAssertions& inner, const QByteArray& display,
                                                  std::function<bool()> resetIdleTime);
    ~X11IdleTimers() override;

    std::optional<Id> create(Kind kind, const QString& name) override;
    void release(Id id) override;

    // Whether the server's timers are suspended now.
    bool holdsTimers() const { return !m_screenOn.empty(); }
    bool resetsIdleTime() const { return m_idleReset.isActive(); }

private:
    X11IdleTimers(PowerAssertions& inner, xcb_connection_t* connection, std::function<bool()> resetIdleTime);
    void apply();

    PowerAssertions& m_inner;
    xcb_connection_t* m_connection;
    std::function<bool()> m_resetIdleTime;
    std::set<Id> m_screenOn;
    std::set<Id> m_held; // every assertion, screen-on or system-only
    QTimer m_idleReset;
};

// The X server's idle timers held over `inner`, in an X11 session (not under XWayland, whose timers
// a Wayland compositor does not follow); nothing elsewhere.
std::unique_ptr<X11IdleTimers> makeDesktopIdleTimers(PowerAssertions& inner,
                                                     std::function<bool()> resetIdleTime);
