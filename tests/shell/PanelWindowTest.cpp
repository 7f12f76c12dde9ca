/*
 * Opens a PanelWindow by toggling it at a point and checks when its content is built, how it
 * closes and which keys reach its MenuPanel. The window gets its content from a factory, so
 * PanelFixture supplies one that joins the fixture's controller and history.
 */
#include "PanelWindow.h"
#include "History.h"
#include "MenuPanel.h"
#include "ShellFixture.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

struct PanelFixture : ShellFixture {
    PanelFixture() {
        QObject::connect(&window, &PanelWindow::opened, [this] { ++opens; });
    }
    // The cast holds because the factory below makes nothing but a MenuPanel. The result is null
    // until the first toggle.
    MenuPanel* panel() const { return static_cast<MenuPanel*>(window.content()); }
    // Needs an active window, since without one there is no focus widget to send the key to.
    void press(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key, Qt::ControlModifier); }

    // Declared before the window, so the window and its panel are destroyed while the history
    // still exists.
    History history{xdg.dataHome() + "/glowmere.log", clock};
    PanelWindow window{[this](QWidget* parent) { return new MenuPanel(controller, history, parent); }};
    int opens = 0;
};

} // namespace

TEST(PanelWindow, BuildsItsContentOnFirstOpenOnlyAndClosesOnEscape) {
    PanelFixture f;
    EXPECT_EQ(f.window.content(), nullptr) << "nothing is built before the first open";
    f.window.toggle(QPoint(400, 0));
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f.window));
    QWidget* content = f.window.content();
    ASSERT_NE(content, nullptr);
    EXPECT_TRUE(f.window.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(f.window.windowFlags() & Qt::WindowStaysOnTopHint);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(f.window.isVisible());
    f.window.toggle(QPoint(400, 0));
    EXPECT_TRUE(f.window.isVisible());
    EXPECT_EQ(f.window.content(), content) << "later opens show the same content again";
    EXPECT_EQ(f.opens, 2);
}

TEST(PanelWindow, ItsKeysWorkWhileItIsOpen) {
    PanelFixture f;
    f.controller.start(2);
    f.window.toggle(QPoint(400, 0));
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f.window));
    // The spies can only be attached after the toggle, which creates the panel.
    QSignalSpy openMain(f.panel(), &MenuPanel::openMainWindowRequested);
    QSignalSpy openSettings(f.panel(), &MenuPanel::openSettingsRequested);
    QSignalSpy quit(f.panel(), &MenuPanel::quitRequested);

    f.press(Qt::Key_Equal);
    EXPECT_EQ(f.clock.now().secsTo(*f.controller.endDate()), 3 * 3600);
    f.press(Qt::Key_O);
    f.press(Qt::Key_Comma);
    f.press(Qt::Key_Q);
    EXPECT_EQ(openMain.size(), 1);
    EXPECT_EQ(openSettings.size(), 1);
    EXPECT_EQ(quit.size(), 1);
    f.press(Qt::Key_Period);
    EXPECT_FALSE(f.controller.isActive());
}
