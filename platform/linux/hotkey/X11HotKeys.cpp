/*
 * Grabs the key on the root window of Qt's own X connection and picks its events out of Qt's
 * stream through a native event filter. A combination is first translated to a keycode and
 * modifier mask by the current keymap, then grabbed once for each state of the lock keys. m_wanted
 * keeps what was asked for and m_held what is grabbed, so that a keymap change can look the key up
 * again. Presses pass through handleKey(), which drops the repeats of a held key.
 */
#include "X11HotKeys.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <X11/keysym.h>
#include <xcb/xcb_keysyms.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// XKB events of the kinds that replace the keymap; Qt selects them on its connection.
constexpr uint8_t xkbNewKeyboardNotify = 0;
constexpr uint8_t xkbMapNotify = 1;

// The low byte of an event's state holds Shift, Lock, Control and Mod1 to Mod5; the mouse buttons
// sit above it.
constexpr uint16_t modifierMaskBits = 0xff;

struct FreeDeleter {
    void operator()(void* pointer) const { std::free(pointer); }
};
template <typename T> using Reply = std::unique_ptr<T, FreeDeleter>;

// Zero stands for a server without the extension. No extension event has that number, and the
// event filter tests for it.
uint8_t xkbFirstEvent(xcb_connection_t* connection) {
    const char name[] = "XKEYBOARD";
    const Reply<xcb_query_extension_reply_t> reply(xcb_query_extension_reply(
        connection, xcb_query_extension(connection, sizeof name - 1, name), nullptr));
    return reply && reply->present ? reply->first_event : 0;
}

} // namespace

// Empty when there is no application object or Qt does not run on X. The connection remains Qt's
// and is not closed here.
std::optional<X11HotKeys::Display> X11HotKeys::qtDisplay() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection())
        return std::nullopt;
    xcb_connection_t* connection = x11->connection();
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (!screen)
        return std::nullopt;
    return Display{connection, screen->root};
}

X11HotKeys::X11HotKeys(xcb_connection_t* connection, xcb_window_t root)
    : m_connection(connection)
    , m_root(root)
    , m_symbols(xcb_key_symbols_alloc(connection))
    , m_xkbFirstEvent(xkbFirstEvent(connection)) {
    // Needs the symbol table allocated above to tell which modifier is which.
    readModifierMap();
    QCoreApplication::instance()->installNativeEventFilter(this);
}

X11HotKeys::~X11HotKeys() {
    QCoreApplication::instance()->removeNativeEventFilter(this);
    ungrab();
    // The connection lives on after this object, so the releases must not be left waiting in its
    // buffer.
    xcb_flush(m_connection);
    xcb_key_symbols_free(m_symbols);
}

void X11HotKeys::setHandler(std::function<void()> onPressed) {
    m_onPressed = std::move(onPressed);
}

// The combination is remembered even when no key has the letter or the grab is refused, so a later
// keymap change tries it again.
bool X11HotKeys::registerKey(const KeyCombination& combination) {
    ungrab();
    m_wanted = combination;
    const std::optional<Grab> wanted = lookUp(combination);
    return wanted && grab(*wanted);
}

void X11HotKeys::unregisterKey() {
    m_wanted.reset();
    ungrab();
    xcb_flush(m_connection);
}

std::optional<X11HotKeys::Grab> X11HotKeys::lookUp(const KeyCombination& combination) const {
    // The letter must be lower case, a to z, whose keysyms run in sequence: t is 19 places after
    // XK_a.
    const xcb_keysym_t keysym = XK_a + (combination.letter - 'a');
    std::unique_ptr<xcb_keycode_t, FreeDeleter> keycodes(xcb_key_symbols_get_keycode(m_symbols, keysym));
    if (!keycodes || *keycodes == XCB_NO_SYMBOL)
        return std::nullopt;
    uint16_t modifiers = 0;
    if (combination.modifiers & KeyCombination::Control)
        modifiers |= XCB_MOD_MASK_CONTROL;
    if (combination.modifiers & KeyCombination::Alt)
        modifiers |= m_altMask;
    if (combination.modifiers & KeyCombination::Super)
        modifiers |= m_superMask;
    return Grab{*keycodes, modifiers};
}

// X matches a grab's modifiers exactly, so the key would fail with NumLock or CapsLock on. With
// NumLock on Mod2 the extra masks are 0, 0x10, 0x02 and 0x12.
std::vector<uint16_t> X11HotKeys::lockVariants() const {
    return {0, m_numLockMask, XCB_MOD_MASK_LOCK, static_cast<uint16_t>(m_numLockMask | XCB_MOD_MASK_LOCK)};
}

bool X11HotKeys::grab(const Grab& grab) {
    std::vector<xcb_void_cookie_t> cookies;
    for (uint16_t lock : lockVariants())
        cookies.push_back(xcb_grab_key_checked(m_connection, false, m_root, grab.modifiers | lock,
                                               grab.keycode, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
    bool refused = false;
    // All grabs are sent before the first is checked, and every cookie is checked even after a
    // refusal, so no error is left to reach Qt's event stream.
    for (xcb_void_cookie_t cookie : cookies)
        if (const Reply<xcb_generic_error_t> error{xcb_request_check(m_connection, cookie)})
            refused = true;
    // Set before the outcome is judged, because ungrab() works from it and has to release the
    // variants that did succeed.
    m_held = grab;
    if (refused) {
        // Another client holds at least one variant: the key would work only with some locks.
        ungrab();
        xcb_flush(m_connection);
        return false;
    }
    return true;
}

void X11HotKeys::ungrab() {
    if (!m_held)
        return;
    for (uint16_t lock : lockVariants())
        xcb_ungrab_key(m_connection, m_held->keycode, m_root, m_held->modifiers | lock);
    m_held.reset();
    // The key's release may not arrive once the grab is gone, and a stale flag would make the next
    // press look like a repeat.
    m_down = false;
}

// The letter may now sit on another key, so it is looked up again from m_wanted. With nothing
// wanted only the tables are renewed.
void X11HotKeys::keymapChanged() {
    xcb_key_symbols_free(m_symbols);
    m_symbols = xcb_key_symbols_alloc(m_connection);
    readModifierMap();
    if (!m_wanted)
        return;
    ungrab();
    if (const std::optional<Grab> wanted = lookUp(*m_wanted))
        grab(*wanted);
    xcb_flush(m_connection);
}

void X11HotKeys::readModifierMap() {
    const Reply<xcb_get_modifier_mapping_reply_t> mapping(
        xcb_get_modifier_mapping_reply(m_connection, xcb_get_modifier_mapping(m_connection), nullptr));
    if (!mapping)
        return;
    const xcb_keycode_t* keycodes = xcb_get_modifier_mapping_keycodes(mapping.get());
    const int perModifier = mapping->keycodes_per_modifier;
    // Shift, Lock and Control are fixed; Alt, Super and NumLock sit on whichever of Mod1..Mod5 the
    // keymap puts them.
    for (int modifier = 3; modifier < 8; ++modifier) {
        const auto mask = static_cast<uint16_t>(1u << modifier);
        for (int i = 0; i < perModifier; ++i) {
            // The reply is a table of eight rows, one per modifier. With four keycodes per
            // modifier, Mod2 (row 4, mask 0x10) takes entries 16 to 19; unused places hold
            // XCB_NO_SYMBOL.
            const xcb_keycode_t keycode = keycodes[modifier * perModifier + i];
            if (keycode == XCB_NO_SYMBOL)
                continue;
            const xcb_keysym_t keysym = xcb_key_symbols_get_keysym(m_symbols, keycode, 0);
            if (keysym == XK_Alt_L || keysym == XK_Alt_R || keysym == XK_Meta_L || keysym == XK_Meta_R)
                m_altMask = mask;
            else if (keysym == XK_Super_L || keysym == XK_Super_R)
                m_superMask = mask;
            else if (keysym == XK_Num_Lock)
                m_numLockMask = mask;
        }
    }
}

// Returning true keeps an event from Qt, which happens only for the grabbed key. Keymap events are
// passed on, since Qt needs them as well.
bool X11HotKeys::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    const uint8_t type = event->response_type & ~0x80;

    if (type == XCB_KEY_PRESS || type == XCB_KEY_RELEASE) {
        const auto* key = reinterpret_cast<const xcb_key_press_event_t*>(event);
        // Grabbed keys are reported on the root window; keys typed into the program's own windows
        // go on to Qt.
        return key->event == m_root && handleKey(type, key->detail, key->state, key->time);
    }
    if (type == XCB_MAPPING_NOTIFY) {
        const auto* mapping = reinterpret_cast<const xcb_mapping_notify_event_t*>(event);
        if (mapping->request == XCB_MAPPING_KEYBOARD || mapping->request == XCB_MAPPING_MODIFIER)
            keymapChanged();
        return false;
    }
    if (m_xkbFirstEvent && type == m_xkbFirstEvent) {
        // The second byte of every XKB event names its kind.
        const uint8_t xkbType = reinterpret_cast<const uint8_t*>(event)[1];
        if (xkbType == xkbNewKeyboardNotify || xkbType == xkbMapNotify)
            keymapChanged();
    }
    return false;
}

bool X11HotKeys::handleKey(uint8_t type, xcb_keycode_t keycode, uint16_t state, xcb_timestamp_t time) {
    if (!m_held || keycode != m_held->keycode)
        return false;
    if (type == XCB_KEY_RELEASE) {
        // Modifiers are not compared on release, as the user may let go of Control before the
        // letter.
        m_down = false;
        m_lastRelease = time;
        return true;
    }
    // Control, Mod1, NumLock on Mod2 and CapsLock give a state of 0x1E; without the locks 0x0C is
    // left to compare.
    const uint16_t modifiers = state & modifierMaskBits & ~(m_numLockMask | XCB_MOD_MASK_LOCK);
    if (modifiers != m_held->modifiers)
        return false;
    // A held key repeats as presses alone, or as release and press pairs stamped alike.
    const bool repeat = m_down || (m_lastRelease && *m_lastRelease == time);
    m_down = true;
    if (!repeat && m_onPressed)
        m_onPressed();
    return true;
}
