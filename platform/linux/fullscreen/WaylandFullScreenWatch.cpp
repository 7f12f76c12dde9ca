#include "WaylandFullScreenWatch.h"

#include "wlr-foreign-toplevel-management-unstable-v1-client-protocol.h"

#include <QSocketNotifier>

#include <wayland-client.h>

#include <algorithm>
#include <cstring>

// The compositor's events, handed to the watch they were registered with.
struct WaylandToplevelListeners {
    using Watch = WaylandFullScreenWatch;
    using Handle = zwlr_foreign_toplevel_handle_v1;

    static Watch& watch(void* data) { return *static_cast<Watch*>(data); }
    static Watch::Toplevel::State& pending(void* data, Handle* handle) {
        return watch(data).m_toplevels.at(handle).pending;
    }

    static void global(void* data, wl_registry* registry, uint32_t name, const char* interface,
                       uint32_t version) {
        if (std::strcmp(interface, zwlr_foreign_toplevel_manager_v1_interface.name) == 0)
            watch(data).bindManager(registry, name, version);
    }
    static void globalRemove(void* data, wl_registry*, uint32_t name) {
        Watch& self = watch(data);
        if (self.m_manager && name == self.m_managerName)
            self.dropManager();
    }
    static constexpr wl_registry_listener registry{global, globalRemove};

    static void toplevel(void* data, zwlr_foreign_toplevel_manager_v1*, Handle* handle) {
        Watch& self = watch(data);
        self.m_toplevels.emplace(handle, Watch::Toplevel{++self.m_lastId, {}, {}});
        zwlr_foreign_toplevel_handle_v1_add_listener(handle, &WaylandToplevelListeners::handle, data);
    }
    static void finished(void* data, zwlr_foreign_toplevel_manager_v1*) { watch(data).dropManager(); }
    static constexpr zwlr_foreign_toplevel_manager_v1_listener manager{toplevel, finished};

    static void title(void* data, Handle* handle, const char* title) {
        pending(data, handle).title = QString::fromUtf8(title);
    }
    static void appId(void* data, Handle* handle, const char* appId) {
        pending(data, handle).appId = QString::fromUtf8(appId);
    }
    static void output(void*, Handle*, wl_output*) {}
    static void state(void* data, Handle* handle, wl_array* states) {
        const auto* first = static_cast<const uint32_t*>(states->data);
        const auto* last = first + states->size / sizeof(uint32_t);
        const auto has = [&](uint32_t state) { return std::find(first, last, state) != last; };
        Watch::Toplevel::State& now = pending(data, handle);
        now.activated = has(ZWLR_FOREIGN_TOPLEVEL_HANDLE_V1_STATE_ACTIVATED);
        now.fullScreen = has(ZWLR_FOREIGN_TOPLEVEL_HANDLE_V1_STATE_FULLSCREEN);
        now.minimized = has(ZWLR_FOREIGN_TOPLEVEL_HANDLE_V1_STATE_MINIMIZED);
    }
    static void done(void* data, Handle* handle) {
        Watch::Toplevel& toplevel = watch(data).m_toplevels.at(handle);
        toplevel.shown = toplevel.pending;
        watch(data).report();
    }
    static void closed(void* data, Handle* handle) {
        watch(data).m_toplevels.erase(handle);
        zwlr_foreign_toplevel_handle_v1_destroy(handle);
        watch(data).report();
    }
    static void parent(void*, Handle*, Handle*) {}
    static constexpr zwlr_foreign_toplevel_handle_v1_listener handle{title, appId, output, output,
                                                                     state, done,  closed, parent};
};

std::unique_ptr<WaylandFullScreenWatch> WaylandFullScreenWatch::connect(const QByteArray& display) {
    wl_display* connection = wl_display_connect(display.isEmpty() ? nullptr : display.constData());
    if (!connection)
        return nullptr;
    return std::unique_ptr<WaylandFullScreenWatch>(new WaylandFullScreenWatch(connection));
}

WaylandFullScreenWatch::WaylandFullScreenWatch(wl_display* display)
    : m_display(display) {
    m_registry = wl_display_get_registry(m_display);
    wl_registry_add_listener(m_registry, &WaylandToplevelListeners::registry, this);
    // The first answer lists the globals, the second the toplevels of the manager bound meanwhile:
    // whether the compositor can tell, and what it shows, are known on return.
    wl_display_roundtrip(m_display);
    if (m_manager)
        wl_display_roundtrip(m_display);
    m_notifier = std::make_unique<QSocketNotifier>(wl_display_get_fd(m_display), QSocketNotifier::Read);
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, this,
                     &WaylandFullScreenWatch::readEvents);
    if (wl_display_get_error(m_display) != 0)
        lose();
}

WaylandFullScreenWatch::~WaylandFullScreenWatch() {
    m_notifier.reset();
    releaseManager();
    wl_registry_destroy(m_registry);
    wl_display_disconnect(m_display);
}

void WaylandFullScreenWatch::bindManager(wl_registry* registry, uint32_t name, uint32_t version) {
    // Version 2 is the first that tells full screen, and all that is needed here.
    constexpr uint32_t needed = ZWLR_FOREIGN_TOPLEVEL_HANDLE_V1_STATE_FULLSCREEN_SINCE_VERSION;
    if (m_manager || version < needed)
        return;
    m_managerName = name;
    m_manager = static_cast<zwlr_foreign_toplevel_manager_v1*>(
        wl_registry_bind(registry, name, &zwlr_foreign_toplevel_manager_v1_interface, needed));
    zwlr_foreign_toplevel_manager_v1_add_listener(m_manager, &WaylandToplevelListeners::manager, this);
    emit canTellChanged();
}

void WaylandFullScreenWatch::releaseManager() {
    for (const auto& [handle, toplevel] : m_toplevels)
        zwlr_foreign_toplevel_handle_v1_destroy(handle);
    m_toplevels.clear();
    if (m_manager)
        zwlr_foreign_toplevel_manager_v1_destroy(m_manager);
    m_manager = nullptr;
}

void WaylandFullScreenWatch::dropManager() {
    if (!m_manager)
        return;
    releaseManager();
    report();
    emit canTellChanged();
}

void WaylandFullScreenWatch::readEvents() {
    // Events a roundtrip left queued go first: the socket may be read only with none waiting.
    while (wl_display_prepare_read(m_display) != 0) {
        if (wl_display_dispatch_pending(m_display) < 0)
            return lose();
    }
    if (wl_display_read_events(m_display) < 0 || wl_display_dispatch_pending(m_display) < 0)
        return lose();
    // Toplevels that closed are let go of with a request each.
    wl_display_flush(m_display);
}

void WaylandFullScreenWatch::lose() {
    // The compositor went away, or dropped this connection: nothing is reported from here on.
    m_notifier->setEnabled(false);
    dropManager();
}

void WaylandFullScreenWatch::report() {
    const auto inFront = [](const Toplevel& toplevel) {
        // A minimised toplevel keeps its full-screen state while hidden.
        return toplevel.shown.activated && toplevel.shown.fullScreen && !toplevel.shown.minimized;
    };
    const Toplevel* front = nullptr;
    for (const auto& [handle, toplevel] : m_toplevels) {
        // With several seats more than one may be in front: the one reported stays while it is.
        if (inFront(toplevel) && (!front || (m_reported && toplevel.id == m_reported->id)))
            front = &toplevel;
    }
    if (!front && !m_reported)
        return;
    if (front && m_reported && m_reported->id == front->id)
        return;
    m_reported.reset();
    if (front)
        m_reported = Window{front->id, front->shown.appId, front->shown.title};
    if (m_onChange)
        m_onChange(m_reported);
}
