/*
 * Keeps one answer current: which window, if any, is active and full screen. Events from the X
 * socket only mark what may have changed; readEvents() then reads those properties anew, and
 * report() compares the result with the last one told and calls the handler on a difference.
 * Window manager support, the active window and its state are read separately, but an answer needs
 * m_canTell and m_activeFullScreen together. Events are selected on a window before its properties
 * are read, so a change falling in between still leads to another read.
 */
#include "X11FullScreenWatch.h"

#include <QSocketNotifier>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <utility>

namespace {

struct FreeDeleter {
    void operator()(void* pointer) const { std::free(pointer); }
};
template <typename T> using Reply = std::unique_ptr<T, FreeDeleter>;

// Gives null both when the request fails, as for a window already gone, and when the property is
// not set. A property of another type than asked for comes back without data, so the readers below
// see it as empty. The length counts units of four bytes: the default of 64 reads at most 256
// bytes.
Reply<xcb_get_property_reply_t> readProperty(xcb_connection_t* connection, xcb_window_t window,
                                             xcb_atom_t name, xcb_atom_t type, uint32_t longs = 64) {
    Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, false, window, name, type, 0, longs), nullptr));
    if (!reply || reply->type == XCB_ATOM_NONE)
        return nullptr;
    return reply;
}

std::vector<uint32_t> values32(const xcb_get_property_reply_t* reply) {
    if (!reply || reply->format != 32)
        return {};
    // The length is in bytes, so three atoms give 12 / 4 = 3 values.
    const auto* data = static_cast<const uint32_t*>(xcb_get_property_value(reply));
    return {data, data + xcb_get_property_value_length(reply) / 4};
}

std::optional<xcb_window_t> windowProperty(xcb_connection_t* connection, xcb_window_t window,
                                           xcb_atom_t name) {
    const std::vector<uint32_t> values =
        values32(readProperty(connection, window, name, XCB_ATOM_WINDOW, 1).get());
    if (values.empty())
        return std::nullopt;
    return values.front();
}

QByteArray bytes(const xcb_get_property_reply_t* reply) {
    if (!reply || reply->format != 8)
        return {};
    // Copies the data, so the result outlives the reply it came from.
    return {static_cast<const char*>(xcb_get_property_value(reply)), xcb_get_property_value_length(reply)};
}

} // namespace

std::unique_ptr<X11FullScreenWatch> X11FullScreenWatch::connect(const QByteArray& display,
                                                                bool waylandSession) {
    xcb_connection_t* connection = xcb_connect(display.isEmpty() ? nullptr : display.constData(), nullptr);
    if (xcb_connection_has_error(connection)) {
        // xcb_connect() returns an object even when it fails, and that object has to be released
        // too.
        xcb_disconnect(connection);
        return nullptr;
    }
    return std::unique_ptr<X11FullScreenWatch>(new X11FullScreenWatch(connection, waylandSession));
}

// Takes over the connection and follows the root window of its first screen only.
X11FullScreenWatch::X11FullScreenWatch(xcb_connection_t* connection, bool waylandSession)
    : m_connection(connection)
    , m_root(xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root)
    , m_waylandSession(waylandSession)
    , m_atoms(internAtoms(connection)) {
    // Selected before the first reads, so that no change between them goes unseen.
    watch(m_root, XCB_EVENT_MASK_PROPERTY_CHANGE);
    m_notifier =
        std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(connection), QSocketNotifier::Read);
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, this, &X11FullScreenWatch::readEvents);
    readSupport();
    readActiveWindow();
    // The reads above may have pulled events off the socket into xcb's queue, where the notifier
    // cannot see them. This call handles those and makes the first report.
    readEvents();
}

X11FullScreenWatch::~X11FullScreenWatch() {
    // The notifier goes first, because disconnecting closes the descriptor it watches.
    m_notifier.reset();
    xcb_disconnect(m_connection);
}

// The names stand in the order of the fields of Atoms, which are filled by position: a new name
// needs its field and its place in the return as well. Atoms not yet known to the server are
// created, so a window manager that starts later uses the same numbers.
X11FullScreenWatch::Atoms X11FullScreenWatch::internAtoms(xcb_connection_t* connection) {
    static constexpr const char* names[] = {
        "_NET_SUPPORTING_WM_CHECK", "_NET_SUPPORTED",       "_NET_ACTIVE_WINDOW", "_NET_WM_STATE",
        "_NET_WM_STATE_FULLSCREEN", "_NET_WM_STATE_HIDDEN", "_NET_WM_NAME",       "UTF8_STRING"};
    // All asked for before any answer is awaited: one round trip to the X server, not one each.
    xcb_intern_atom_cookie_t cookies[std::size(names)];
    for (size_t i = 0; i < std::size(names); ++i)
        cookies[i] =
            xcb_intern_atom(connection, false, static_cast<uint16_t>(std::strlen(names[i])), names[i]);
    xcb_atom_t atoms[std::size(names)];
    for (size_t i = 0; i < std::size(names); ++i) {
        const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(connection, cookies[i], nullptr));
        atoms[i] = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }
    return {atoms[0], atoms[1], atoms[2], atoms[3], atoms[4], atoms[5], atoms[6], atoms[7]};
}

// The mask replaces the one this connection had on the window, so a caller passes all the events
// it needs at once.
void X11FullScreenWatch::watch(xcb_window_t window, uint32_t mask) const {
    // A window that is gone by now answers with an error event, which readEvents() passes over.
    xcb_change_window_attributes(m_connection, window, XCB_CW_EVENT_MASK, &mask);
}

void X11FullScreenWatch::readEvents() {
    if (xcb_connection_has_error(m_connection)) {
        // The X server went away: nothing is reported from here on.
        m_notifier->setEnabled(false);
        m_checkWindow.reset();
        m_active = XCB_WINDOW_NONE;
        // Cleared before report(), which then withdraws the window last reported.
        const bool could = std::exchange(m_canTell, false);
        report();
        if (could)
            emit canTellChanged();
        return;
    }
    // Reading a property waits for its reply, and events that arrive meanwhile are queued: read
    // until the queue stays empty.
    for (;;) {
        // The flags fold a burst of events into one read: three changes of the active window in
        // the queue cost a single readActiveWindow().
        bool support = false, active = false, state = false;
        while (const Reply<xcb_generic_event_t> event{xcb_poll_for_event(m_connection)}) {
            // The top bit only marks events sent by another client. Errors have type 0 and match
            // neither branch.
            const uint8_t type = event->response_type & ~0x80;
            if (type == XCB_PROPERTY_NOTIFY) {
                const auto* notify = reinterpret_cast<const xcb_property_notify_event_t*>(event.get());
                if (notify->window == m_root) {
                    support |= notify->atom == m_atoms.supportingCheck || notify->atom == m_atoms.supported;
                    active |= notify->atom == m_atoms.activeWindow;
                } else if (notify->window == m_active) {
                    state |= notify->atom == m_atoms.wmState;
                }
            } else if (type == XCB_DESTROY_NOTIFY) {
                const auto* destroyed = reinterpret_cast<const xcb_destroy_notify_event_t*>(event.get());
                support |= destroyed->window == m_checkWindow;
                if (destroyed->window == m_active) {
                    // Nothing needs reading here: the window is gone, and report() below withdraws
                    // it. Forgetting the id also keeps readActiveWindow() from deselecting events
                    // on a dead window.
                    m_active = XCB_WINDOW_NONE;
                    m_activeFullScreen = false;
                }
            }
        }
        if (!support && !active && !state)
            break;
        if (support)
            readSupport();
        // readActiveWindow() ends by reading the state too, so a state change alone is the only
        // case left for the other branch.
        if (active)
            readActiveWindow();
        else if (state)
            readActiveState();
    }
    xcb_flush(m_connection);
    report();
}

void X11FullScreenWatch::readSupport() {
    EwmhFacts facts;
    facts.waylandSession = m_waylandSession;
    facts.checkWindow = windowProperty(m_connection, m_root, m_atoms.supportingCheck);
    if (facts.checkWindow) {
        // Its end tells that the window manager has quit.
        if (facts.checkWindow != m_checkWindow)
            watch(*facts.checkWindow, XCB_EVENT_MASK_STRUCTURE_NOTIFY);
        // A running window manager's check window names itself in the same property; a value left
        // on the root by one that has quit does not lead to such a window.
        facts.checkWindowOwn = windowProperty(m_connection, *facts.checkWindow, m_atoms.supportingCheck);
    }
    // The list of supported atoms can be long: 4096 units leave room for as many atoms.
    facts.supported =
        values32(readProperty(m_connection, m_root, m_atoms.supported, XCB_ATOM_ATOM, 4096).get());
    m_checkWindow = facts.checkWindow;
    const bool canTell =
        reportsFullScreen(facts, {m_atoms.activeWindow, m_atoms.wmState, m_atoms.fullScreen});
    if (canTell == m_canTell)
        return;
    m_canTell = canTell;
    emit canTellChanged();
}

void X11FullScreenWatch::readActiveWindow() {
    const xcb_window_t active =
        windowProperty(m_connection, m_root, m_atoms.activeWindow).value_or(XCB_WINDOW_NONE);
    if (active != m_active) {
        // The check window keeps its event mask even when it stops being the active one, since its
        // destruction must still be noticed.
        if (m_active != XCB_WINDOW_NONE && m_active != m_checkWindow)
            watch(m_active, XCB_EVENT_MASK_NO_EVENT);
        m_active = active;
        if (m_active != XCB_WINDOW_NONE)
            watch(m_active, XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_STRUCTURE_NOTIFY);
    }
    // Read even when the window is the same, and after its events are selected, so that a change
    // during the read is queued.
    readActiveState();
}

void X11FullScreenWatch::readActiveState() {
    m_activeFullScreen = false;
    if (m_active == XCB_WINDOW_NONE)
        return;
    const std::vector<uint32_t> state =
        values32(readProperty(m_connection, m_active, m_atoms.wmState, XCB_ATOM_ATOM).get());
    const auto has = [&](xcb_atom_t atom) {
        return std::find(state.begin(), state.end(), atom) != state.end();
    };
    // A minimised window keeps its full-screen state while hidden.
    m_activeFullScreen = has(m_atoms.fullScreen) && !has(m_atoms.hidden);
}

// A class hint of "term", zero, "Term", zero splits into "term", "Term" and an empty part, and the
// second is taken. With fewer than two parts the class stays empty. The UTF-8 title is preferred,
// and the older Latin-1 property serves when it is missing or empty.
FullScreenWatch::Window X11FullScreenWatch::windowNamed(xcb_window_t window) const {
    // WM_CLASS holds the instance and then the class, each ended by a zero byte.
    const QList<QByteArray> classHint =
        bytes(readProperty(m_connection, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING).get()).split('\0');
    QString title = QString::fromUtf8(
        bytes(readProperty(m_connection, window, m_atoms.wmName, m_atoms.utf8, 1024).get()));
    if (title.isEmpty())
        title = QString::fromLatin1(
            bytes(readProperty(m_connection, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 1024).get()));
    return Window{window, classHint.size() > 1 ? QString::fromLatin1(classHint.at(1)) : QString(), title};
}

// While the same window stays full screen the earlier description is reused, so its name is not
// read again and a changed title causes no report. The new value is stored before the handler
// runs, so fullScreenWindow() already agrees with what the handler is told.
void X11FullScreenWatch::report() {
    std::optional<Window> now;
    if (m_canTell && m_activeFullScreen)
        now = m_reported && m_reported->id == m_active ? m_reported : windowNamed(m_active);
    if (now == m_reported)
        return;
    m_reported = now;
    if (m_onChange)
        m_onChange(m_reported);
}
