/*
 * Follows a tray item as its host changes: the XEmbed tray while there is no watcher on the bus,
 * StatusNotifier once one appears, and back again when it leaves. A small X client plays the
 * XEmbed tray and a test bus starts and stops the watcher.
 */
#include "TrayBus.h"
#include "TrayItem.h"

#include <QImage>
#include <QTest>

#include <xcb/xcb.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

namespace {

// An upper limit: qWaitFor returns as soon as its condition holds.
constexpr int timeoutMs = 10000;

// An XEmbed tray host, as far as a client can tell: the owner of the screen's
// _NET_SYSTEM_TRAY_S0 selection, on a connection of its own.
class XEmbedTray {
public:
    XEmbedTray()
        : m_connection(xcb_connect(nullptr, nullptr)) {
        // The first screen, which matches the S0 in the selection name.
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
        m_window = xcb_generate_id(m_connection);
        xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, m_window, screen->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
        const char name[] = "_NET_SYSTEM_TRAY_S0";
        xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
            m_connection, xcb_intern_atom(m_connection, 0, std::strlen(name), name), nullptr);
        xcb_set_selection_owner(m_connection, m_window, atom->atom, XCB_CURRENT_TIME);
        std::free(atom);
        // xcb queues requests, so without the flush the server might not know the owner when the
        // tray item looks for it.
        xcb_flush(m_connection);
    }
    // Disconnecting destroys the window, and with it the ownership of the selection ends.
    ~XEmbedTray() { xcb_disconnect(m_connection); }

private:
    xcb_connection_t* m_connection;
    xcb_window_t m_window;
};

} // namespace

TEST(TrayFallbackX11, UsesTheXEmbedTrayUntilAWatcherAppearsAndAfterItLeaves) {
    // Must exist before the item is shown, since the first expectation is checked without waiting.
    XEmbedTray host;
    TrayBus bus;
    TrayItem tray(bus.connection());
    QImage icon(22, 22, QImage::Format_ARGB32);
    icon.fill(Qt::red);
    tray.setIcon({icon});
    tray.setToolTip("Glowmere", "Off");
    tray.setShown(true);
    EXPECT_EQ(tray.host(), TrayItem::Host::SystemTray);

    ASSERT_TRUE(bus.startWatcher());
    // The switch follows from bus messages, so the event loop has to run before it can be seen.
    EXPECT_TRUE(QTest::qWaitFor([&] { return tray.host() == TrayItem::Host::StatusNotifier; }, timeoutMs));
    EXPECT_TRUE(bus.eventuallyRegistered({tray.statusNotifierItem().serviceName() + "/StatusNotifierItem"}));

    ASSERT_TRUE(bus.stopWatcher());
    EXPECT_TRUE(QTest::qWaitFor([&] { return tray.host() == TrayItem::Host::SystemTray; }, timeoutMs));

    tray.setShown(false);
    EXPECT_EQ(tray.host(), TrayItem::Host::None);
}
