#pragma once

#include "HotKeyCenter.h"

#include <QAbstractNativeEventFilter>

#include <xcb/xcb.h>

#include <optional>
#include <vector>

struct _XCBKeySymbols;

// The hot key on an X server: a passive grab of the key on the root window, through the
// connection Qt's xcb platform already has open, with presses read from Qt's event loop by a
// native event filter.
//
// The key is the one that carries the combination's letter in the current keymap, looked up again
// whenever the keymap changes; it is grabbed with and without NumLock and CapsLock, so that
// either lock leaves the key working. A grab another client holds is refused by the server: then
// nothing is held. Main thread only; the connection must outlive this object.
class X11HotKeys final : public HotKeyRegistrar, private QAbstractNativeEventFilter {
public:
    X11HotKeys(xcb_connection_t* connection, xcb_window_t root);
    ~X11HotKeys() override;

    X11HotKeys(const X11HotKeys&) = delete;
    X11HotKeys& operator=(const X11HotKeys&) = delete;

    // The X connection of a program running on Qt's xcb platform, with the root window of its
    // default screen; nothing on other platforms.
    struct Display {
        xcb_connection_t* connection;
        xcb_window_t root;
    };
    static std::optional<Display> qtDisplay();

    bool canRegister() const override { return true; }
    void setHandler(std::function<void()> onPressed) override;
    bool registerKey(const KeyCombination& combination) override;
    void unregisterKey() override;

private:
    struct Grab {
        xcb_keycode_t keycode;
        uint16_t modifiers; // Control, Alt and Super as this server's modifier masks
    };

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;
    bool handleKey(uint8_t type, xcb_keycode_t keycode, uint16_t state, xcb_timestamp_t time);
    void keymapChanged();
    void readModifierMap();
    std::optional<Grab> lookUp(const KeyCombination& combination) const;
    bool grab(const Grab& grab);
    void ungrab();
    std::vector<uint16_t> lockVariants() const;

    xcb_connection_t* m_connection;
    xcb_window_t m_root;
    _XCBKeySymbols* m_symbols;
    uint8_t m_xkbFirstEvent = 0;
    std::function<void()> m_onPressed;

    std::optional<KeyCombination> m_wanted;
    std::optional<Grab> m_held;
    // Masks of the modifiers, read from the server's modifier map with the keymap.
    uint16_t m_altMask = XCB_MOD_MASK_1;
    uint16_t m_superMask = XCB_MOD_MASK_4;
    uint16_t m_numLockMask = XCB_MOD_MASK_2;
    // Only the first press of a held key counts, not the server's repeats.
    bool m_down = false;
    std::optional<xcb_timestamp_t> m_lastRelease;
};
