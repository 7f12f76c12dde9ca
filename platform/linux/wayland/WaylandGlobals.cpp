/*
 * Opens a separate connection to the compositor, collects the interface names its registry
 * announces, and closes it again before returning.
 */
#include "WaylandGlobals.h"

#include <wayland-client.h>

#include <memory>

namespace {

void addGlobal(void* data, wl_registry*, uint32_t, const char* interface, uint32_t) {
    static_cast<QStringList*>(data)->append(QString::fromLatin1(interface));
}

void ignoreRemoval(void*, wl_registry*, uint32_t) {}

const wl_registry_listener globalsListener{addGlobal, ignoreRemoval};

} // namespace

std::optional<QStringList> waylandGlobals() {
    const std::unique_ptr<wl_display, decltype(&wl_display_disconnect)> display(wl_display_connect(nullptr),
                                                                                &wl_display_disconnect);
    if (!display)
        return std::nullopt;
    QStringList globals;
    wl_registry* registry = wl_display_get_registry(display.get());
    wl_registry_add_listener(registry, &globalsListener, &globals);
    // The registry announces its globals in events, which addGlobal receives during this round
    // trip; when it returns, the list is complete. A failure gives no list rather than a partial
    // one.
    const bool answered = wl_display_roundtrip(display.get()) >= 0;
    wl_registry_destroy(registry);
    if (!answered)
        return std::nullopt;
    return globals;
}
