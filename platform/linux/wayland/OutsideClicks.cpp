/*
 * Lays a transparent layer surface over an output and turns each button press on it into
 * clicked(). start() creates the surface and commits it without a buffer; the compositor answers
 * with a configure that carries the size, and only then is the pixel attached and stretched.
 * stop() undoes this and may be called at any time, as m_layer alone tells whether there is a
 * surface.
 */
#include "OutsideClicks.h"

#include "LayerPlacement.h"

#include "viewporter-client-protocol.h"
#include "wlr-layer-shell-unstable-v1-client-protocol.h"

#include <wayland-client.h>

struct OutsideClicks::Listeners {
    static void configure(void* data, zwlr_layer_surface_v1* layer, uint32_t serial, uint32_t width,
                          uint32_t height) {
        auto& self = *static_cast<OutsideClicks*>(data);
        zwlr_layer_surface_v1_ack_configure(layer, serial);
        // No size was asked for, so the compositor's own is taken: at 1920 by 1080, the single
        // pixel is stretched to that.
        wp_viewport_set_destination(self.m_viewport, int32_t(width), int32_t(height));
        wl_surface_attach(self.m_surface, self.m_pixel, 0, 0);
        wl_surface_damage_buffer(self.m_surface, 0, 0, 1, 1);
        wl_surface_commit(self.m_surface);
        self.m_shell.flush();
    }
    static void closed(void* data, zwlr_layer_surface_v1*) { static_cast<OutsideClicks*>(data)->stop(); }
    static constexpr zwlr_layer_surface_v1_listener layerListener{configure, closed};
};

OutsideClicks::OutsideClicks(LayerShell& shell, QObject* parent)
    : QObject(parent)
    , m_shell(shell)
    , m_pixels(shell.shm()) {}

OutsideClicks::~OutsideClicks() {
    stop();
}

void OutsideClicks::start() {
    if (m_layer || !m_shell.viewporter())
        return;
    // One transparent pixel, held by the compositor for as long as it shows it.
    ShmBuffers::Frame pixel = m_pixels.next(QSize(1, 1));
    // Checked before any Wayland object is made, so a failure leaves nothing behind for stop() to
    // undo.
    if (!pixel.buffer)
        return;
    pixel.image.fill(Qt::transparent);
    m_pixel = pixel.buffer;
    m_surface = wl_compositor_create_surface(m_shell.compositor());
    m_shell.route(m_surface, this);
    m_viewport = wp_viewporter_get_viewport(m_shell.viewporter(), m_surface);
    m_layer = zwlr_layer_shell_v1_get_layer_surface(m_shell.layerShell(), m_surface, nullptr,
                                                    ZWLR_LAYER_SHELL_V1_LAYER_TOP, "glowmere-outside");
    zwlr_layer_surface_v1_add_listener(m_layer, &Listeners::layerListener, this);
    const LayerPlacement covering = layerPlacementCovering();
    zwlr_layer_surface_v1_set_anchor(m_layer, layerAnchors(covering.anchors));
    zwlr_layer_surface_v1_set_exclusive_zone(m_layer, covering.exclusiveZone);
    wl_surface_commit(m_surface);
    m_shell.flush();
}

void OutsideClicks::stop() {
    if (!m_layer)
        return;
    // The route is keyed by the surface, so it is removed while the pointer is still valid.
    m_shell.unroute(m_surface);
    wp_viewport_destroy(m_viewport);
    zwlr_layer_surface_v1_destroy(m_layer);
    wl_surface_destroy(m_surface);
    m_viewport = nullptr;
    m_layer = nullptr;
    m_surface = nullptr;
    m_pixel = nullptr;
    m_shell.flush();
}

void OutsideClicks::pointerButton(Qt::MouseButton, bool pressed, quint32) {
    // The press alone counts, so one click gives one signal. A slot may lead to stop(), as closing
    // the widget of a LayerSurface does, so nothing here touches the surface afterwards.
    if (pressed)
        emit clicked();
}
