#include "WaylandFullScreenWatch.h"

#include "TestWindows.h"
#include "WatchReports.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

// Runs KWin headless (its virtual backend), as a user other than root, in a runtime folder and
// session bus of its own; skipped where KWin is not installed.

namespace {

using Window = FullScreenWatch::Window;

const QString kwinFilm = QStringLiteral("Big Buck Bunny — Mozilla Firefox");

class Kwin {
public:
    // Whether KWin has started and opened its socket. KWin offers its window list only to its own
    // desktop's programs, unless `permissionChecks` is off.
    bool start(bool permissionChecks) {
        QDir(m_home.path()).mkdir(QStringLiteral("runtime"));
        QFile::setPermissions(runtime(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // KWin's file capability (to raise its own limits) is more than a container may grant, which
        // makes the kernel refuse to run it at all; a copy runs without it.
        const QString kwin = m_home.filePath(QStringLiteral("kwin_wayland"));
        if (!QFile::copy(QStandardPaths::findExecutable(QStringLiteral("kwin_wayland")), kwin))
            return false;

        m_environment = QProcessEnvironment::systemEnvironment();
        for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            m_environment.remove(QString::fromLatin1(variable));
        m_environment.insert(QStringLiteral("HOME"), m_home.path());
        m_environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.filePath(QStringLiteral("config")));
        m_environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime());
        QProcessEnvironment compositor = m_environment;
        if (!permissionChecks)
            compositor.insert(QStringLiteral("KWIN_WAYLAND_NO_PERMISSION_CHECKS"), QStringLiteral("1"));
        m_kwin.setProcessEnvironment(compositor);
        m_kwin.setStandardOutputFile(QProcess::nullDevice());
        m_kwin.setStandardErrorFile(QProcess::nullDevice());
        m_kwin.start(kwin, {QStringLiteral("--virtual"), QStringLiteral("--width"), QStringLiteral("1280"),
                            QStringLiteral("--height"), QStringLiteral("800"), QStringLiteral("--socket"),
                            QStringLiteral("wayland-glowmere"), QStringLiteral("--no-lockscreen"),
                            QStringLiteral("--no-global-shortcuts"), QStringLiteral("--no-kactivities")});
        m_environment.insert(QStringLiteral("WAYLAND_DISPLAY"), waylandSocket());
        m_environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
        return m_kwin.waitForStarted() &&
               QTest::qWaitFor([&] { return QFile::exists(waylandSocket() + QStringLiteral(".lock")); },
                               20000);
    }
    ~Kwin() { quit(); }

    void quit() {
        m_kwin.terminate();
        if (!m_kwin.waitForFinished(10000))
            m_kwin.kill();
        m_kwin.waitForFinished();
    }

    QString waylandSocket() const { return QDir(runtime()).filePath(QStringLiteral("wayland-glowmere")); }

    // Opens a window on Wayland, which KWin activates as it maps it.
    QProcess& open(const QString& appId, const QString& title) {
        return m_windows.open(m_environment, appId, title);
    }

private:
    QString runtime() const { return m_home.filePath(QStringLiteral("runtime")); }

    QTemporaryDir m_home;
    QProcessEnvironment m_environment;
    QProcess m_kwin;
    TestWindows m_windows;
};

class KwinFullScreenWatchTest : public testing::Test {
protected:
    void SetUp() override {
        if (QStandardPaths::findExecutable(QStringLiteral("kwin_wayland")).isEmpty())
            GTEST_SKIP() << "kwin_wayland is not installed";
    }

    void connectTo(bool permissionChecks) {
        ASSERT_TRUE(kwin.start(permissionChecks));
        // A busy KWin may take a moment after its socket appears to answer a client.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return (watch = WaylandFullScreenWatch::connect(kwin.waylandSocket().toUtf8())) != nullptr;
            },
            10000));
        watch->follow(reports.recorder());
    }

    Kwin kwin;
    std::unique_ptr<WaylandFullScreenWatch> watch;
    WatchReports reports;
};

void ask(QProcess& window, const char* line) {
    window.write(line);
    window.waitForBytesWritten();
}

} // namespace

TEST_F(KwinFullScreenWatchTest, FollowsTheActiveWindowInAndOutOfFullScreen) {
    ASSERT_NO_FATAL_FAILURE(connectTo(false));
    ASSERT_TRUE(watch->canTell());
    QProcess& film = kwin.open(QStringLiteral("firefox"), kwinFilm);

    const std::optional<Window> shown = reports.after([&] { ask(film, "fullscreen\n"); });
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->className, QStringLiteral("firefox"));
    EXPECT_EQ(shown->title, kwinFilm);
    EXPECT_EQ(watch->fullScreenWindow(), shown);
    EXPECT_EQ(reports.after([&] { ask(film, "normal\n"); }), std::nullopt) << "left full screen";
    EXPECT_EQ(reports.after([&] { ask(film, "fullscreen\n"); }), shown);

    QProcess* terminal = nullptr;
    EXPECT_EQ(
        reports.after([&] { terminal = &kwin.open(QStringLiteral("foot"), QStringLiteral("Terminal")); }),
        std::nullopt)
        << "a new window is active";
    EXPECT_EQ(reports.after([&] { terminal->kill(); }), shown) << "active again as the other closed";
    EXPECT_EQ(reports.after([&] { film.kill(); }), std::nullopt) << "closed";
    EXPECT_FALSE(watch->fullScreenWindow());
}

TEST_F(KwinFullScreenWatchTest, SeesAWindowThatIsFullScreenAlready) {
    ASSERT_NO_FATAL_FAILURE(connectTo(false));
    QProcess& film = kwin.open(QStringLiteral("mpv"), QStringLiteral("video.webm - mpv"));
    ASSERT_TRUE(reports.after([&] { ask(film, "fullscreen\n"); }));

    WaylandFullScreenWatch::connect(kwin.waylandSocket().toUtf8()).swap(watch);
    ASSERT_TRUE(watch->fullScreenWindow()) << "known once connected";
    EXPECT_EQ(watch->fullScreenWindow()->title, QStringLiteral("video.webm - mpv"));
}

TEST_F(KwinFullScreenWatchTest, NothingIsFullScreenOnceKwinHasGone) {
    ASSERT_NO_FATAL_FAILURE(connectTo(false));
    QProcess& film = kwin.open(QStringLiteral("firefox"), kwinFilm);
    ASSERT_TRUE(reports.after([&] { ask(film, "fullscreen\n"); }));
    QSignalSpy changed(watch.get(), &WaylandFullScreenWatch::canTellChanged);
    EXPECT_EQ(reports.after([&] { kwin.quit(); }), std::nullopt);
    EXPECT_FALSE(watch->canTell());
    EXPECT_EQ(changed.count(), 1);
}

// KWin keeps its window list for the programs its own desktop files name: an ordinary program
// is not told of it.
TEST_F(KwinFullScreenWatchTest, CannotTellWhereKwinChecksPermissions) {
    ASSERT_NO_FATAL_FAILURE(connectTo(true));
    EXPECT_FALSE(watch->canTell());
}
