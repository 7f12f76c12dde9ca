/*
 * Checks the size order of the text styles and that the font helpers keep the size and weight they
 * are given.
 */
#include "Typography.h"

#include <QFontInfo>

#include <gtest/gtest.h>

namespace {

TEST(Typography, StylesGrowFromCaptionToTitleOne) {
    const TextStyle order[] = {TextStyle::Caption2, TextStyle::Caption, TextStyle::Subheadline,
                               TextStyle::Callout,  TextStyle::Body,    TextStyle::Title3,
                               TextStyle::Title2,   TextStyle::Title1};
    // Starts at 1 to compare each style with the one before it. Neighbours may share a size; only
    // shrinking fails. Headline is not in the order and is checked for its weight alone.
    for (size_t i = 1; i < std::size(order); ++i)
        EXPECT_LE(Typography::pixelSize(order[i - 1]), Typography::pixelSize(order[i])) << i;
    EXPECT_EQ(Typography::font(TextStyle::Title1).pixelSize(), 22);
    EXPECT_EQ(Typography::font(TextStyle::Headline).weight(), QFont::Bold);
    // A weight passed in replaces the style's own.
    EXPECT_EQ(Typography::font(TextStyle::Subheadline, QFont::Medium).weight(), QFont::Medium);
}

TEST(Typography, SystemFontTakesSizeAndWeight) {
    const QFont font = Typography::system(46, QFont::DemiBold);
    EXPECT_EQ(font.pixelSize(), 46);
    EXPECT_EQ(font.weight(), QFont::DemiBold);
}

TEST(Typography, MonospacedDigitsHaveEqualAdvances) {
    for (QFont::Weight weight : {QFont::Normal, QFont::DemiBold})
        for (qreal size : {11.0, 26.0, 46.0}) {
            // Two weights and three sizes make six fonts. The sizes are whole numbers, so the int
            // cast below loses nothing.
            const QFont font = Typography::monospacedDigits(Typography::system(size, weight));
            EXPECT_TRUE(Typography::hasEqualDigits(font)) << size;
            EXPECT_EQ(font.pixelSize(), int(size));
            EXPECT_EQ(font.weight(), weight);
        }
}

TEST(Typography, RoundedKeepsSizeAndWeight) {
    const QFont font = Typography::rounded(Typography::system(28, QFont::DemiBold));
    EXPECT_EQ(font.pixelSize(), 28);
    EXPECT_EQ(font.weight(), QFont::DemiBold);
}

} // namespace
