/*
 * Checks the X11 watch against a real X server and a real window manager. Client is a second X
 * connection that opens windows and asks the manager to activate them or make them full screen;
 * the manager updates its properties, and the watch, on a connection of its own, turns those
 * changes into reports. The fixture starts and kills the manager, because the watch can tell
 * something only while one runs. Tests that follow windows start the manager first and wait for
 * canTell() before they open any.
 */
#include "X11FullScreenWatch.h"

#include "WatchReports.h"

#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include <unistd.h>

// Runs on an X server of its own (xvfb-run) with openbox as the window manager.

namespace {

using Window = FullScreenWatch::Window;

// Replies from xcb are allocated with malloc, so a unique_ptr to one has to release it with free
// instead of delete.
struct FreeDeleter {
    void operator()(void* pointer) const { std::free(pointer); }
};

// Another program on the same X server, whose windows the watch follows.
class Client {
public:
    Client()
        : m_connection(xcb_connect(nullptr, nullptr))
        , m_root(xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root) {}
    ~Client() { xcb_disconnect(m_connection); }

    xcb_atom_t atom(const char* name) const {
        // Passing false for "only if exists" makes the server create an unknown name, so
        // XCB_ATOM_NONE comes back only when there is no reply.
        const std::unique_ptr<xcb_intern_atom_reply_t, FreeDeleter> reply(xcb_intern_atom_reply(
            m_connection, xcb_intern_atom(m_connection, false, uint16_t(std::strlen(name)), name), nullptr));
        return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }

    xcb_window_t open(const QByteArray& className, const QString& title) {
        const xcb_window_t window = xcb_generate_id(m_connection);
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
        xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, window, m_root, 0, 0, 320, 200, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
        // WM_CLASS holds the instance and then the class, each ended by a zero byte. The length 7
        // takes in the zero after "player", so for "firefox" the property is 7 + 7 + 1 = 15 bytes
        // long.
        const QByteArray classHint = QByteArray("player", 7) + className + '\0';
        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING,
                            8, uint32_t(classHint.size()), classHint.constData());
        const QByteArray name = title.toUtf8();
        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, window, atom("_NET_WM_NAME"),
                            atom("UTF8_STRING"), 8, uint32_t(name.size()), name.constData());
        // Mapped only after both properties are set, so the window manager finds the class and
        // title in place when it takes the window on.
        xcb_map_window(m_connection, window);
        xcb_flush(m_connection);
        return window;
    }
    void close(xcb_window_t window) {
        xcb_destroy_window(m_connection, window);
        xcb_flush(m_connection);
    }
    // Asks the window manager, as a pager would (EWMH's client messages to the root).
    void setFullScreen(xcb_window_t window, bool on) {
        // The first value is the action, 1 to add the state and 0 to remove it; the 2 names a
        // pager as the source of the request, as it does in activate().
        send(window, "_NET_WM_STATE", {on ? 1u : 0u, atom("_NET_WM_STATE_FULLSCREEN"), 0, 2, 0});
    }
    void activate(xcb_window_t window) { send(window, "_NET_ACTIVE_WINDOW", {2, XCB_CURRENT_TIME, 0, 0, 0}); }
    xcb_window_t active() const {
        const std::vector<xcb_window_t> active = windows(m_root, "_NET_ACTIVE_WINDOW");
        return active.empty() ? xcb_window_t(XCB_WINDOW_NONE) : active.front();
    }
    // A window manager has named its check window, which still exists.
    bool windowManagerRuns() const {
        const std::vector<xcb_window_t> check = windows(m_root, "_NET_SUPPORTING_WM_CHECK");
        // A killed manager leaves its property on the root, so that alone proves nothing. The
        // check window must name itself too: once it is gone the second read gives an empty list,
        // which differs from `check`.
        return !check.empty() && windows(check.front(), "_NET_SUPPORTING_WM_CHECK") == check;
    }

private:
    // Reads at most 256 window ids. The value's length is in bytes, so 4 bytes make one id. A
    // missing property gives length 0 and a window that no longer exists gives no reply; both end
    // as an empty list.
    std::vector<xcb_window_t> windows(xcb_window_t window, const char* property) const {
        const std::unique_ptr<xcb_get_property_reply_t, FreeDeleter> reply(xcb_get_property_reply(
            m_connection,
            xcb_get_property(m_connection, false, window, atom(property), XCB_ATOM_WINDOW, 0, 256), nullptr));
        if (!reply)
            return {};
        const auto* data = static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
        return {data, data + xcb_get_property_value_length(reply.get()) / 4};
    }
    void send(xcb_window_t window, const char* type, std::array<uint32_t, 5> data) {
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window;
        message.type = atom(type);
        std::copy(data.begin(), data.end(), message.data.data32);
        // The event goes to the root with the two masks a window manager listens with, while
        // message.window names the window it is about. Sent to the window itself, it would not
        // reach the manager.
        xcb_send_event(m_connection, false, m_root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&message));
        xcb_flush(m_connection);
    }

    xcb_connection_t* m_connection;
    xcb_window_t m_root;
};

class X11FullScreenWatchTest : public testing::Test {
protected:
    ~X11FullScreenWatchTest() override { stopWindowManager(); }

    void startWindowManager() {
        // openbox now and then hangs in its start, in the child it forks; another start goes through.
        for (int attempt = 0; attempt < 3; ++attempt) {
            // A session of its own makes openbox the leader of a process group whose id is its
            // process id, which lets stopWindowManager() reach the forked child as well.
            windowManager.setChildProcessModifier([] { setsid(); });
            windowManager.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
            ASSERT_TRUE(windowManager.waitForStarted());
            if (QTest::qWaitFor([&] { return client.windowManagerRuns(); }, 5000))
                return;
            stopWindowManager();
        }
        FAIL() << "openbox did not start";
    }
    void stopWindowManager() {
        // This check is needed for more than speed: without a running process the id is 0, and
        // kill() with 0 signals the test's own process group.
        if (windowManager.state() == QProcess::NotRunning)
            return;
        // With the child it forks, and as a crash would: the root keeps its property.
        ::kill(-static_cast<pid_t>(windowManager.processId()), SIGKILL);
        // Collects the killed process, so that its state is NotRunning again and the next attempt
        // can start it.
        windowManager.waitForFinished();
    }
    std::unique_ptr<X11FullScreenWatch> open() {
        auto watch = X11FullScreenWatch::connect({}, false);
        if (watch)
            watch->follow(reports.recorder());
        return watch;
    }
    xcb_window_t openActive(const QByteArray& className, const QString& title) {
        const xcb_window_t window = client.open(className, title);
        bringToFront(window);
        return window;
    }
    // Asked as a pager would, again until the window manager has taken the window on, however
    // long its start takes.
    void bringToFront(xcb_window_t window) {
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                // Each poll that finds another window active repeats the request, since one sent
                // before the manager knows the window can be lost.
                if (client.active() == window)
                    return true;
                client.activate(window);
                return false;
            },
            5000));
    }

    QProcess windowManager;
    Client client;
    WatchReports reports;
};

} // namespace

TEST_F(X11FullScreenWatchTest, TellsOnlyWhileAnEwmhWindowManagerRuns) {
    auto watch = open();
    ASSERT_TRUE(watch);
    EXPECT_FALSE(watch->canTell()) << "a bare X server";
    QSignalSpy changed(watch.get(), &X11FullScreenWatch::canTellChanged);
    startWindowManager();
    EXPECT_TRUE(QTest::qWaitFor([&] { return watch->canTell(); }, 5000)) << "a manager started later";
    stopWindowManager();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !watch->canTell(); }, 5000)) << "its property outlives it";
    // One change for the manager's arrival and one for its end; the spy was set up before the
    // first start so that it sees both.
    EXPECT_EQ(changed.count(), 2);
}

TEST_F(X11FullScreenWatchTest, FollowsTheActiveWindowInAndOutOfFullScreen) {
    startWindowManager();
    auto watch = open();
    ASSERT_TRUE(QTest::qWaitFor([&] { return watch->canTell(); }, 5000));
    const QString title = QStringLiteral("Big Buck Bunny — Mozilla Firefox");
    const xcb_window_t film = openActive("firefox", title);
    EXPECT_FALSE(watch->fullScreenWindow());
    EXPECT_TRUE(reports.windows.empty());

    // The id in a report is the X window id itself, so the whole expected value can be written
    // down beforehand.
    const Window expected{film, QStringLiteral("firefox"), title};
    EXPECT_EQ(reports.after([&] { client.setFullScreen(film, true); }), expected);
    EXPECT_EQ(watch->fullScreenWindow(), expected);
    EXPECT_EQ(reports.after([&] { client.setFullScreen(film, false); }), std::nullopt) << "left full screen";

    EXPECT_EQ(reports.after([&] { client.setFullScreen(film, true); }), expected);
    xcb_window_t other = XCB_WINDOW_NONE;
    // Opening waits with the event loop running, so the report may arrive inside the action. It
    // still counts, because after() notes the number of reports before it runs the action.
    EXPECT_EQ(reports.after([&] { other = openActive("xterm", QStringLiteral("Terminal")); }), std::nullopt)
        << "another window became active";
    EXPECT_EQ(reports.after([&] { bringToFront(film); }), expected) << "back in front, still full screen";
    EXPECT_EQ(reports.after([&] { client.close(film); }), std::nullopt) << "closed";
    EXPECT_FALSE(watch->fullScreenWindow());
    client.close(other);
}

TEST_F(X11FullScreenWatchTest, NothingWithoutAnXServer) {
    EXPECT_FALSE(X11FullScreenWatch::connect(":4711", false));
}
