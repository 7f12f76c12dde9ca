/*
 * Sets or clears the two skip hints in the X11 state of the program's windows. apply() stores the
 * choice and updates the windows now visible; an event filter on the application gives the stored
 * choice to others as they are shown. Both paths end in setSkipTaskbarHints(), which writes the
 * property itself before the window is mapped and sends the window manager a request afterwards.
 * Off X11 the connection is null and these steps do nothing.
 */
#include "AppPresenceController.h"

#include <QApplication>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

struct X11 {
    xcb_connection_t* connection = nullptr;
    xcb_window_t root = 0;
};

X11 x11() {
    // The native interface is null when Qt runs on another platform; the empty result is how
    // callers recognise that there is no X11.
    auto* native = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!native || !native->connection())
        return {};
    xcb_connection_t* connection = native->connection();
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    return {connection, screen ? screen->root : 0};
}

xcb_atom_t atom(xcb_connection_t* connection, const char* name) {
    // The 0 asks the server to create a name it does not know yet, so NONE comes back only when
    // the request fails. Each call waits for one round trip.
    const auto cookie = xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t result = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(reply);
    return result;
}

std::vector<xcb_atom_t> netWmState(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t state) {
    const auto cookie = xcb_get_property(connection, 0, window, state, XCB_ATOM_ATOM, 0, 1024);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
    std::vector<xcb_atom_t> atoms;
    // A window without the property is answered with format 0 and no type, which gives an empty
    // list like a failed request.
    if (reply && reply->format == 32 && reply->type == XCB_ATOM_ATOM) {
        const auto* data = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
        // The length is in bytes: 8 bytes are two atoms.
        atoms.assign(data, data + xcb_get_property_value_length(reply) / sizeof(xcb_atom_t));
    }
    free(reply);
    return atoms;
}

// Windows the user switches to: not the tray panel, menus, tooltips or the toggle confirmation.
bool isListedWindow(const QWidget& widget) {
    // windowType() leaves out the hint flags, so a frameless window still compares equal to
    // Qt::Window.
    const Qt::WindowType type = widget.windowType();
    return widget.isWindow() && (type == Qt::Window || type == Qt::Dialog);
}

void setSkipTaskbarHints(QWidget& widget, bool skip) {
    const X11 display = x11();
    QWindow* window = widget.windowHandle();
    if (!display.connection || !window)
        return;
    const xcb_atom_t state = atom(display.connection, "_NET_WM_STATE");
    const xcb_atom_t hints[] = {atom(display.connection, "_NET_WM_STATE_SKIP_TASKBAR"),
                                atom(display.connection, "_NET_WM_STATE_SKIP_PAGER")};
    const auto id = static_cast<xcb_window_t>(window->winId());
    if (!window->isVisible()) {
        // Before mapping the state is the client's to set; Qt keeps the entries it does not
        // manage itself when it maps the window.
        std::vector<xcb_atom_t> atoms = netWmState(display.connection, id, state);
        for (xcb_atom_t hint : hints) {
            // Removing the hint first keeps it from being listed twice, and is all that is needed
            // when `skip` is false.
            std::erase(atoms, hint);
            if (skip)
                atoms.push_back(hint);
        }
        // Replaces the whole property, so the entries read above have to be written back with the
        // hints or they would be lost.
        xcb_change_property(display.connection, XCB_PROP_MODE_REPLACE, id, state, XCB_ATOM_ATOM, 32,
                            static_cast<uint32_t>(atoms.size()), atoms.data());
    } else {
        // A mapped window's state belongs to the window manager: ask it.
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = id;
        message.type = state;
        message.data.data32[0] = skip ? 1 : 0; // _NET_WM_STATE_ADD or _REMOVE
        message.data.data32[1] = hints[0];
        message.data.data32[2] = hints[1];
        message.data.data32[3] = 1; // from a normal application
        // Goes to the root window with the substructure masks, since that is where the window
        // manager listens for requests about windows it manages.
        xcb_send_event(display.connection, 0, display.root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&message));
    }
    // xcb buffers its requests; without the flush the change could wait until something else is
    // sent.
    xcb_flush(display.connection);
}

} // namespace

AppPresence AppPresenceController::current(const SettingsStore& settings) {
    return storedPresence(settings);
}

AppPresenceController::AppPresenceController(QObject* parent)
    : QObject(parent) {
    // A filter on the application sees the events of the main thread's objects, so windows need
    // not be registered one by one.
    qApp->installEventFilter(this);
}

AppPresenceController::~AppPresenceController() {
    // Null when the application object has been destroyed first.
    if (qApp)
        qApp->removeEventFilter(this);
}

void AppPresenceController::apply(AppPresence presence) {
    // Stored before the loop because hidden windows are passed over there and read it in
    // eventFilter() when they are shown.
    m_presence = presence;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (isListedWindow(*widget) && widget->isVisible())
            setSkipTaskbarHints(*widget, !showsWindowsInTaskbar(presence));
    }
}

bool AppPresenceController::skipsTaskbar(const QWidget& widget) {
    const X11 display = x11();
    if (!display.connection || !widget.windowHandle())
        return false;
    const auto atoms =
        netWmState(display.connection, static_cast<xcb_window_t>(widget.windowHandle()->winId()),
                   atom(display.connection, "_NET_WM_STATE"));
    const auto has = [&](const char* name) {
        return std::find(atoms.begin(), atoms.end(), atom(display.connection, name)) != atoms.end();
    };
    return has("_NET_WM_STATE_SKIP_TASKBAR") && has("_NET_WM_STATE_SKIP_PAGER");
}

void AppPresenceController::setSkipsTaskbar(QWidget& window, bool skip) {
    setSkipTaskbarHints(window, skip);
}

bool AppPresenceController::eventFilter(QObject* watched, QEvent* event) {
    // The show event comes before the window is mapped.
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        if (isListedWindow(*widget))
            setSkipTaskbarHints(*widget, !showsWindowsInTaskbar(m_presence));
    }
    // The filter only looks on: the event still reaches the widget.
    return QObject::eventFilter(watched, event);
}
