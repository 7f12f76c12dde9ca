/*
 * Passes power assertions on to another PowerAssertions and, while some are held, acts on the X
 * server's idle handling over a connection of its own. connect() opens that connection and hands
 * it to the object, whose destructor closes it. create() and release() keep two sets of ids, all
 * held assertions and the display ones among them, and a change to them ends in apply(), which
 * derives its requests and the reset timer from the sets.
 */
#include "X11IdleTimers.h"

#include <QGuiApplication>

#include <xcb/screensaver.h>

#include <utility>

std::unique_ptr<X11IdleTimers> X11IdleTimers::connect(PowerAssertions& inner, const QByteArray& display,
                                                      std::function<bool()> resetIdleTime) {
    // xcb_connect() never returns null: a failure shows only through xcb_connection_has_error(),
    // and even a failed connection has to be given to xcb_disconnect(), as the early return below
    // does.
    xcb_connection_t* connection = xcb_connect(display.isEmpty() ? nullptr : display.constData(), nullptr);
    const xcb_query_extension_reply_t* extension =
        xcb_connection_has_error(connection) ? nullptr
                                             : xcb_get_extension_data(connection, &xcb_screensaver_id);
    if (!extension || !extension->present) {
        xcb_disconnect(connection);
        return nullptr;
    }
    return std::unique_ptr<X11IdleTimers>(new X11IdleTimers(inner, connection, std::move(resetIdleTime)));
}

X11IdleTimers::X11IdleTimers(PowerAssertions& inner, xcb_connection_t* connection,
                             std::function<bool()> resetIdleTime)
    : m_inner(inner)
    , m_connection(connection)
    , m_resetIdleTime(std::move(resetIdleTime)) {
    m_idleReset.setInterval(idleResetInterval);
    QObject::connect(&m_idleReset, &QTimer::timeout, this, [this] {
        xcb_force_screen_saver(m_connection, XCB_SCREEN_SAVER_RESET);
        xcb_flush(m_connection);
    });
}

X11IdleTimers::~X11IdleTimers() {
    xcb_disconnect(m_connection); // the server lifts the suspension with the connection
}

std::optional<PowerAssertions::Id> X11IdleTimers::create(Kind kind, const QString& name) {
    const std::optional<Id> id = m_inner.create(kind, name);
    // An assertion that the inner object refuses is not recorded, so it has no effect on the
    // server either.
    if (!id)
        return id;
    m_held.insert(*id);
    if (kind == Kind::Display)
        m_screenOn.insert(*id);
    apply();
    return id;
}

void X11IdleTimers::release(Id id) {
    m_inner.release(id);
    m_screenOn.erase(id);
    // An id that is not held here, such as one released twice, sends nothing to the server.
    if (m_held.erase(id) > 0)
        apply();
}

void X11IdleTimers::apply() {
    xcb_screensaver_suspend(m_connection, holdsTimers() ? 1 : 0);
    if (!m_held.empty() && m_resetIdleTime()) {
        // At once too: the desktop's count may be close to its timeout already.
        xcb_force_screen_saver(m_connection, XCB_SCREEN_SAVER_RESET);
        // Starting a running timer begins its ten seconds anew, counted from the reset just sent.
        m_idleReset.start();
    } else {
        m_idleReset.stop();
    }
    xcb_flush(m_connection);
}

std::unique_ptr<X11IdleTimers> makeDesktopIdleTimers(PowerAssertions& inner,
                                                     std::function<bool()> resetIdleTime) {
    if (QGuiApplication::platformName() != QLatin1String("xcb") ||
        !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return nullptr;
    return X11IdleTimers::connect(inner, qgetenv("DISPLAY"), std::move(resetIdleTime));
}
