/*
 * Tests when Shell creates, reuses and forgets its windows. ShellTestFixture hands it factories
 * that count their calls, so a test can tell a new window from one brought back. The tests then
 * open windows through the launch, main window and settings calls and compare the counts with the
 * pointers Shell returns.
 */
#include "Shell.h"
#include "ShellFixture.h"

#include <QApplication>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The shell offscreen, without a session bus, with plain windows standing in for the views.
struct ShellTestFixture : ShellFixture {
    ShellTestFixture() {
        shell.setMainWindowFactory([this] {
            ++mainWindowsMade;
            auto* window = new QMainWindow;
            window->setObjectName("main");
            return window;
        });
        shell.setSettingsWindowFactory([this] {
            ++settingsWindowsMade;
            return new QWidget;
        });
    }

    // Nothing listens at this path, so the connection is never established and Shell has no bus on
    // which to find a tray host.
    Shell shell{controller, settings,
                QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/bus"),
                                              QStringLiteral("no bus"))};
    int mainWindowsMade = 0;
    int settingsWindowsMade = 0;
};

// The cast relies on the main window factory making a QMainWindow. menuBar() creates an empty bar
// where none is set, so a window without menus gives an empty list.
QStringList menuTitles(QWidget* window) {
    QStringList titles;
    for (QAction* action : static_cast<QMainWindow*>(window)->menuBar()->actions())
        titles << action->text();
    return titles;
}

} // namespace

TEST(Shell, NoWindowExistsBeforeItIsFirstShown) {
    ShellTestFixture f;
    EXPECT_EQ(f.shell.mainWindow(), nullptr);
    EXPECT_EQ(f.shell.settingsWindow(), nullptr);
    EXPECT_EQ(f.shell.welcome().window(), nullptr);
    EXPECT_FALSE(f.shell.raiseMainWindow()) << "raising never makes a main window";
    f.shell.openLaunchWindows({AppPresence::Both, false, false});
    EXPECT_EQ(f.mainWindowsMade, 0);
    EXPECT_EQ(f.shell.welcome().window(), nullptr);
}

TEST(Shell, TheMainWindowIsMadeOnceWithItsMenusAndAfreshAfterItWasClosed) {
    ShellTestFixture f;
    f.shell.openLaunchWindows({AppPresence::Both, true, true});
    ASSERT_NE(f.shell.mainWindow(), nullptr);
    EXPECT_TRUE(f.shell.mainWindow()->isVisible());
    EXPECT_NE(f.shell.welcome().window(), nullptr);
    EXPECT_EQ(menuTitles(f.shell.mainWindow()), (QStringList{"Glowmere", "Session", "Help"}));
    f.shell.openMainWindow();
    EXPECT_EQ(f.mainWindowsMade, 1);

    // QPointer turns null when the widget is deleted. The deletion may come after close() returns,
    // so qWaitFor runs the event loop for up to two seconds.
    QPointer<QWidget> first = f.shell.mainWindow();
    first->close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return first.isNull(); }, 2000)) << "a closed main window is freed";
    EXPECT_EQ(f.shell.mainWindow(), nullptr);
    EXPECT_FALSE(f.shell.raiseMainWindow());
    f.shell.openMainWindow();
    EXPECT_EQ(f.mainWindowsMade, 2);
}

TEST(Shell, TheSettingsWindowIsMadeOnceWhileOpen) {
    ShellTestFixture f;
    f.shell.openSettings();
    f.shell.openSettings();
    EXPECT_EQ(f.settingsWindowsMade, 1);
    EXPECT_TRUE(f.shell.settingsWindow()->isVisible());
}

TEST(Shell, WithoutABusThereIsNoTrayItemButTheProgramRuns) {
    ShellTestFixture f;
    EXPECT_EQ(f.shell.tray().host(), TrayItem::Host::None);
    // The label is still kept up to date without a host: two hours left reads "2:00".
    f.controller.start(2);
    EXPECT_EQ(f.shell.tray().statusNotifierItem().label(), "2:00") << "ready for a watcher that never comes";
}
