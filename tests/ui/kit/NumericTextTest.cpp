/*
 * Checks a text widget that rolls from one value to the next and shrinks its font to fit. The
 * tests set text on hidden and shown widgets and look at isRolling(), then ask fittedFont() for
 * sizes at several widths. Motion is allowed by the fixture, so a roll that fails to start is due
 * to the widget's state and not to the desktop.
 */
#include "NumericText.h"

#include "Typography.h"

#include <QAbstractEventDispatcher>
#include <QAccessible>

#include <gtest/gtest.h>

namespace {

class NumericTextTest : public testing::Test {
protected:
    void SetUp() override { qputenv("GLOWMERE_REDUCE_MOTION", "0"); }
    void TearDown() override { qunsetenv("GLOWMERE_REDUCE_MOTION"); }
};

TEST_F(NumericTextTest, AccessibleNameIsTheText) {
    NumericText text;
    text.setText(QStringLiteral("7:59"));
    EXPECT_EQ(text.accessibleName(), QStringLiteral("7:59"));
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&text);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->text(QAccessible::Name), QStringLiteral("7:59"));
    EXPECT_EQ(iface->role(), QAccessible::StaticText);
}

TEST_F(NumericTextTest, RollsOnlyWhileShown) {
    NumericText text;
    text.setText(QStringLiteral("9:59"));
    // A real change of text, but the widget has not been shown yet, so it must take effect without
    // a roll.
    text.setText(QStringLiteral("10:00"));
    EXPECT_FALSE(text.isRolling()) << "hidden: no animation";

    text.resize(120, 40);
    text.show();
    text.setText(QStringLiteral("10:01"));
    EXPECT_TRUE(text.isRolling());
    // Hiding ends the roll early, and the widget must be left with the new text, not the old one.
    text.hide();
    EXPECT_FALSE(text.isRolling()) << "hiding stops the roll";
    EXPECT_EQ(text.text(), QStringLiteral("10:01"));
}

TEST_F(NumericTextTest, ReducedMotionChangesTheTextWithoutRolling) {
    qputenv("GLOWMERE_REDUCE_MOTION", "1");
    NumericText text;
    text.resize(120, 40);
    text.show();
    text.setText(QStringLiteral("1"));
    // The second change replaces text that is already visible, the case that would roll if motion
    // were allowed.
    text.setText(QStringLiteral("2"));
    EXPECT_FALSE(text.isRolling());
}

TEST_F(NumericTextTest, ShrinksToTheMinimumScaleBeforeEliding) {
    NumericText text;
    text.setFont(Typography::system(26, QFont::DemiBold));
    text.setMinimumScaleFactor(0.7);
    const QString value = QStringLiteral("123h 45m");
    const qreal natural = QFontMetricsF(text.font()).horizontalAdvance(value);

    // int() cuts off the fraction, so 2 is added to make the width surely larger than the text.
    text.resize(int(natural) + 2, 40);
    EXPECT_EQ(text.fittedFont(value).pixelSize(), 26) << "fits: full size";

    // 0.85 lies between full size and the 0.7 minimum, so shrinking alone must make the text fit.
    // The lower bound is int(18.2) = 18 pixels.
    text.resize(int(natural * 0.85), 40);
    const int shrunk = text.fittedFont(value).pixelSize();
    EXPECT_LT(shrunk, 26);
    EXPECT_GE(shrunk, int(26 * 0.7));
    EXPECT_LE(QFontMetricsF(text.fittedFont(value)).horizontalAdvance(value), text.width() + 1);

    // 0.4 would need a font below the minimum, so the size stops at 18 pixels although the text is
    // still too wide.
    text.resize(int(natural * 0.4), 40);
    EXPECT_EQ(text.fittedFont(value).pixelSize(), int(26 * 0.7)) << "never below 70 %";
}

} // namespace
