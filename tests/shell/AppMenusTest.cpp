/*
 * Checks the menu bar that installAppMenus puts on a main window. Actions are looked up by their
 * visible text and triggered, or reached through key presses sent to the window. Each test builds
 * its own MenusFixture, which takes the controller and clock from ShellFixture and logs the three
 * menu callbacks into calls. The last two tests compare the controller's state with the enabled
 * and checked state of the actions.
 */
#include "AppMenus.h"
#include "ShellFixture.h"

#include <QMainWindow>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The text must match exactly, so "Settings..." with three dots would not find "Settings…". The
// result is null when nothing matches.
QAction* find(QMenu* menu, const QString& title) {
    for (QAction* action : menu->actions()) {
        if (action->text() == title)
            return action;
    }
    return nullptr;
}

struct MenusFixture : ShellFixture {
    MenusFixture() {
        // The callbacks are positional: settings, quit, welcome. Each logs its own word, so a
        // swapped pair shows up in calls.
        installAppMenus(
            window, controller,
            {[this] { calls << "settings"; }, [this] { calls << "quit"; }, [this] { calls << "welcome"; }});
        window.resize(400, 300);
        window.show();
        // Qt matches shortcuts against the active window, so key presses sent before activation
        // would trigger nothing.
        window.activateWindow();
        (void)QTest::qWaitForWindowActive(&window);
    }
    QMenu* menu(const QString& title) {
        for (QAction* action : window.menuBar()->actions()) {
            if (action->text() == title)
                return action->menu();
        }
        return nullptr;
    }

    QMainWindow window;
    QStringList calls;
};

} // namespace

TEST(AppMenus, TheMenuBarHasGlowmereSessionAndHelp) {
    MenusFixture f;
    QStringList titles;
    for (QAction* action : f.window.menuBar()->actions())
        titles << action->text();
    EXPECT_EQ(titles, (QStringList{"Glowmere", "Session", "Help"}));

    QMenu* app = f.menu("Glowmere");
    ASSERT_TRUE(find(app, "Settings…"));
    EXPECT_EQ(find(app, "Settings…")->shortcut(), QKeySequence("Ctrl+,"));
    EXPECT_EQ(find(app, "Quit Glowmere")->shortcut(), QKeySequence("Ctrl+Q"));
    find(f.menu("Help"), "How Glowmere Works")->trigger();
    find(app, "Settings…")->trigger();
    find(app, "Quit Glowmere")->trigger();
    // The log follows the order of the triggers above, with the Help entry first.
    EXPECT_EQ(f.calls, (QStringList{"welcome", "settings", "quit"}));
}

TEST(AppMenus, SessionKeysStartExtendAndStop) {
    MenusFixture f;
    QMenu* session = f.menu("Session");
    ASSERT_TRUE(session);
    EXPECT_FALSE(find(session, "Add 1 Hour")->isEnabled());
    EXPECT_FALSE(find(session, "Stop")->isEnabled());

    // The digit is not the number of hours: Ctrl+3 is expected to give 4 hours, 14400 seconds.
    QTest::keyClick(&f.window, Qt::Key_3, Qt::ControlModifier);
    ASSERT_TRUE(f.controller.endDate());
    EXPECT_EQ(f.clock.now().secsTo(*f.controller.endDate()), 4 * 3600);
    EXPECT_TRUE(find(session, "Add 1 Hour")->isEnabled());
    EXPECT_TRUE(find(session, "Stop")->isEnabled());

    // One hour on top of the running four gives five, measured from the same now.
    QTest::keyClick(&f.window, Qt::Key_Equal, Qt::ControlModifier);
    EXPECT_EQ(f.clock.now().secsTo(*f.controller.endDate()), 5 * 3600);

    // A session without an end replaces the timed one: it is active, yet endDate() is empty.
    QTest::keyClick(&f.window, Qt::Key_0, Qt::ControlModifier);
    EXPECT_TRUE(f.controller.isActive());
    EXPECT_FALSE(f.controller.endDate());
    EXPECT_FALSE(find(session, "Add 1 Hour")->isEnabled()) << "no end to extend";

    QTest::keyClick(&f.window, Qt::Key_Period, Qt::ControlModifier);
    EXPECT_FALSE(f.controller.isActive());
    EXPECT_FALSE(find(session, "Stop")->isEnabled());
}

TEST(AppMenus, CheckItemsFollowAndWriteTheSettings) {
    MenusFixture f;
    QMenu* session = f.menu("Session");
    QAction* screen = find(session, "Keep Screen On");
    QAction* heat = find(session, "Heat Guard");
    EXPECT_TRUE(screen->isCheckable());
    EXPECT_TRUE(screen->isChecked());
    EXPECT_TRUE(heat->isChecked());
    // First from the menu to the controller, then below from the controller to the menu.
    screen->trigger();
    EXPECT_FALSE(f.controller.keepScreenOn());
    EXPECT_FALSE(screen->isChecked());
    f.controller.setHeatGuard(false);
    EXPECT_FALSE(heat->isChecked()) << "set elsewhere, the menu follows";
}
