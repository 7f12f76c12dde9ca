/*
 * Checks a Wayland watch against a real compositor: what it reports as full screen, and when it
 * reports nothing. The Sway class holds the compositor, its runtime folder and the windows opened
 * in it, while the fixture connects the watch to the same Wayland socket and gathers its reports.
 * The fixture's tests open windows first, since open() returns once sway shows the focus on them,
 * and then change one thing at a time through swaymsg. That order lets each change be matched to a
 * single report.
 */
#include "WaylandFullScreenWatch.h"

#include "TestWindows.h"
#include "WatchReports.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <vector>

// Runs sway headless, as a user other than root, in a runtime folder of its own; skipped where sway
// is not installed.

namespace {

using Window = FullScreenWatch::Window;

// The dash is not ASCII, so comparing this title also shows that UTF-8 survives the way from the
// window through the compositor to the report.
const QString film = QStringLiteral("Big Buck Bunny — Mozilla Firefox");

class Sway {
public:
    // Whether sway has started and opened its sockets.
    bool start() {
        QDir(m_home.path()).mkdir(QStringLiteral("runtime"));
        // Only the owner may enter the folder, as the XDG rules ask of a runtime folder.
        QFile::setPermissions(runtime(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile config(m_home.filePath(QStringLiteral("sway.conf")));
        config.open(QIODevice::WriteOnly);
        config.write("xwayland enable\noutput HEADLESS-1 resolution 1280x800\n");
        config.close();

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Sway must not take over the display of the session the tests run in. With DISPLAY
        // removed here, a value that xDisplay() later reads from sway's environment can only be
        // the one sway set itself.
        for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QString::fromLatin1(variable));
        environment.insert(QStringLiteral("HOME"), m_home.path());
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime());
        environment.insert(QStringLiteral("WLR_BACKENDS"), QStringLiteral("headless"));
        environment.insert(QStringLiteral("WLR_LIBINPUT_NO_DEVICES"), QStringLiteral("1"));
        environment.insert(QStringLiteral("WLR_RENDERER"), QStringLiteral("pixman"));
        m_sway.setProcessEnvironment(environment);
        m_sway.setStandardOutputFile(QProcess::nullDevice());
        m_sway.setStandardErrorFile(QProcess::nullDevice());
        m_sway.start(QStringLiteral("sway"), {QStringLiteral("-c"), config.fileName()});
        // A started process is not yet a usable compositor, so this polls up to 10 seconds for
        // both sockets: swaymsg needs the one, the watch and the Wayland windows the other.
        return m_sway.waitForStarted() &&
               QTest::qWaitFor([&] { return !ipcSocket().isEmpty() && !waylandSocket().isEmpty(); }, 10000);
    }
    ~Sway() { quit(); }

    void quit() {
        m_sway.terminate();
        // Sway gets 10 seconds to end by itself before it is killed; the last wait collects it
        // after a kill and returns at once otherwise. A second call does nothing, which matters
        // because a test may quit sway before the destructor does.
        if (!m_sway.waitForFinished(10000))
            m_sway.kill();
        m_sway.waitForFinished();
    }

    // The pattern also matches the lock file beside the socket, such as wayland-1.lock next to
    // wayland-1, so that ending is left out.
    QString waylandSocket() const { return socket(QStringLiteral("wayland-*"), QStringLiteral(".lock")); }
    QString ipcSocket() const { return socket(QStringLiteral("sway-ipc.*"), {}); }

    QByteArray message(const QStringList& arguments) const {
        QProcess swaymsg;
        swaymsg.start(QStringLiteral("swaymsg"), QStringList{QStringLiteral("-s"), ipcSocket()} + arguments);
        swaymsg.waitForFinished();
        return swaymsg.readAllStandardOutput();
    }
    // A command for the window of `appId` (its X class through XWayland).
    void command(const QString& appId, const QString& command) const {
        // Sway knows a Wayland window by its app id and an XWayland window by its class, so the
        // command goes out once for each; the one that matches no window changes nothing. The
        // anchors keep "foot" from also matching a longer name.
        message({QStringLiteral("[app_id=\"^%1$\"] %2").arg(appId, command)});
        message({QStringLiteral("[class=\"^%1$\"] %2").arg(appId, command)});
    }

    // Opens a window on Wayland or through XWayland, and waits until sway has given it the focus.
    void open(const QString& appId, const QString& title, bool throughXWayland = false) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime());
        if (throughXWayland) {
            environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
            environment.insert(QStringLiteral("DISPLAY"), xDisplay());
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        } else {
            environment.remove(QStringLiteral("DISPLAY"));
            environment.insert(QStringLiteral("WAYLAND_DISPLAY"), waylandSocket());
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
        }
        m_windows.open(environment, appId, title);
        // Later commands and reports rely on this window being in front. A timeout is recorded as
        // a failure but does not end the test.
        EXPECT_TRUE(QTest::qWaitFor([&] { return focused() == appId; }, 10000)) << appId.toStdString();
    }

    // The app id (or X class) of the window that has the focus.
    QString focused() const {
        // Searches the tree depth first, tiled children before floating ones. An XWayland window
        // has no app id, so its class is taken instead. A focused node with neither, such as an
        // empty workspace, gives an empty string, which the callers above it treat as not found.
        std::function<QString(const QJsonObject&)> find = [&](const QJsonObject& node) {
            if (node.value(QStringLiteral("focused")).toBool()) {
                const QString appId = node.value(QStringLiteral("app_id")).toString();
                return !appId.isEmpty() ? appId
                                        : node.value(QStringLiteral("window_properties"))
                                              .toObject()
                                              .value(QStringLiteral("class"))
                                              .toString();
            }
            for (const char* children : {"nodes", "floating_nodes"}) {
                for (const QJsonValue child : node.value(QString::fromLatin1(children)).toArray()) {
                    const QString found = find(child.toObject());
                    if (!found.isEmpty())
                        return found;
                }
            }
            return QString();
        };
        return find(
            QJsonDocument::fromJson(message({QStringLiteral("-t"), QStringLiteral("get_tree")})).object());
    }

private:
    QString runtime() const { return m_home.filePath(QStringLiteral("runtime")); }
    QString socket(const QString& pattern, const QString& leaveOut) const {
        // Qt lists sockets only under the System filter. The result is empty until a matching
        // socket exists, which is what start() polls for.
        for (const QString& name : QDir(runtime()).entryList({pattern}, QDir::System)) {
            if (leaveOut.isEmpty() || !name.endsWith(leaveOut))
                return QDir(runtime()).filePath(name);
        }
        return {};
    }
    // The X display sway's XWayland serves: set in its own environment, after it has started.
    QString xDisplay() const {
        const QString file = m_home.filePath(QStringLiteral("display"));
        // The shell that sway starts writes to a .part file and then renames it, so the polling
        // below sees either no file or a complete one, not one that is still empty.
        message({QStringLiteral("exec"),
                 QStringLiteral("printenv DISPLAY > %1.part && mv %1.part %1").arg(file)});
        QString display;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                QFile written(file);
                if (written.open(QIODevice::ReadOnly))
                    display = QString::fromUtf8(written.readAll().trimmed());
                return !display.isEmpty();
            },
            5000));
        return display;
    }

    // Declared first and so destroyed last: the folder with the sockets is still there while the
    // windows and the sway process are cleaned up.
    QTemporaryDir m_home;
    QProcess m_sway;
    TestWindows m_windows;
};

class WaylandFullScreenWatchTest : public testing::Test {
protected:
    void SetUp() override {
        // A skip or a failed assertion in SetUp keeps the test body from running, so the tests can
        // use `sway` and `watch` without checking them.
        if (QStandardPaths::findExecutable(QStringLiteral("sway")).isEmpty())
            GTEST_SKIP() << "sway is not installed";
        sway = std::make_unique<Sway>();
        ASSERT_TRUE(sway->start());
        watch = WaylandFullScreenWatch::connect(sway->waylandSocket().toUtf8());
        ASSERT_TRUE(watch);
        watch->follow(reports.recorder());
    }

    std::unique_ptr<Sway> sway;
    std::unique_ptr<WaylandFullScreenWatch> watch;
    WatchReports reports;
};

} // namespace

TEST_F(WaylandFullScreenWatchTest, FollowsTheActivatedToplevelInAndOutOfFullScreen) {
    EXPECT_TRUE(watch->canTell());
    // The two windows get a workspace each, so that foot can take the focus later without sharing
    // a workspace with the full-screen firefox, which has to be full screen still when it is
    // focused again.
    sway->message({QStringLiteral("workspace"), QStringLiteral("2")});
    sway->open(QStringLiteral("foot"), QStringLiteral("Terminal"));
    sway->message({QStringLiteral("workspace"), QStringLiteral("1")});
    sway->open(QStringLiteral("firefox"), film);
    EXPECT_FALSE(watch->fullScreenWindow());
    // Opening and focusing ordinary windows must not bring a report, not even an empty one.
    EXPECT_TRUE(reports.windows.empty());

    const std::optional<Window> shown =
        reports.after([&] { sway->command(QStringLiteral("firefox"), QStringLiteral("fullscreen enable")); });
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->className, QStringLiteral("firefox"));
    EXPECT_EQ(shown->title, film);
    EXPECT_EQ(watch->fullScreenWindow(), shown);
    EXPECT_EQ(reports.after(
                  [&] { sway->command(QStringLiteral("firefox"), QStringLiteral("fullscreen disable")); }),
              std::nullopt)
        << "left full screen";

    EXPECT_EQ(
        reports.after([&] { sway->command(QStringLiteral("firefox"), QStringLiteral("fullscreen enable")); }),
        shown);
    EXPECT_EQ(reports.after([&] { sway->command(QStringLiteral("foot"), QStringLiteral("focus")); }),
              std::nullopt)
        << "another window has the focus";
    EXPECT_EQ(reports.after([&] { sway->command(QStringLiteral("firefox"), QStringLiteral("focus")); }),
              shown)
        << "in front again, still full screen";
    EXPECT_EQ(reports.after([&] { sway->command(QStringLiteral("firefox"), QStringLiteral("kill")); }),
              std::nullopt)
        << "closed";
    EXPECT_FALSE(watch->fullScreenWindow());
}

TEST_F(WaylandFullScreenWatchTest, SeesXWaylandWindowsToo) {
    sway->open(QStringLiteral("mpv"), QStringLiteral("video.webm - mpv"), true);
    const std::optional<Window> shown =
        reports.after([&] { sway->command(QStringLiteral("mpv"), QStringLiteral("fullscreen enable")); });
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->className.toLower(), QStringLiteral("mpv")) << "its X class";
    EXPECT_EQ(shown->title, QStringLiteral("video.webm - mpv"));
    EXPECT_EQ(reports.after([&] { sway->command(QStringLiteral("mpv"), QStringLiteral("kill")); }),
              std::nullopt);
}

TEST_F(WaylandFullScreenWatchTest, NothingIsFullScreenOnceTheCompositorHasGone) {
    sway->open(QStringLiteral("firefox"), film);
    ASSERT_TRUE(reports.after(
        [&] { sway->command(QStringLiteral("firefox"), QStringLiteral("fullscreen enable")); }));
    QSignalSpy changed(watch.get(), &WaylandFullScreenWatch::canTellChanged);
    // quit() blocks until sway has ended, so the report usually arrives in the wait that follows.
    // Losing the compositor must look like leaving full screen, and canTell() must change exactly
    // once.
    EXPECT_EQ(reports.after([&] { sway->quit(); }), std::nullopt);
    EXPECT_FALSE(watch->canTell());
    EXPECT_EQ(changed.count(), 1);
}

TEST(WaylandFullScreenWatch, NothingWithoutACompositor) {
    // The temporary folder lives until the end of the full expression and is new, so the path is
    // valid but no socket is there, and connect() must give null.
    EXPECT_FALSE(
        WaylandFullScreenWatch::connect(QTemporaryDir().filePath(QStringLiteral("wayland-0")).toUtf8()));
}
