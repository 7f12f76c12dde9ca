/*
 * Keeps a Wayland connection of its own beside Qt's and turns its pointer and keyboard events into
 * calls on the SurfaceInput routed for a surface. The constructor binds the globals in two round
 * trips; from then on the socket notifier drives read(), whose dispatch runs the static callbacks
 * in Listeners. Enter events store the focused surface, because motion, button, wheel and key
 * events name none, and those find their receiver through that focus and the route list. Requests
 * wait in libwayland's buffer until flush(), which runs after each successful read and before the
 * event loop blocks.
 */
#include "LayerShell.h"

#include "WaylandKeys.h"

#include "fractional-scale-v1-client-protocol.h"
#include "viewporter-client-protocol.h"
#include "wlr-layer-shell-unstable-v1-client-protocol.h"

#include <QAbstractEventDispatcher>
#include <QGuiApplication>
#include <QSocketNotifier>

#include <linux/input-event-codes.h>
#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>
#include <xkbcommon/xkbcommon.h>

#include <algorithm>

// One bound output. Its address is the data pointer of its listener, so it must stay put on the
// heap for as long as the proxy lives; destroying it also gives up the proxy.
struct LayerShell::Output {
    LayerShell* shell = nullptr;
    uint32_t globalName = 0;
    wl_output* output = nullptr;
    int scale = 1;
    QString name;

    ~Output() {
        // The release request exists only from version 3 on. An older proxy can only be destroyed
        // on this side, without telling the compositor.
        if (wl_output_get_version(output) >= WL_OUTPUT_RELEASE_SINCE_VERSION)
            wl_output_release(output);
        else
            wl_output_destroy(output);
    }
};

namespace {

// The versions this connection speaks: an output's name comes with 4, a wheel's notches with 5.
constexpr uint32_t outputVersion = 4;
constexpr uint32_t seatVersion = 5;
constexpr uint32_t layerShellVersion = 4;

// Asking for a higher version than the compositor offers is a protocol error that ends the
// connection, hence the smaller of the two. An offered 3 with a wanted 4 binds 3, and events added
// in 4 then never arrive.
template <typename Proxy>
Proxy* bind(wl_registry* registry, uint32_t name, const wl_interface* interface, uint32_t offered,
            uint32_t wanted) {
    return static_cast<Proxy*>(wl_registry_bind(registry, name, interface, std::min(offered, wanted)));
}

// Side and extra buttons come out as NoButton, which pointerButton() takes as the sign to drop the
// event.
Qt::MouseButton qtButton(uint32_t button) {
    switch (button) {
    case BTN_LEFT:
        return Qt::LeftButton;
    case BTN_RIGHT:
        return Qt::RightButton;
    case BTN_MIDDLE:
        return Qt::MiddleButton;
    default:
        return Qt::NoButton;
    }
}

} // namespace

// The listeners, as C callbacks that reach the connection through their data pointer.
struct LayerShell::Listeners {
    static LayerShell& shell(void* data) { return *static_cast<LayerShell*>(data); }

    static void global(void* data, wl_registry* registry, uint32_t name, const char* interface,
                       uint32_t version) {
        LayerShell& self = shell(data);
        // Compared as text: a string_view matches on contents, where two char pointers would match
        // on address. Interfaces not listed below are passed over.
        const std::string_view kind(interface);
        if (kind == wl_compositor_interface.name)
            self.m_compositor = bind<wl_compositor>(registry, name, &wl_compositor_interface, version, 4);
        else if (kind == wl_shm_interface.name)
            self.m_shm = bind<wl_shm>(registry, name, &wl_shm_interface, version, 1);
        else if (kind == zwlr_layer_shell_v1_interface.name)
            self.m_layerShell = bind<zwlr_layer_shell_v1>(registry, name, &zwlr_layer_shell_v1_interface,
                                                          version, layerShellVersion);
        else if (kind == wp_viewporter_interface.name)
            self.m_viewporter = bind<wp_viewporter>(registry, name, &wp_viewporter_interface, version, 1);
        else if (kind == wp_fractional_scale_manager_v1_interface.name)
            self.m_fractionalScale = bind<wp_fractional_scale_manager_v1>(
                registry, name, &wp_fractional_scale_manager_v1_interface, version, 1);
        else if (kind == wl_seat_interface.name && !self.m_seat) {
            // Only the first seat announced is bound; the check on m_seat above leaves further
            // ones alone. Its capabilities event then creates the pointer and the keyboard.
            self.m_seat = bind<wl_seat>(registry, name, &wl_seat_interface, version, seatVersion);
            wl_seat_add_listener(self.m_seat, &seatListener, &self);
        } else if (kind == wl_output_interface.name) {
            auto output = std::make_unique<Output>();
            output->shell = &self;
            output->globalName = name;
            output->output = bind<wl_output>(registry, name, &wl_output_interface, version, outputVersion);
            // The listener gets the raw pointer before the unique_ptr moves into the list. The
            // move leaves the object where it is, so the pointer stays good even when the vector
            // grows.
            wl_output_add_listener(output->output, &outputListener, output.get());
            self.m_outputs.push_back(std::move(output));
        }
    }

    static void globalRemoved(void* data, wl_registry*, uint32_t name) {
        LayerShell& self = shell(data);
        // The number is the registry's name for the global, not the output's text name. Of the
        // globals bound here only outputs are dropped on removal, and the signal stays silent when
        // the number belongs to something else.
        if (std::erase_if(self.m_outputs, [name](const auto& output) { return output->globalName == name; }))
            emit self.outputsChanged();
    }

    static constexpr wl_registry_listener registryListener{global, globalRemoved};

    // Outputs: their scale and name, told complete by the done event.
    static void outputGeometry(void*, wl_output*, int32_t, int32_t, int32_t, int32_t, int32_t, const char*,
                               const char*, int32_t) {}
    // Empty callbacks still have to fill their places in the listener: libwayland aborts the
    // program when an event arrives for a null entry.
    static void outputMode(void*, wl_output*, uint32_t, int32_t, int32_t, int32_t) {}
    // Scale and name events only store their values; this one closes the batch, so that receivers
    // of the signal see both already updated.
    static void outputDone(void* data, wl_output*) {
        emit static_cast<Output*>(data)->shell->outputsChanged();
    }
    static void outputScale(void* data, wl_output*, int32_t factor) {
        // Keeps the scale at 1 or more, whatever factor arrives.
        static_cast<Output*>(data)->scale = std::max(1, factor);
    }
    static void outputName(void* data, wl_output*, const char* name) {
        static_cast<Output*>(data)->name = QString::fromUtf8(name);
    }
    static void outputDescription(void*, wl_output*, const char*) {}

    static constexpr wl_output_listener outputListener{outputGeometry, outputMode, outputDone,
                                                       outputScale,    outputName, outputDescription};

    static void seatCapabilities(void* data, wl_seat*, uint32_t capabilities) {
        shell(data).setSeatCapabilities(capabilities);
    }
    static void seatName(void*, wl_seat*, const char*) {}

    static constexpr wl_seat_listener seatListener{seatCapabilities, seatName};

    // The pointer.
    static void pointerEnter(void* data, wl_pointer*, uint32_t, wl_surface* surface, wl_fixed_t x,
                             wl_fixed_t y) {
        LayerShell& self = shell(data);
        // Stored even when no input is routed for the surface; the lookup is repeated at each
        // later event, so a route added meanwhile takes effect.
        self.m_pointerFocus = surface;
        self.m_pointerPosition = QPointF(wl_fixed_to_double(x), wl_fixed_to_double(y));
        if (SurfaceInput* input = self.inputFor(surface))
            input->pointerEntered(self.m_pointerPosition);
    }
    static void pointerLeave(void* data, wl_pointer*, uint32_t, wl_surface* surface) {
        LayerShell& self = shell(data);
        // The receiver is looked up by the event's own surface and told first; the focus is
        // cleared only afterwards.
        if (SurfaceInput* input = self.inputFor(surface))
            input->pointerLeft();
        self.m_pointerFocus = nullptr;
    }
    static void pointerMotion(void* data, wl_pointer*, uint32_t time, wl_fixed_t x, wl_fixed_t y) {
        LayerShell& self = shell(data);
        self.m_pointerPosition = QPointF(wl_fixed_to_double(x), wl_fixed_to_double(y));
        if (SurfaceInput* input = self.inputFor(self.m_pointerFocus))
            input->pointerMoved(self.m_pointerPosition, time);
    }
    static void pointerButton(void* data, wl_pointer*, uint32_t, uint32_t time, uint32_t button,
                              uint32_t state) {
        LayerShell& self = shell(data);
        const Qt::MouseButton qt = qtButton(button);
        if (SurfaceInput* input = self.inputFor(self.m_pointerFocus); input && qt != Qt::NoButton)
            input->pointerButton(qt, state == WL_POINTER_BUTTON_STATE_PRESSED, time);
    }
    static void pointerAxis(void* data, wl_pointer*, uint32_t time, uint32_t axis, wl_fixed_t value) {
        LayerShell& self = shell(data);
        SurfaceInput* input = self.inputFor(self.m_pointerFocus);
        if (!input)
            return;
        // A wheel's notch moves 10 units, and Qt counts it 120 (15 degrees in eighths); Wayland's
        // positive values scroll down and right, Qt's up and left.
        const double units = -wl_fixed_to_double(value);
        const bool vertical = axis == WL_POINTER_AXIS_VERTICAL_SCROLL;
        // A notch down arrives as 10, so units is -10 and the angle is (0, -120), with (0, -10) in
        // pixels. A touchpad's smaller steps scale alike: 1.5 down gives an angle of -18.
        const QPoint angle = vertical ? QPoint(0, qRound(units * 12)) : QPoint(qRound(units * 12), 0);
        const QPoint pixels = vertical ? QPoint(0, qRound(units)) : QPoint(qRound(units), 0);
        input->pointerWheel(angle, pixels, time);
    }
    // Frames are not gathered: each axis event has already gone out as a wheel call of its own, so
    // a diagonal scroll arrives as two calls. The discrete steps below are ignored too, since
    // pointerAxis() derives the notches from the distance.
    static void pointerFrame(void*, wl_pointer*) {}
    static void pointerAxisSource(void*, wl_pointer*, uint32_t) {}
    static void pointerAxisStop(void*, wl_pointer*, uint32_t, uint32_t) {}
    static void pointerAxisDiscrete(void*, wl_pointer*, uint32_t, int32_t) {}
    static void pointerAxisValue120(void*, wl_pointer*, uint32_t, int32_t) {}

    static constexpr wl_pointer_listener pointerListener{
        pointerEnter, pointerLeave,      pointerMotion,   pointerButton,       pointerAxis,
        pointerFrame, pointerAxisSource, pointerAxisStop, pointerAxisDiscrete, pointerAxisValue120};

    // The keyboard.
    static void keymap(void* data, wl_keyboard*, uint32_t format, int32_t fd, uint32_t size) {
        LayerShell& self = shell(data);
        // A format other than XKB text takes the same way out as a failed mapping, so that the
        // descriptor is closed on every path.
        void* text = format == WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1
                         ? mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0)
                         : MAP_FAILED;
        // The descriptor belongs to the receiver, and each keymap event brings a new one that
        // would otherwise leak. The mapping stays valid after the close.
        close(fd);
        if (text == MAP_FAILED)
            return;
        // The size counts the terminating null, which the parser must not see as part of the text.
        xkb_keymap* keymap =
            xkb_keymap_new_from_buffer(self.m_xkb, static_cast<const char*>(text), size - 1,
                                       XKB_KEYMAP_FORMAT_TEXT_V1, XKB_KEYMAP_COMPILE_NO_FLAGS);
        munmap(text, size);
        if (!keymap)
            return;
        // The old keymap and state go only once the new one has compiled, so a keymap that fails
        // to parse leaves the keyboard working as before. On the first keymap both are null, which
        // the unref calls accept.
        xkb_state_unref(self.m_keyState);
        xkb_keymap_unref(self.m_keymap);
        self.m_keymap = keymap;
        // The fresh state has no modifiers held; the next modifiers event fills them in.
        self.m_keyState = xkb_state_new(keymap);
    }
    static void keyboardEnter(void* data, wl_keyboard*, uint32_t, wl_surface* surface, wl_array*) {
        LayerShell& self = shell(data);
        self.m_keyboardFocus = surface;
        if (SurfaceInput* input = self.inputFor(surface))
            input->keyboardEntered();
    }
    static void keyboardLeave(void* data, wl_keyboard*, uint32_t, wl_surface* surface) {
        LayerShell& self = shell(data);
        if (SurfaceInput* input = self.inputFor(surface))
            input->keyboardLeft();
        self.m_keyboardFocus = nullptr;
    }
    static void key(void* data, wl_keyboard*, uint32_t, uint32_t time, uint32_t key, uint32_t state) {
        LayerShell& self = shell(data);
        SurfaceInput* input = self.inputFor(self.m_keyboardFocus);
        // Until a keymap has arrived there is no state to translate with, and keys are dropped.
        if (!input || !self.m_keyState)
            return;
        // XKB counts key codes from 8, the kernel from 0.
        const xkb_keycode_t code = key + 8;
        SeatKey seatKey;
        seatKey.pressed = state == WL_KEYBOARD_KEY_STATE_PRESSED;
        seatKey.keysym = xkb_state_key_get_one_sym(self.m_keyState, code);
        seatKey.key = qtKeyForKeysym(seatKey.keysym);
        // This is the XKB number, not the kernel's: the A key, 30 to the kernel, is stored as 38.
        seatKey.scanCode = code;
        seatKey.time = time;
        // Zeroed, so that a key producing no text gives an empty string. Longer text would be cut
        // to fit, with its terminating null kept.
        char text[16] = {};
        xkb_state_key_get_utf8(self.m_keyState, code, text, sizeof text);
        seatKey.text = QString::fromUtf8(text);
        // The call returns -1 when the keymap lacks a modifier of that name, so only a value above
        // 0 counts as active.
        const auto active = [&self](const char* name) {
            return xkb_state_mod_name_is_active(self.m_keyState, name, XKB_STATE_MODS_EFFECTIVE) > 0;
        };
        if (active(XKB_MOD_NAME_SHIFT))
            seatKey.modifiers |= Qt::ShiftModifier;
        if (active(XKB_MOD_NAME_CTRL))
            seatKey.modifiers |= Qt::ControlModifier;
        if (active(XKB_MOD_NAME_ALT))
            seatKey.modifiers |= Qt::AltModifier;
        if (active(XKB_MOD_NAME_LOGO))
            seatKey.modifiers |= Qt::MetaModifier;
        input->key(seatKey);
    }
    static void modifiers(void* data, wl_keyboard*, uint32_t, uint32_t depressed, uint32_t latched,
                          uint32_t locked, uint32_t group) {
        // The compositor has already worked out the masks, so they replace the state's own rather
        // than adding to it. The group goes in as the locked layout, with the depressed and
        // latched layouts left at 0.
        if (xkb_state* state = shell(data).m_keyState)
            xkb_state_update_mask(state, depressed, latched, locked, 0, 0, group);
    }
    // The rate and delay are not kept, so nothing here repeats a held key: input sees just the key
    // events the compositor sends.
    static void repeatInfo(void*, wl_keyboard*, int32_t, int32_t) {}

    static constexpr wl_keyboard_listener keyboardListener{keymap, keyboardEnter, keyboardLeave,
                                                           key,    modifiers,     repeatInfo};
};

// The lambda runs at the first call only, and its result is kept, null included: a failed first
// attempt is not retried. The QGuiApplication must exist by then, since the platform name and the
// parent come from it.
LayerShell* LayerShell::instance() {
    static LayerShell* made = []() -> LayerShell* {
        if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
            return nullptr;
        wl_display* display = wl_display_connect(nullptr);
        if (!display)
            return nullptr;
        // Owned by the application, so that it closes before the event loop's objects go.
        auto* shell = new LayerShell(display, qApp);
        // These three are what a layer surface cannot do without. Seat, viewporter and fractional
        // scale may be missing and stay null, so their users must check.
        if (shell->m_compositor && shell->m_shm && shell->m_layerShell)
            return shell;
        delete shell;
        return nullptr;
    }();
    return made;
}

LayerShell::LayerShell(wl_display* display, QObject* parent)
    : QObject(parent)
    , m_display(display)
    , m_xkb(xkb_context_new(XKB_CONTEXT_NO_FLAGS)) {
    m_registry = wl_display_get_registry(m_display);
    wl_registry_add_listener(m_registry, &Listeners::registryListener, this);
    // The globals, then what the outputs and the seat say of themselves.
    wl_display_roundtrip(m_display);
    // Outputs and seat are bound while the first round trip is dispatched, so their first events
    // can only arrive in a second. The keyboard is requested during this second one, so its keymap
    // may come later, through read().
    wl_display_roundtrip(m_display);
    m_notifier = new QSocketNotifier(wl_display_get_fd(m_display), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &LayerShell::read);
    // Requests made while handling Qt's events go out before the loop waits.
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
            &LayerShell::flush);
}

LayerShell::~LayerShell() {
    // Outputs go first because their destructor still uses the connection, which closes last,
    // after each proxy is gone. The null checks matter because instance() also deletes a shell
    // that found only some of the globals.
    m_outputs.clear();
    if (m_pointer)
        wl_pointer_release(m_pointer);
    if (m_keyboard)
        wl_keyboard_release(m_keyboard);
    if (m_seat)
        wl_seat_release(m_seat);
    if (m_fractionalScale)
        wp_fractional_scale_manager_v1_destroy(m_fractionalScale);
    if (m_viewporter)
        wp_viewporter_destroy(m_viewporter);
    if (m_layerShell)
        zwlr_layer_shell_v1_destroy(m_layerShell);
    if (m_shm)
        wl_shm_destroy(m_shm);
    if (m_compositor)
        wl_compositor_destroy(m_compositor);
    wl_registry_destroy(m_registry);
    xkb_state_unref(m_keyState);
    xkb_keymap_unref(m_keymap);
    xkb_context_unref(m_xkb);
    wl_display_disconnect(m_display);
}

void LayerShell::read() {
    // The listeners run inside this call. A negative result is a lasting connection error, and a
    // closed socket stays readable, so an enabled notifier would wake the event loop without end.
    if (wl_display_dispatch(m_display) < 0) {
        // The compositor went away: nothing more to read.
        m_notifier->setEnabled(false);
        return;
    }
    flush();
}

void LayerShell::flush() {
    wl_display_flush(m_display);
}

// The event carries the whole current set, not a change, so each device is compared with what is
// already held: it is created once when its bit appears and released when the bit is gone.
void LayerShell::setSeatCapabilities(uint32_t capabilities) {
    const bool pointer = capabilities & WL_SEAT_CAPABILITY_POINTER;
    if (pointer && !m_pointer) {
        m_pointer = wl_seat_get_pointer(m_seat);
        wl_pointer_add_listener(m_pointer, &Listeners::pointerListener, this);
    } else if (!pointer && m_pointer) {
        wl_pointer_release(m_pointer);
        m_pointer = nullptr;
    }
    const bool keyboard = capabilities & WL_SEAT_CAPABILITY_KEYBOARD;
    if (keyboard && !m_keyboard) {
        m_keyboard = wl_seat_get_keyboard(m_seat);
        wl_keyboard_add_listener(m_keyboard, &Listeners::keyboardListener, this);
    } else if (!keyboard && m_keyboard) {
        wl_keyboard_release(m_keyboard);
        m_keyboard = nullptr;
    }
}

wl_output* LayerShell::output(const QString& screenName) const {
    const auto found = std::find_if(m_outputs.begin(), m_outputs.end(),
                                    [&screenName](const auto& output) { return output->name == screenName; });
    // An output whose name has not arrived has an empty one, so an empty screenName could match
    // it; the second test turns that into null.
    return found == m_outputs.end() || screenName.isEmpty() ? nullptr : (*found)->output;
}

// An unknown or null output gets the largest scale known: with outputs at 1 and 2, the answer is
// 2. Without outputs it is 1.
int LayerShell::scale(wl_output* output) const {
    int largest = 1;
    for (const auto& known : m_outputs) {
        if (known->output == output)
            return known->scale;
        largest = std::max(largest, known->scale);
    }
    return largest;
}

// The input is not owned, so the caller has to unroute the surface before either is destroyed. A
// surface routed twice keeps its first input, since inputFor() stops at the first match.
void LayerShell::route(wl_surface* surface, SurfaceInput* input) {
    m_routes.emplace_back(surface, input);
}

// Removes each route of the surface and also forgets it as focus; otherwise later motion or keys
// would be looked up by a stale address, which a new surface might have taken over.
void LayerShell::unroute(wl_surface* surface) {
    std::erase_if(m_routes, [surface](const auto& route) { return route.first == surface; });
    if (m_pointerFocus == surface)
        m_pointerFocus = nullptr;
    if (m_keyboardFocus == surface)
        m_keyboardFocus = nullptr;
}

SurfaceInput* LayerShell::inputFor(wl_surface* surface) const {
    // Null is an ordinary case: nothing has the focus, or libwayland passed null for a surface
    // already destroyed on this side.
    if (!surface)
        return nullptr;
    const auto found = std::find_if(m_routes.begin(), m_routes.end(),
                                    [surface](const auto& route) { return route.first == surface; });
    return found == m_routes.end() ? nullptr : found->second;
}
