/*
 * Tests X11HotKeys with real key presses, sent by xdotool to the X server that Qt is connected to.
 * The object under test grabs keys on Qt's connection and its presses arrive through the event
 * loop, while OtherClient opens a second connection to compete for grabs and to change the keymap.
 * Lock states and the keymap belong to the server and outlast a test, so tests that change them
 * put them back.
 */
#include "X11HotKeys.h"

#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

#include <X11/keysym.h>
#include <xcb/xcb_keysyms.h>

#include <cstdlib>
#include <memory>

namespace {

using KC = KeyCombination;
constexpr KeyCombination ctrlAltSuperT{KC::Control | KC::Alt | KC::Super, 't'};
// The same combination as X modifier bits, with Alt on Mod1 and Super on Mod4 as in the usual
// modifier map.
constexpr uint16_t ctrlAltSuper = XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1 | XCB_MOD_MASK_4;

// Returns once xdotool has exited; the resulting events may still be waiting for the event loop. A
// failed ASSERT leaves only this helper, not the calling test.
void xdotool(const QStringList& arguments) {
    ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"), arguments), 0)
        << arguments.join(' ').toStdString();
}

void press(const char* keys) {
    xdotool({QStringLiteral("key"), QString::fromLatin1(keys)});
}

// xcb hands out errors, events and keycode lists from malloc, so they need free rather than
// delete.
struct FreeDeleter {
    void operator()(void* pointer) const { std::free(pointer); }
};

// Another program on the same X server.
class OtherClient {
public:
    OtherClient()
        : m_connection(xcb_connect(nullptr, nullptr))
        , m_root(xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root) {}
    ~OtherClient() { xcb_disconnect(m_connection); }

    // Builds a fresh symbol table on each call, so the result follows a keymap changed in between.
    // Gives the first matching keycode, or 0 if no key has the symbol.
    xcb_keycode_t keycode(xcb_keysym_t keysym) const {
        xcb_key_symbols_t* symbols = xcb_key_symbols_alloc(m_connection);
        std::unique_ptr<xcb_keycode_t, FreeDeleter> keycodes(xcb_key_symbols_get_keycode(symbols, keysym));
        xcb_key_symbols_free(symbols);
        return keycodes ? *keycodes : 0;
    }
    bool grab(xcb_keycode_t keycode, uint16_t modifiers) {
        // Blocks until the server has answered. A null error means the grab succeeded; a key and
        // modifier pair held by another client gives an error.
        const std::unique_ptr<xcb_generic_error_t, FreeDeleter> error(xcb_request_check(
            m_connection, xcb_grab_key_checked(m_connection, false, m_root, modifiers, keycode,
                                               XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC)));
        return !error;
    }
    // Waits for a key press delivered to this client.
    bool receivesPress() {
        return QTest::qWaitFor(
            [this] {
                // Takes events off the queue until a key press turns up, dropping others. The top
                // bit only marks events sent by a client, so it is masked out before comparing.
                while (const std::unique_ptr<xcb_generic_event_t, FreeDeleter> event{
                    xcb_poll_for_event(m_connection)})
                    if ((event->response_type & ~0x80) == XCB_KEY_PRESS)
                        return true;
                return false;
            },
            5000);
    }
    xcb_connection_t* connection() const { return m_connection; }

private:
    // Must stay ahead of m_root, whose initializer reads the connection.
    xcb_connection_t* m_connection;
    xcb_window_t m_root;
};

class X11HotKeysTest : public testing::Test {
protected:
    X11HotKeysTest() {
        keys.setHandler([this] { ++presses; });
    }

    // Presses arrive through the event loop; X delivers them in order, so once the count reaches
    // `expected` every earlier press has been seen too.
    void expectPresses(int expected) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return presses >= expected; }, 5000));
        EXPECT_EQ(presses, expected);
    }

    // Dereferenced unchecked, so the tests need Qt to be running on X11. It comes before keys,
    // which takes its connection and root.
    X11HotKeys::Display display = *X11HotKeys::qtDisplay();
    X11HotKeys keys{display.connection, display.root};
    int presses = 0;
};

TEST_F(X11HotKeysTest, APressOfTheCombinationCallsBackAndOthersDoNot) {
    ASSERT_TRUE(keys.registerKey(ctrlAltSuperT));
    press("ctrl+alt+t");
    press("ctrl+alt+super+w");
    press("ctrl+alt+super+t");
    expectPresses(1);
}

// A grab matches the exact modifier state, locks included. The three presses happen with Num Lock,
// then both locks, then Caps Lock alone, and the last toggle leaves both off again.
TEST_F(X11HotKeysTest, WorksWithNumLockAndCapsLockOn) {
    ASSERT_TRUE(keys.registerKey(ctrlAltSuperT));
    press("Num_Lock");
    press("ctrl+alt+super+t");
    press("Caps_Lock");
    press("ctrl+alt+super+t");
    press("Num_Lock");
    press("ctrl+alt+super+t");
    press("Caps_Lock");
    expectPresses(3);
}

// The 900 ms hold outlasts the repeat delay but adds one press; the separate press after the
// release makes it 2.
TEST_F(X11HotKeysTest, AKeyHeldPastItsRepeatDelayCountsOnce) {
    ASSERT_TRUE(keys.registerKey(ctrlAltSuperT));
    xdotool({"keydown", "ctrl+alt+super+t"});
    QTest::qWait(900); // the server repeats a held key after 660 ms
    xdotool({"keyup", "ctrl+alt+super+t"});
    press("ctrl+alt+super+t");
    expectPresses(2);
}

TEST_F(X11HotKeysTest, AnotherClientsGrabIsRefusedAndItKeepsTheKey) {
    OtherClient other;
    ASSERT_TRUE(other.grab(other.keycode(XK_t), ctrlAltSuper));

    EXPECT_FALSE(keys.registerKey(ctrlAltSuperT));
    press("ctrl+alt+super+t");
    EXPECT_TRUE(other.receivesPress());
    // Gives a press wrongly delivered to keys the chance to be counted before checking for zero.
    QCoreApplication::processEvents();
    EXPECT_EQ(presses, 0);
}

TEST_F(X11HotKeysTest, UnregisteringReleasesEveryVariant) {
    ASSERT_TRUE(keys.registerKey(ctrlAltSuperT));
    keys.unregisterKey();

    OtherClient other;
    const xcb_keycode_t t = other.keycode(XK_t);
    // Four successful grabs show that no lock variant was left behind. The added zeros turn the
    // enum values into ints, since the braced list needs a single type.
    for (int lock : {0, XCB_MOD_MASK_2 + 0, XCB_MOD_MASK_LOCK + 0, XCB_MOD_MASK_2 | XCB_MOD_MASK_LOCK})
        EXPECT_TRUE(other.grab(t, static_cast<uint16_t>(ctrlAltSuper | lock))) << lock;
}

// The old combination is pressed first; had its grab survived, the count would be 2.
TEST_F(X11HotKeysTest, ReRegisteringMovesTheGrab) {
    ASSERT_TRUE(keys.registerKey(ctrlAltSuperT));
    ASSERT_TRUE(keys.registerKey(KeyCombination{KC::Control | KC::Alt, 'w'}));
    press("ctrl+alt+super+t");
    press("ctrl+alt+w");
    expectPresses(1);
}

// A keymap that moves T to another key: the grab follows it.
TEST_F(X11HotKeysTest, FollowsTheKeyWhenTheKeymapChanges) {
    ASSERT_TRUE(keys.registerKey(ctrlAltSuperT));

    OtherClient other;
    xcb_connection_t* connection = other.connection();
    const xcb_keycode_t oldKey = other.keycode(XK_t);
    const xcb_keycode_t newKey = 200; // no symbols in the server's default keymap
    const xcb_keysym_t none[2] = {XCB_NO_SYMBOL, XCB_NO_SYMBOL};
    const xcb_keysym_t t[2] = {XK_t, XK_T};
    xcb_change_keyboard_mapping(connection, 1, oldKey, 2, none);
    xcb_change_keyboard_mapping(connection, 1, newKey, 2, t);
    xcb_flush(connection);
    // Reading the keymap back also confirms that the server has processed both changes.
    ASSERT_EQ(other.keycode(XK_t), newKey);
    // The new keymap reaches the program through its event loop.
    QTest::qWait(200);

    press("ctrl+alt+super+t");
    expectPresses(1);

    // Moves T back to its old key, because the keymap stays in the server after this client
    // disconnects.
    xcb_change_keyboard_mapping(connection, 1, newKey, 2, none);
    xcb_change_keyboard_mapping(connection, 1, oldKey, 2, t);
    xcb_flush(connection);
}

} // namespace
