/*
 * Follows a compositor's window list over a Wayland connection of its own and reports the window
 * that is active and full screen. Registry events pick a list; its listeners turn protocol events
 * into addWindow, pending, show and removeWindow calls, and report() compares what is shown with
 * the window last reported. Two listener sets cover two protocols but fill one type-erased list,
 * so the code after them need not know which is in use. Events are handled only when the
 * connection is dispatched: by the constructor's roundtrips, later by the socket notifier through
 * readEvents().
 */
#include "WaylandFullScreenWatch.h"

#include "plasma-window-management-client-protocol.h"
#include "wlr-foreign-toplevel-management-unstable-v1-client-protocol.h"

#include <QSocketNotifier>

#include <wayland-client.h>

#include <algorithm>
#include <cstring>

using Watch = WaylandFullScreenWatch;

static Watch& waylandWatchOf(void* data) {
    return *static_cast<Watch*>(data);
}

// A wlroots compositor's events, handed to the watch they were registered with.
struct WaylandToplevelListeners {
    using Handle = zwlr_foreign_toplevel_handle_v1;

    static void bind(Watch& self, wl_registry* registry, uint32_t name, uint32_t version) {
        // Version 2 is the first that tells full screen, and all that is needed here.
        constexpr uint32_t needed = ZWLR_FOREIGN_TOPLEVEL_HANDLE_V1_STATE_FULLSCREEN_SINCE_VERSION;
        // Returning here leaves m_list empty, so a global announced later can still be chosen.
        if (version < needed)
            return;
        // Binds at the needed version even when more is offered: of version 3, version 2 is bound,
        // so the compositor sends no event introduced after it.
        auto* manager = static_cast<zwlr_foreign_toplevel_manager_v1*>(
            wl_registry_bind(registry, name, &zwlr_foreign_toplevel_manager_v1_interface, needed));
        zwlr_foreign_toplevel_manager_v1_add_listener(manager, &WaylandToplevelListeners::manager, &self);
        // The list holds its objects as void pointers, and these functions cast them back, so
        // releaseList() can destroy the objects of either protocol.
        self.bindList(
            {manager, name,
             [](void* list) {
                 zwlr_foreign_toplevel_manager_v1_destroy(
                     static_cast<zwlr_foreign_toplevel_manager_v1*>(list));
             },
             [](void* window) { zwlr_foreign_toplevel_handle_v1_destroy(static_cast<Handle*>(window)); }});
    }

    static void toplevel(void* data, zwlr_foreign_toplevel_manager_v1*, Handle* handle) {
        // The entry has to exist before the handle's events arrive, because show() looks it up
        // with at(), which throws for an unknown window.
        waylandWatchOf(data).addWindow(handle);
        zwlr_foreign_toplevel_handle_v1_add_listener(handle, &WaylandToplevelListeners::handle, data);
    }
    static void finished(void* data, zwlr_foreign_toplevel_manager_v1*) { waylandWatchOf(data).dropList(); }
    static constexpr zwlr_foreign_toplevel_manager_v1_listener manager{toplevel, finished};

    static void title(void* data, Handle* handle, const char* title) {
        waylandWatchOf(data).pending(handle).title = QString::fromUtf8(title);
    }
    static void appId(void* data, Handle* handle, const char* appId) {
        waylandWatchOf(data).pending(handle).appId = QString::fromUtf8(appId);
    }
    static void output(void*, Handle*, wl_output*) {}
    // The array carries the complete set of states, so one that is missing from it is switched
    // off. Its size is in bytes: 8 bytes hold two states, and an empty array gives first equal to
    // last, which clears all three flags.
    static void state(void* data, Handle* handle, wl_array* states) {
        const auto* first = static_cast<const uint32_t*>(states->data);
        const auto* last = first + states->size / sizeof(uint32_t);
        const auto has = [&](uint32_t state) { return std::find(first, last, state) != last; };
        Watch::Toplevel::State& now = waylandWatchOf(data).pending(handle);
        now.activated = has(ZWLR_FOREIGN_TOPLEVEL_HANDLE_V1_STATE_ACTIVATED);
        now.fullScreen = has(ZWLR_FOREIGN_TOPLEVEL_HANDLE_V1_STATE_FULLSCREEN);
        now.minimized = has(ZWLR_FOREIGN_TOPLEVEL_HANDLE_V1_STATE_MINIMIZED);
    }
    // Title, app id and state gather in pending until this event closes the batch, so report()
    // never sees half of a change.
    static void done(void* data, Handle* handle) { waylandWatchOf(data).show(handle); }
    static void closed(void* data, Handle* handle) { waylandWatchOf(data).removeWindow(handle); }
    static void parent(void*, Handle*, Handle*) {}
    static constexpr zwlr_foreign_toplevel_handle_v1_listener handle{title, appId, output, output,
                                                                     state, done,  closed, parent};
};

// KWin's events, handed to the watch they were registered with. Each tells one change, with no
// event that closes a batch: what a window's object is told before its initial state is shown at
// once, each change after it on its own.
struct PlasmaWindowListeners {
    using Manager = org_kde_plasma_window_management;
    using Window = org_kde_plasma_window;

    static void bind(Watch& self, wl_registry* registry, uint32_t name, uint32_t version) {
        // Version 13 names each window by the uuid that version 12's request asks for it with.
        constexpr uint32_t needed = ORG_KDE_PLASMA_WINDOW_MANAGEMENT_WINDOW_WITH_UUID_SINCE_VERSION;
        if (version < needed)
            return;
        auto* manager = static_cast<Manager*>(
            wl_registry_bind(registry, name, &org_kde_plasma_window_management_interface, needed));
        org_kde_plasma_window_management_add_listener(manager, &PlasmaWindowListeners::manager, &self);
        self.bindList(
            {manager, name,
             [](void* list) { org_kde_plasma_window_management_destroy(static_cast<Manager*>(list)); },
             [](void* window) { org_kde_plasma_window_destroy(static_cast<Window*>(window)); }});
    }

    // libwayland aborts on an event whose listener entry is null, so events of no interest get
    // empty functions. The entries are matched by position and must keep the protocol's order.
    static void ignoreNumber(void*, Manager*, uint32_t) {}
    static void ignoreList(void*, Manager*, wl_array*) {}
    static void ignoreUuids(void*, Manager*, const char*) {}
    static void windowWithUuid(void* data, Manager* manager, uint32_t, const char* uuid) {
        // The compositor announces only the uuid; this request creates the object that carries the
        // window's events. Those are dispatched after this handler returns, so adding the entry
        // and the listener afterwards misses none.
        Window* window = org_kde_plasma_window_management_get_window_by_uuid(manager, uuid);
        waylandWatchOf(data).addWindow(window);
        org_kde_plasma_window_add_listener(window, &PlasmaWindowListeners::window, data);
    }
    static constexpr org_kde_plasma_window_management_listener manager{ignoreNumber, ignoreNumber, ignoreList,
                                                                       ignoreUuids, windowWithUuid};

    // show() sets described, so whatever comes before the initial state only collects in pending,
    // while a new title after it is shown at once.
    static void changed(void* data, Window* window) {
        if (waylandWatchOf(data).m_toplevels.at(window).described)
            waylandWatchOf(data).show(window);
    }
    static void title(void* data, Window* window, const char* title) {
        waylandWatchOf(data).pending(window).title = QString::fromUtf8(title);
        changed(data, window);
    }
    static void appId(void* data, Window* window, const char* appId) {
        waylandWatchOf(data).pending(window).appId = QString::fromUtf8(appId);
        changed(data, window);
    }
    // The flags are the window's whole state as a bit mask, not a difference, so each of the three
    // is overwritten every time.
    static void state(void* data, Window* window, uint32_t flags) {
        Watch::Toplevel::State& now = waylandWatchOf(data).pending(window);
        now.activated = flags & ORG_KDE_PLASMA_WINDOW_MANAGEMENT_STATE_ACTIVE;
        now.fullScreen = flags & ORG_KDE_PLASMA_WINDOW_MANAGEMENT_STATE_FULLSCREEN;
        now.minimized = flags & ORG_KDE_PLASMA_WINDOW_MANAGEMENT_STATE_MINIMIZED;
        changed(data, window);
    }
    static void unmapped(void* data, Window* window) { waylandWatchOf(data).removeWindow(window); }
    static void initialState(void* data, Window* window) { waylandWatchOf(data).show(window); }
    static void ignoreInt(void*, Window*, int32_t) {}
    static void ignoreNumber(void*, Window*, uint32_t) {}
    static void ignoreText(void*, Window*, const char*) {}
    static void ignoreTexts(void*, Window*, const char*, const char*) {}
    static void ignore(void*, Window*) {}
    static void ignoreParent(void*, Window*, Window*) {}
    static void ignoreGeometry(void*, Window*, int32_t, int32_t, uint32_t, uint32_t) {}
    static constexpr org_kde_plasma_window_listener window{
        title,        appId,          state,  ignoreInt,    ignoreText, unmapped,   initialState,
        ignoreParent, ignoreGeometry, ignore, ignoreNumber, ignoreText, ignoreText, ignoreTexts};
};

// The compositor's globals: the first window list it offers is followed.
struct WaylandRegistryListeners {
    static void global(void* data, wl_registry* registry, uint32_t name, const char* interface,
                       uint32_t version) {
        Watch& self = waylandWatchOf(data);
        // Ignores further lists while one is bound. After dropList() has cleared it, a list
        // announced later is taken up again.
        if (self.m_list)
            return;
        if (std::strcmp(interface, zwlr_foreign_toplevel_manager_v1_interface.name) == 0)
            WaylandToplevelListeners::bind(self, registry, name, version);
        else if (std::strcmp(interface, org_kde_plasma_window_management_interface.name) == 0)
            PlasmaWindowListeners::bind(self, registry, name, version);
    }
    static void globalRemove(void* data, wl_registry*, uint32_t name) {
        Watch& self = waylandWatchOf(data);
        // Removal names a global only by its number, which is why bind() stored it. Other globals
        // that vanish do not matter here.
        if (self.m_list && name == self.m_list->name)
            self.dropList();
    }
    static constexpr wl_registry_listener registry{global, globalRemove};
};

// An empty name becomes null, which lets libwayland choose the display from the environment. A
// watch is returned even if no list was found, so callers have to ask canTell() as well.
std::unique_ptr<WaylandFullScreenWatch> WaylandFullScreenWatch::connect(const QByteArray& display) {
    wl_display* connection = wl_display_connect(display.isEmpty() ? nullptr : display.constData());
    if (!connection)
        return nullptr;
    return std::unique_ptr<WaylandFullScreenWatch>(new WaylandFullScreenWatch(connection));
}

WaylandFullScreenWatch::WaylandFullScreenWatch(wl_display* display)
    : m_display(display) {
    m_registry = wl_display_get_registry(m_display);
    wl_registry_add_listener(m_registry, &WaylandRegistryListeners::registry, this);
    // The first answer lists the globals, the second the windows of the list bound meanwhile, the
    // third what KWin tells of each window once asked for it: whether the compositor can tell, and
    // what it shows, are known on return.
    wl_display_roundtrip(m_display);
    // Without a list there is nothing more to wait for, so the extra roundtrips are skipped; they
    // also stop if the list is dropped in between.
    for (int answer = 0; answer < 2 && m_list; ++answer)
        wl_display_roundtrip(m_display);
    m_notifier = std::make_unique<QSocketNotifier>(wl_display_get_fd(m_display), QSocketNotifier::Read);
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, this,
                     &WaylandFullScreenWatch::readEvents);
    // Checked only after the notifier exists, because lose() disables it. An error during any of
    // the roundtrips is still seen here, since libwayland keeps a connection's fatal error.
    if (wl_display_get_error(m_display) != 0)
        lose();
}

// The notifier goes before the disconnect closes the descriptor it watches, and the proxies go
// before the connection they belong to. releaseList() is used rather than dropList(), so
// destruction tells no listener anything.
WaylandFullScreenWatch::~WaylandFullScreenWatch() {
    m_notifier.reset();
    releaseList();
    wl_registry_destroy(m_registry);
    wl_display_disconnect(m_display);
}

void WaylandFullScreenWatch::bindList(const WindowList& list) {
    m_list = list;
    emit canTellChanged();
}

// Windows are destroyed before their manager, and m_list is cleared last because it holds the
// functions that destroy both. Callers that must tell others about the loss use dropList().
void WaylandFullScreenWatch::releaseList() {
    if (!m_list)
        return;
    for (const auto& [window, toplevel] : m_toplevels)
        m_list->releaseWindow(window);
    m_toplevels.clear();
    m_list->releaseManager(m_list->manager);
    m_list.reset();
}

// Safe to repeat: a second call finds no list and returns, so a loss is announced once. With the
// windows gone, report() withdraws the one reported before canTellChanged goes out.
void WaylandFullScreenWatch::dropList() {
    if (!m_list)
        return;
    releaseList();
    report();
    emit canTellChanged();
}

void WaylandFullScreenWatch::readEvents() {
    // Events a roundtrip left queued go first: the socket may be read only with none waiting.
    while (wl_display_prepare_read(m_display) != 0) {
        if (wl_display_dispatch_pending(m_display) < 0)
            return lose();
    }
    // A successful prepare_read must be matched by a read or a cancel, and read_events does that
    // even when it fails. It only queues what arrived; the handlers run in dispatch_pending.
    if (wl_display_read_events(m_display) < 0 || wl_display_dispatch_pending(m_display) < 0)
        return lose();
    // Windows that closed are let go of, and new ones asked for, with a request each.
    wl_display_flush(m_display);
}

void WaylandFullScreenWatch::lose() {
    // The compositor went away, or dropped this connection: nothing is reported from here on.
    m_notifier->setEnabled(false);
    dropList();
}

// The id, not the pointer, identifies a window in reports: a proxy's address can be reused once it
// is destroyed, whereas the counter moves on with every window.
void WaylandFullScreenWatch::addWindow(void* window) {
    m_toplevels.emplace(window, Toplevel{++m_lastId, {}, {}});
}

void WaylandFullScreenWatch::show(void* window) {
    Toplevel& toplevel = m_toplevels.at(window);
    // Copied rather than moved, because later events may tell only what changed: after a new title
    // alone, pending must still hold the old app id and state.
    toplevel.shown = toplevel.pending;
    toplevel.described = true;
    report();
}

// The entry is erased before report(), so a closed window can no longer be found in front. m_list
// is still set here, as releaseList() destroys the window objects before clearing it and destroyed
// proxies receive no events.
void WaylandFullScreenWatch::removeWindow(void* window) {
    m_toplevels.erase(window);
    m_list->releaseWindow(window);
    report();
}

// Picks the window in front and calls back only when a different one, or none, takes its place.
void WaylandFullScreenWatch::report() {
    const auto inFront = [](const Toplevel& toplevel) {
        // A minimised window keeps its full-screen state while hidden.
        return toplevel.shown.activated && toplevel.shown.fullScreen && !toplevel.shown.minimized;
    };
    const Toplevel* front = nullptr;
    for (const auto& [window, toplevel] : m_toplevels) {
        // With several seats more than one may be in front: the one reported stays while it is.
        if (inFront(toplevel) && (!front || (m_reported && toplevel.id == m_reported->id)))
            front = &toplevel;
    }
    if (!front && !m_reported)
        return;
    // Compared by id alone, so a new title on the same window causes no call.
    if (front && m_reported && m_reported->id == front->id)
        return;
    m_reported.reset();
    if (front)
        m_reported = Window{front->id, front->shown.appId, front->shown.title};
    // m_reported is updated first, so the callback gets the new state, empty when no window is in
    // front.
    if (m_onChange)
        m_onChange(m_reported);
}
