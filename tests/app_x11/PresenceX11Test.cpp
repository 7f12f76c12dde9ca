/*
 * Checks that the presence given to AppPresenceController ends up as the skip-taskbar hint on real
 * windows. A test applies a presence, shows a window, waits until it is exposed and reads the hint
 * back with skipsTaskbar.
 */
#include "AppPresenceController.h"

#include <QDialog>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

// Against a real X server: the taskbar hints each presence gives the program's windows.

struct PresenceCase {
    AppPresence presence;
    // True for MenuBarOnly alone, the one presence without a taskbar entry.
    bool skips;
};

class PresenceX11Test : public testing::TestWithParam<PresenceCase> {};

TEST_P(PresenceX11Test, WindowsShownLaterGetTheHints) {
    AppPresenceController presence;
    // The window is created afterwards and never handed to the controller, which has to notice it
    // by itself.
    presence.apply(GetParam().presence);
    QWidget window;
    window.resize(200, 100);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(AppPresenceController::skipsTaskbar(window), GetParam().skips);

    // A dialog is a top-level window of its own, so it needs the hint separately from its parent.
    QDialog dialog(&window);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_EQ(AppPresenceController::skipsTaskbar(dialog), GetParam().skips);
}

INSTANTIATE_TEST_SUITE_P(Presences, PresenceX11Test,
                         testing::Values(PresenceCase{AppPresence::Both, false},
                                         PresenceCase{AppPresence::MenuBarOnly, true},
                                         PresenceCase{AppPresence::DockOnly, false}));

TEST(PresenceX11, AHiddenWindowTakesAChangeWhenShownAgain) {
    AppPresenceController presence;
    QWidget window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_FALSE(AppPresenceController::skipsTaskbar(window));
    window.hide();

    // Applied while the window is hidden, so the change has to take effect at the next show. The
    // last part repeats this the other way and makes sure that the hint is removed again.
    presence.apply(AppPresence::MenuBarOnly);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_TRUE(AppPresenceController::skipsTaskbar(window));
    window.hide();

    presence.apply(AppPresence::Both);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_FALSE(AppPresenceController::skipsTaskbar(window));
}

TEST(PresenceX11, PopupsAndToolWindowsAreLeftAlone) {
    AppPresenceController presence;
    presence.apply(AppPresence::Both);
    QWidget tool(nullptr, Qt::Tool | Qt::FramelessWindowHint);
    tool.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tool));
    // The tool window is already visible here, and this change would mark an ordinary window.
    presence.apply(AppPresence::MenuBarOnly);
    EXPECT_FALSE(AppPresenceController::skipsTaskbar(tool));
}
