/*
 * Checks that Theme's colours stay readable and consistent in the light and the dark appearance.
 * The parameterised suites take an appearance or a highlight colour, so a failure names the case
 * it belongs to; the plain tests cover contrast arithmetic, palettes, fills and opacity. Text is
 * held to 4.5:1, the WCAG AA floor for normal text, on both backgrounds. Tests that create a
 * QWidget need a QApplication to exist first.
 */
#include "Theme.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Roles held to the text contrast floor. A new text role is covered once it is added here by hand;
// Separator is left out, so no floor applies to it.
const ColorRole kTextRoles[] = {
    ColorRole::Orange, ColorRole::Yellow,      ColorRole::Cyan,          ColorRole::Teal,
    ColorRole::Red,    ColorRole::Green,       ColorRole::Indigo,        ColorRole::Blue,
    ColorRole::Accent, ColorRole::PrimaryText, ColorRole::SecondaryText, ColorRole::TertiaryText,
};

class TextContrast : public testing::TestWithParam<bool> {};

TEST_P(TextContrast, EveryTextRoleMeetsAaOnBothBackgrounds) {
    const bool dark = GetParam();
    for (ColorRole role : kTextRoles) {
        const QColor text = Theme::color(role, dark);
        for (ColorRole background : {ColorRole::WindowBackground, ColorRole::SecondaryBackground}) {
            EXPECT_GE(Theme::contrastRatio(text, Theme::color(background, dark)), 4.5)
                << "role " << int(role) << " on " << int(background) << (dark ? " dark" : " light");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Appearances, TextContrast, testing::Values(false, true));

TEST(Theme, ContrastRatioMatchesTheKnownExtremes) {
    // Luminance runs from 0 to 1 and 0.05 is added to both sides: 1.05 / 0.05 = 21 for black on
    // white, 1.05 / 1.05 = 1 for equal colours. The grey lands just under the 4.5 floor.
    EXPECT_NEAR(Theme::contrastRatio(Qt::black, Qt::white), 21.0, 0.01);
    EXPECT_NEAR(Theme::contrastRatio(Qt::white, Qt::white), 1.0, 0.001);
    EXPECT_NEAR(Theme::contrastRatio(QColor(0x77, 0x77, 0x77), Qt::white), 4.48, 0.01);
}

TEST(Theme, DarknessFollowsThePaletteWindowColour) {
    EXPECT_FALSE(Theme::isDark(Theme::palette(false)));
    EXPECT_TRUE(Theme::isDark(Theme::palette(true)));
    // One widget gets both palettes in turn, so the lookup has to follow the current palette and
    // not the first one it saw.
    QWidget widget;
    widget.setPalette(Theme::palette(true));
    EXPECT_EQ(Theme::color(ColorRole::PrimaryText, &widget), Theme::color(ColorRole::PrimaryText, true));
    widget.setPalette(Theme::palette(false));
    EXPECT_EQ(Theme::color(ColorRole::PrimaryText, &widget), Theme::color(ColorRole::PrimaryText, false));
}

TEST(Theme, LightAndDarkTablesDiffer) {
    // Walks the roles by number, so it covers the enumerators from 0 up to SecondaryBackground;
    // one placed after that is not compared.
    for (int role = 0; role <= int(ColorRole::SecondaryBackground); ++role)
        EXPECT_NE(Theme::color(ColorRole(role), false), Theme::color(ColorRole(role), true)) << role;
}

struct AccentCase {
    QColor highlight;
    bool dark;
};

class AccentFromPalette : public testing::TestWithParam<AccentCase> {};

TEST_P(AccentFromPalette, ReadsAsTextAndKeepsTheHue) {
    QPalette palette = Theme::palette(GetParam().dark);
    palette.setColor(QPalette::Highlight, GetParam().highlight);
    const QColor accent = Theme::accent(palette);
    for (ColorRole background : {ColorRole::WindowBackground, ColorRole::SecondaryBackground}) {
        EXPECT_GE(Theme::contrastRatio(accent, Theme::color(background, GetParam().dark)), 4.5);
    }
    // A grey has no hue (Qt reports -1), so the 0x80 grey case is checked for contrast alone.
    if (GetParam().highlight.hslSaturation() > 0) {
        EXPECT_NEAR(accent.hslHue(), GetParam().highlight.hslHue(), 3);
    }
}

INSTANTIATE_TEST_SUITE_P(Highlights, AccentFromPalette,
                         testing::Values(AccentCase{QColor(0x30, 0x8c, 0xc6), false}, // too light for text
                                         AccentCase{QColor(0xff, 0xd4, 0x00), false}, // yellow
                                         AccentCase{QColor(0x1a, 0x5f, 0xb4), true},  // too dark for text
                                         AccentCase{QColor(0x35, 0x84, 0xe4), true},
                                         AccentCase{QColor(0x80, 0x80, 0x80), true}));

TEST(Theme, AReadableHighlightIsTakenAsIs) {
    QPalette palette = Theme::palette(false);
    // The parameterised cases use this same blue in the dark appearance, where it is too dark for
    // text; on the light one it already reads well and must come back unchanged.
    palette.setColor(QPalette::Highlight, QColor(0x1a, 0x5f, 0xb4));
    EXPECT_EQ(Theme::accent(palette), QColor(0x1a, 0x5f, 0xb4));
}

TEST(Theme, FillsAreVividNamedColoursAndPlainRolesOtherwise) {
    // Relies on the named colours being numbered from 0 to Blue. In light their fills must be
    // brighter than the text colour; in dark both are the same.
    for (int role = 0; role <= int(ColorRole::Blue); ++role) {
        const QColor fill = Theme::fillColor(ColorRole(role), false);
        EXPECT_GT(fill.hsvSaturationF(), 0.55) << role;
        EXPECT_GT(fill.valueF(), Theme::color(ColorRole(role), false).valueF())
            << "brighter than the text colour";
        EXPECT_EQ(Theme::fillColor(ColorRole(role), true), Theme::color(ColorRole(role), true));
    }
    EXPECT_EQ(Theme::fillColor(ColorRole::SecondaryText, false),
              Theme::color(ColorRole::SecondaryText, false));
}

TEST(Theme, OpacityScalesAlpha) {
    QWidget widget;
    widget.setPalette(Theme::palette(false));
    EXPECT_NEAR(Theme::color(ColorRole::Separator, &widget, 0.6).alphaF(), 0.6, 0.01);
    // 128 * 0.5 = 64: the opacity multiplies the alpha a colour already has and does not replace
    // it.
    EXPECT_NEAR(Theme::withOpacity(QColor(0, 0, 0, 128), 0.5).alpha(), 64, 1);
}

} // namespace
