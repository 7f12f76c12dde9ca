/*
 * Takes real top-level widgets through show, hide, minimise and close and checks after each step
 * whether OnScreenViews counts something as shown. The signal is recorded alongside.
 */
#include "OnScreenViews.h"

#include <QMenu>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

TEST(OnScreenViews, FollowsTheWindowsAndPanelsOnScreenButNotMenusOrMinimisedWindows) {
    OnScreenViews views;
    std::vector<bool> changes;
    QObject::connect(&views, &OnScreenViews::anyShownChanged, [&](bool shown) { changes.push_back(shown); });

    QWidget window;
    QWidget panel(nullptr, Qt::Tool | Qt::FramelessWindowHint);
    QMenu menu;
    menu.addAction(QStringLiteral("Quit"));

    menu.popup(QPoint(10, 10));
    EXPECT_FALSE(views.anyShown()) << "a menu shows no reading";
    menu.hide();

    window.show();
    EXPECT_TRUE(views.anyShown());
    panel.show();
    window.hide();
    EXPECT_TRUE(views.anyShown()) << "the panel is still open";
    panel.hide();
    EXPECT_FALSE(views.anyShown());

    window.showMinimized();
    EXPECT_FALSE(views.anyShown()) << "a minimised window is not on screen";
    window.showNormal();
    EXPECT_TRUE(views.anyShown());
    window.close();
    EXPECT_FALSE(views.anyShown());

    // One entry for each flip: window shown, last panel hidden, window restored, window closed.
    // The popup, the handover to the panel and the minimised show add none.
    EXPECT_EQ(changes, std::vector<bool>({true, false, true, false}));
}

} // namespace
