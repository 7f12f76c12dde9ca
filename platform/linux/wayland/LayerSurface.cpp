/*
 * Follows a widget's show, hide, move, resize and update events and carries them over to a Wayland
 * layer surface. Show leads to map(), which creates the surface and commits it without a buffer;
 * the compositor's configure then brings the first drawFrame(). Later changes go through
 * scheduleFrame(), which gathers them into one frame and waits for the compositor's frame callback
 * before the next. Seat events arrive through the SurfaceInput methods and are passed on to the
 * widget's window. Hide leads to unmap(), which destroys the surface and resets its state for the
 * next show.
 */
#include "LayerSurface.h"

#include "fractional-scale-v1-client-protocol.h"
#include "viewporter-client-protocol.h"
#include "wlr-layer-shell-unstable-v1-client-protocol.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

#include <wayland-client.h>

#include <cmath>

namespace {

constexpr int cornerGap = 4;

} // namespace

// The C callbacks of the surface's Wayland objects; `data` is the LayerSurface given with each
// add_listener call. The listener tables are static because libwayland keeps a pointer to them,
// not a copy.
struct LayerSurface::Listeners {
    static LayerSurface& surface(void* data) { return *static_cast<LayerSurface*>(data); }

    static void configure(void* data, zwlr_layer_surface_v1*, uint32_t serial, uint32_t, uint32_t) {
        surface(data).configured(serial);
    }
    // Hiding the widget sends it a Hide event, and eventFilter() then calls unmap(), so the
    // Wayland objects are torn down there and not here.
    static void closed(void* data, zwlr_layer_surface_v1*) {
        // The compositor took the surface away (its output went): the widget is no longer shown.
        if (QWidget* widget = surface(data).m_widget)
            widget->hide();
    }
    static constexpr zwlr_layer_surface_v1_listener layerListener{configure, closed};

    // Tells which output the surface is really on, which map() may not know. A new frame is needed
    // only if the scale differs, since the buffer's size depends on it.
    static void enter(void* data, wl_surface*, wl_output* output) {
        LayerSurface& self = surface(data);
        const int before = self.m_shell.scale(self.m_output);
        self.m_output = output;
        if (self.m_shell.scale(output) != before)
            self.scheduleFrame();
    }
    static void leave(void*, wl_surface*, wl_output*) {}
    static constexpr wl_surface_listener surfaceListener{enter, leave};

    static void preferredScale(void* data, wp_fractional_scale_v1*, uint32_t scale) {
        LayerSurface& self = surface(data);
        if (int(scale) == self.m_fractionalScale)
            return;
        self.m_fractionalScale = int(scale);
        self.scheduleFrame();
    }
    static constexpr wp_fractional_scale_v1_listener fractionalListener{preferredScale};

    // A frame callback fires once, so it is destroyed here. m_frameCallback must be null before
    // scheduleFrame() is called, which otherwise takes a frame to be still pending and only sets
    // m_dirty.
    static void frameDone(void* data, wl_callback* callback, uint32_t) {
        LayerSurface& self = surface(data);
        wl_callback_destroy(callback);
        self.m_frameCallback = nullptr;
        if (self.m_dirty)
            self.scheduleFrame();
    }
    static constexpr wl_callback_listener frameListener{frameDone};
};

LayerSurface::LayerSurface(LayerShell& shell, QWidget& widget, Role role)
    : QObject(&widget)
    , m_shell(shell)
    , m_widget(&widget)
    , m_role(role)
    , m_buffers(shell.shm())
    , m_outside(shell) {
    widget.setAttribute(Qt::WA_DontShowOnScreen);
    connect(&m_outside, &OutsideClicks::clicked, &widget, &QWidget::close);
    widget.installEventFilter(this);
    connect(&shell, &LayerShell::outputsChanged, this, &LayerSurface::scheduleFrame);
}

LayerSurface::~LayerSurface() {
    unmap();
}

// Returns false on every path, so the widget still handles its own events after the surface has
// followed them.
bool LayerSurface::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_widget)
        return false;
    switch (event->type()) {
    case QEvent::Show:
        map();
        break;
    case QEvent::Hide:
        unmap();
        break;
    case QEvent::UpdateRequest:
        scheduleFrame();
        break;
    case QEvent::Move:
    case QEvent::Resize:
        if (isMapped()) {
            place();
            scheduleFrame();
        }
        break;
    default:
        break;
    }
    return false;
}

// Runs on each show, hence the unique connection to the window's opacity, which would otherwise
// add up. Size, anchors and margins have to be set before the commit at the end, as the compositor
// works out its configure from them.
void LayerSurface::map() {
    if (isMapped())
        return;
    // The widget's opacity changes its window's, which sends no event to the widget.
    if (QWindow* window = m_widget->windowHandle())
        connect(window, &QWindow::opacityChanged, this, &LayerSurface::scheduleFrame, Qt::UniqueConnection);
    if (m_role.closesOnClickElsewhere)
        m_outside.start();
    m_surface = wl_compositor_create_surface(m_shell.compositor());
    wl_surface_add_listener(m_surface, &Listeners::surfaceListener, this);
    if (m_role.takesInput) {
        m_shell.route(m_surface, this);
    } else {
        // An empty region lets clicks through to what lies below, whereas a surface with no region
        // set takes input over its whole area. The compositor copies the region, so it can be
        // destroyed at once.
        wl_region* nothing = wl_compositor_create_region(m_shell.compositor());
        wl_surface_set_input_region(m_surface, nothing);
        wl_region_destroy(nothing);
    }
    // Both are needed: a fractional scale gives a buffer that no whole buffer scale can describe,
    // and the viewport maps it back to the widget's size.
    if (m_shell.fractionalScale() && m_shell.viewporter()) {
        m_fractional =
            wp_fractional_scale_manager_v1_get_fractional_scale(m_shell.fractionalScale(), m_surface);
        wp_fractional_scale_v1_add_listener(m_fractional, &Listeners::fractionalListener, this);
        m_viewport = wp_viewporter_get_viewport(m_shell.viewporter(), m_surface);
    }
    // Placed at its geometry, on its screen's output; in a corner, where the compositor puts new
    // surfaces (the output with the pointer or the keyboard's focus, on most).
    const QScreen* screen = m_widget->screen();
    // While the output is null, LayerShell::scale() answers with the largest scale of all; the
    // surface's enter event then names the real output.
    m_output = m_corner || !screen ? nullptr : m_shell.output(screen->name());
    // The role's layer is passed by number, so the values of LayerSurface::Layer must stay those
    // of the protocol's own enumeration.
    m_layer = zwlr_layer_shell_v1_get_layer_surface(m_shell.layerShell(), m_surface, m_output,
                                                    uint32_t(m_role.layer), m_role.nameSpace);
    zwlr_layer_surface_v1_add_listener(m_layer, &Listeners::layerListener, this);
    zwlr_layer_surface_v1_set_keyboard_interactivity(
        m_layer, m_role.takesInput ? ZWLR_LAYER_SURFACE_V1_KEYBOARD_INTERACTIVITY_EXCLUSIVE
                                   : ZWLR_LAYER_SURFACE_V1_KEYBOARD_INTERACTIVITY_NONE);
    place();
    // The first commit, without a buffer, asks for the configure the first frame answers.
    wl_surface_commit(m_surface);
    m_shell.flush();
}

// Needs a mapped surface. These requests take effect only with the next commit, which is why
// eventFilter() schedules a frame after calling this and map() commits right after it.
void LayerSurface::place() {
    const QScreen* screen = m_widget->screen();
    const LayerPlacement placement =
        m_corner ? layerPlacementInCorner(*m_corner, cornerGap)
                 : layerPlacementAt(m_widget->geometry(), screen ? screen->geometry() : QRect());
    zwlr_layer_surface_v1_set_size(m_layer, uint32_t(m_widget->width()), uint32_t(m_widget->height()));
    zwlr_layer_surface_v1_set_anchor(m_layer, layerAnchors(placement.anchors));
    const QMargins& margins = placement.margins;
    zwlr_layer_surface_v1_set_margin(m_layer, margins.top(), margins.right(), margins.bottom(),
                                     margins.left());
    zwlr_layer_surface_v1_set_exclusive_zone(m_layer, placement.exclusiveZone);
}

void LayerSurface::unmap() {
    if (!isMapped())
        return;
    // Once unrouted, the surface hears nothing more from the seat, so the widget's window is told
    // here that keyboard and pointer are gone. Otherwise it would stay active, or keep a button
    // pressed.
    if (m_hasKeyboard)
        keyboardLeft();
    if (!m_pointer.isNull() || m_buttons)
        pointerLeft();
    m_outside.stop();
    m_shell.unroute(m_surface);
    // The objects made from the surface go before the surface itself, as the protocols ask of the
    // layer surface. Destroying the pending callback also keeps frameDone from running for a
    // surface that is gone.
    if (m_frameCallback)
        wl_callback_destroy(m_frameCallback);
    if (m_viewport)
        wp_viewport_destroy(m_viewport);
    if (m_fractional)
        wp_fractional_scale_v1_destroy(m_fractional);
    zwlr_layer_surface_v1_destroy(m_layer);
    wl_surface_destroy(m_surface);
    m_frameCallback = nullptr;
    m_viewport = nullptr;
    m_fractional = nullptr;
    m_layer = nullptr;
    m_surface = nullptr;
    m_configured = false;
    m_drewFirstFrame = false;
    m_fractionalScale = 0;
    m_shell.flush();
}

void LayerSurface::configured(uint32_t serial) {
    // The acknowledgement has to precede the commit that answers it. No buffer may be attached
    // before the first configure, so drawFrame() and scheduleFrame() hold back until m_configured
    // is set.
    zwlr_layer_surface_v1_ack_configure(m_layer, serial);
    m_configured = true;
    // Every configure wants a commit in answer.
    m_dirty = true;
    drawFrame();
}

// Marks the surface dirty even when it returns early, because whatever it waits for looks at the
// flag later: configured() draws, frameDone() schedules again, and the queued timer draws.
void LayerSurface::scheduleFrame() {
    m_dirty = true;
    if (!m_configured || m_frameCallback || m_frameQueued)
        return;
    // One frame for all the updates of this turn of the event loop.
    m_frameQueued = true;
    // With `this` as its context the timer is dropped if the surface object is destroyed first. If
    // only unmap() came in between, drawFrame() finds nothing mapped and returns.
    QTimer::singleShot(0, this, [this] {
        m_frameQueued = false;
        drawFrame();
    });
}

void LayerSurface::drawFrame() {
    if (!isMapped() || !m_configured || !m_dirty || !m_widget)
        return;
    const QSize size = m_widget->size();
    const bool fractional = m_viewport && m_fractionalScale > 0;
    // The fractional scale counts in 120ths: 180 gives 1.5, and a widget of 301 by 200 then needs
    // 452 by 300 pixels, 451.5 being rounded up so that the last column is covered.
    const qreal ratio = fractional ? m_fractionalScale / 120.0 : m_shell.scale(m_output);
    const QSize pixels(qCeil(size.width() * ratio), qCeil(size.height() * ratio));
    ShmBuffers::Frame frame = m_buffers.next(pixels);
    if (!frame.buffer)
        return; // the compositor holds every buffer; its frame callback brings the next turn
    // Cleared only with a buffer in hand, so that a frame that could not be drawn stays due, and
    // before painting, so that a change made meanwhile counts for the next frame.
    m_dirty = false;
    frame.image.setDevicePixelRatio(ratio);
    // A reused buffer still holds an older frame, which would show through wherever the widget is
    // translucent.
    frame.image.fill(Qt::transparent);
    {
        QPainter painter(&frame.image);
        const qreal opacity = m_widget->windowOpacity();
        if (opacity >= 1) {
            m_widget->render(&painter, QPoint(), QRegion(),
                             QWidget::DrawWindowBackground | QWidget::DrawChildren);
        } else if (opacity > 0) {
            // The widget is painted whole and then blended once. Blending each part by itself
            // would let overlaps add up: at an opacity of 0.5, a child over the background would
            // cover 0.75. At zero opacity the frame just stays transparent.
            QImage layer(pixels, QImage::Format_ARGB32_Premultiplied);
            layer.setDevicePixelRatio(ratio);
            layer.fill(Qt::transparent);
            m_widget->render(&layer, QPoint(), QRegion(),
                             QWidget::DrawWindowBackground | QWidget::DrawChildren);
            painter.setOpacity(opacity);
            painter.drawImage(QPoint(), layer);
        }
    }
    if (fractional) {
        wl_surface_set_buffer_scale(m_surface, 1);
        // The viewport shows the 452 by 300 pixels of the example at 301 by 200 again, so the
        // buffer scale stays 1 and does not scale a second time.
        wp_viewport_set_destination(m_viewport, size.width(), size.height());
    } else {
        // The ratio is a whole number here, so the buffer's sides are exact multiples of it, as
        // the protocol requires.
        wl_surface_set_buffer_scale(m_surface, int32_t(ratio));
    }
    // Buffer, damage and frame callback are all pending state that the commit applies together, so
    // the callback must be asked for before it. The damage is in buffer pixels and covers
    // everything, as the whole frame was repainted.
    wl_surface_attach(m_surface, frame.buffer, 0, 0);
    wl_surface_damage_buffer(m_surface, 0, 0, pixels.width(), pixels.height());
    m_frameCallback = wl_surface_frame(m_surface);
    wl_callback_add_listener(m_frameCallback, &Listeners::frameListener, this);
    wl_surface_commit(m_surface);
    m_shell.flush();
    if (!m_drewFirstFrame) {
        m_drewFirstFrame = true;
        emit shown();
    }
}

// Adds the widget's top left corner: with the widget at (100, 50), the surface position (10, 5)
// becomes (110, 55). With the widget gone, the position is returned unchanged.
QPointF LayerSurface::global(QPointF position) const {
    return position + (m_widget ? QPointF(m_widget->geometry().topLeft()) : QPointF());
}

void LayerSurface::pointerEntered(QPointF position) {
    // Kept because button and wheel events come without a position of their own.
    m_pointer = position;
    if (QWindow* window = m_widget ? m_widget->windowHandle() : nullptr)
        QWindowSystemInterface::handleEnterEvent(window, position, global(position));
}

void LayerSurface::pointerMoved(QPointF position, quint32 time) {
    m_pointer = position;
    if (QWindow* window = m_widget ? m_widget->windowHandle() : nullptr)
        QWindowSystemInterface::handleMouseEvent(window, time, position, global(position), m_buttons,
                                                 Qt::NoButton, QEvent::MouseMove);
}

void LayerSurface::pointerLeft() {
    if (QWindow* window = m_widget ? m_widget->windowHandle() : nullptr) {
        // A button held as the pointer leaves is let go there, so that no widget keeps it pressed.
        for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
            if (m_buttons & button) {
                // Taken out before the event is sent, so that each release reports the buttons
                // still down: with left and right held, the left release reports right, and the
                // right release reports none.
                m_buttons &= ~button;
                QWindowSystemInterface::handleMouseEvent(window, m_pointer, global(m_pointer), m_buttons,
                                                         button, QEvent::MouseButtonRelease);
            }
        }
        QWindowSystemInterface::handleLeaveEvent(window);
    }
    m_buttons = {};
    m_pointer = {};
}

void LayerSurface::pointerButton(Qt::MouseButton button, bool pressed, quint32 time) {
    // Updated first, since Qt expects the state after the event: a press includes its button, a
    // release no longer does.
    m_buttons.setFlag(button, pressed);
    if (QWindow* window = m_widget ? m_widget->windowHandle() : nullptr)
        QWindowSystemInterface::handleMouseEvent(
            window, time, m_pointer, global(m_pointer), m_buttons, button,
            pressed ? QEvent::MouseButtonPress : QEvent::MouseButtonRelease);
}

void LayerSurface::pointerWheel(QPoint angleDelta, QPoint pixelDelta, quint32 time) {
    if (QWindow* window = m_widget ? m_widget->windowHandle() : nullptr)
        QWindowSystemInterface::handleWheelEvent(window, time, m_pointer, global(m_pointer), pixelDelta,
                                                 angleDelta);
}

void LayerSurface::keyboardEntered() {
    m_hasKeyboard = true;
    if (QWindow* window = m_widget ? m_widget->windowHandle() : nullptr)
        QWindowSystemInterface::handleWindowActivated(window, Qt::ActiveWindowFocusReason);
}

void LayerSurface::keyboardLeft() {
    m_hasKeyboard = false;
    QWindow* window = m_widget ? m_widget->windowHandle() : nullptr;
    // Deactivates only if this window still has the focus; if another window has taken it
    // meanwhile, that one must not lose it.
    if (window && QGuiApplication::focusWindow() == window)
        QWindowSystemInterface::handleWindowActivated(nullptr, Qt::ActiveWindowFocusReason);
}

// The zero stands in the place of the native modifiers; the Qt modifiers are passed separately.
void LayerSurface::key(const SeatKey& key) {
    if (QWindow* window = m_widget ? m_widget->windowHandle() : nullptr)
        QWindowSystemInterface::handleExtendedKeyEvent(
            window, key.time, key.pressed ? QEvent::KeyPress : QEvent::KeyRelease, key.key, key.modifiers,
            key.scanCode, key.keysym, 0, key.text);
}
