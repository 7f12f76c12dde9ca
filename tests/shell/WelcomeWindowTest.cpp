/*
 * Covers the life of the welcome window: made on the first show, reused while it exists, replaced
 * after Get Started. The two ways out differ. Get Started stores didShowWelcome and deletes the
 * window, while closing it only hides it and leaves the flag unwritten.
 */
#include "WelcomeWindow.h"
#include "ShellFixture.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Searches all descendants, not just direct children, and returns null when no button has this
// text.
QPushButton* getStarted(QDialog* window) {
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        if (button->text() == "Get Started")
            return button;
    }
    return nullptr;
}

// Adds 1 for each match. Hidden windows count too, so a leftover duplicate would be noticed even
// if it were not visible.
int welcomeWindows() {
    int count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        count += widget->objectName() == "welcome";
    return count;
}

} // namespace

TEST(WelcomeWindow, ShowsOneWindowWithItsTitleWidthAndPoints) {
    ShellFixture f;
    WelcomeWindow welcome(f.settings);
    EXPECT_EQ(welcome.window(), nullptr) << "nothing exists before it is first shown";
    welcome.show();
    QDialog* window = welcome.window();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "Welcome to Glowmere");
    EXPECT_EQ(window->width(), 460);
    QStringList texts;
    for (QLabel* label : window->findChildren<QLabel*>())
        texts << label->text();
    for (const char* text :
         {"Welcome to Glowmere", "Keeps your computer awake, and backs off before it overheats.",
          "Start from the window or the tray", "Heat guard watches the temperature", "Keep the lid open"})
        EXPECT_TRUE(texts.contains(text)) << text;

    welcome.show();
    EXPECT_EQ(welcome.window(), window) << "a second show brings the same window forward";
    EXPECT_EQ(welcomeWindows(), 1);
}

TEST(WelcomeWindow, ReturnGetsStartedAndTheNextShowMakesAFreshWindow) {
    ShellFixture f;
    WelcomeWindow welcome(f.settings);
    welcome.show();
    // A QPointer, because this window is deleted during the test and a plain pointer would dangle.
    QPointer<QDialog> first = welcome.window();
    ASSERT_TRUE(getStarted(first));
    EXPECT_TRUE(getStarted(first)->isDefault());
    // The dialog passes Return on to its default button, which is why isDefault() is checked
    // first.
    QTest::keyClick(first, Qt::Key_Return);
    // window() is null at once, while the deletion itself is waited for below.
    EXPECT_EQ(welcome.window(), nullptr);
    EXPECT_TRUE(f.settings.boolValue("didShowWelcome"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return first.isNull(); }, 2000)) << "the window is gone for good";

    welcome.show(); // "How Glowmere Works" and glowmere://welcome after Get Started
    ASSERT_NE(welcome.window(), nullptr);
    EXPECT_TRUE(welcome.window()->isVisible());
}

TEST(WelcomeWindow, TheCloseButtonHidesItAndKeepsTheFlag) {
    ShellFixture f;
    WelcomeWindow welcome(f.settings);
    welcome.show();
    QDialog* window = welcome.window();
    window->close();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(welcome.window(), window);
    // An invalid value means that the key was never written, which a plain bool could not tell
    // from a stored false.
    EXPECT_FALSE(f.settings.value("didShowWelcome").isValid()) << "still shown at the next launch";
    welcome.show();
    EXPECT_EQ(welcome.window(), window);
    EXPECT_TRUE(window->isVisible());
}
